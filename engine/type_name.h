#pragma once
// Readable class names for log lines and object names.

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace engine {

inline std::string DemangledName(const std::type_info& info) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> p(abi::__cxa_demangle(info.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && p ? std::string(p.get()) : std::string(info.name());
}

// "Hollyfen::SoundManager"
template <class T>
std::string TypeName() {
  return DemangledName(typeid(T));
}

// "SoundManager"; with typeid(*obj), the name of the object's dynamic type.
inline std::string ShortTypeName(const std::type_info& info) {
  std::string full = DemangledName(info);
  auto pos = full.rfind("::");
  return pos == std::string::npos ? full : full.substr(pos + 2);
}

template <class T>
std::string ShortTypeName() {
  return ShortTypeName(typeid(T));
}

}  // namespace engine
