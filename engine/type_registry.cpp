/*
 * Keeps one record for each registered type and finds it by C++ type, by dotted name or by a
 * component's dynamic type. Enter creates or refills a record and keeps both indexes in step;
 * lookups of members then climb the base chain from the record found. Everything shares one state,
 * filled with the engine's own types on first use. Record addresses stay valid until Reset.
 */
#include "engine/type_registry.h"

#include <map>
#include <memory>
#include <unordered_map>

#include "engine/component.h"
#include "engine/type_name.h"

namespace engine {
namespace {

// Only the vector owns the records; both maps point into it. Holding them by unique_ptr keeps
// those pointers good when the vector grows.
struct State {
  std::vector<std::unique_ptr<TypeRegistry::TypeInfo>> types;  // registration order; entries never move
  std::unordered_map<std::type_index, TypeRegistry::TypeInfo*> byType;
  std::map<std::string, TypeRegistry::TypeInfo*, std::less<>> byFullName;
  bool builtIns = false;
};

State& S() {
  static State s;
  return s;
}

// The engine's own types come first, before anything looks or registers.
State& Ready() {
  State& s = S();
  if (!s.builtIns) {
    // Set before registering, because Enter comes back through here and would otherwise start the
    // registration again without end.
    s.builtIns = true;
    RegisterEngineTypes();
  }
  return s;
}

template <class M>
const M* FindIn(const std::vector<M>& members, std::string_view name) {
  for (const M& m : members)
    if (m.name == name) return &m;
  return nullptr;
}

}  // namespace

// The view points into fullName, so it must not be kept past a new Enter of this type or a Reset.
std::string_view TypeRegistry::TypeInfo::namespaceName() const {
  const size_t dot = fullName.rfind('.');
  return dot == std::string::npos ? std::string_view() : std::string_view(fullName).substr(0, dot);
}

// Looked up on each call, so a base may be registered after the types derived from it; until then
// this is null.
const TypeRegistry::TypeInfo* TypeRegistry::TypeInfo::base() const { return baseType ? Find(*baseType) : nullptr; }

bool TypeRegistry::TypeInfo::IsA(const TypeInfo& other) const {
  // A base chain that loops back (two types naming each other) ends at the first repeat.
  int hops = 0;
  for (const TypeInfo* t = this; t && hops < 64; t = t->base(), ++hops)
    if (t == &other) return true;
  return false;
}

const TypeRegistry::Property* TypeRegistry::TypeInfo::FindProperty(std::string_view name) const {
  int hops = 0;
  // The nearest type wins, so a property hides one of the same name further up. At most 64 types
  // are looked at.
  for (const TypeInfo* t = this; t && hops < 64; t = t->base(), ++hops)
    if (const Property* p = FindIn(t->properties, name)) return p;
  return nullptr;
}

const TypeRegistry::Method* TypeRegistry::TypeInfo::FindMethod(std::string_view name) const {
  int hops = 0;
  for (const TypeInfo* t = this; t && hops < 64; t = t->base(), ++hops)
    if (const Method* m = FindIn(t->methods, name)) return m;
  return nullptr;
}

const TypeRegistry::StaticMethod* TypeRegistry::TypeInfo::FindStatic(std::string_view name) const {
  return FindIn(statics, name);
}

TypeRegistry::TypeInfo& TypeRegistry::Enter(std::type_index type, std::string fullName) {
  State& s = Ready();
  TypeInfo* info;
  if (auto it = s.byType.find(type); it != s.byType.end()) {
    info = it->second;
    // Must run before the record is cleared, while the old name is still there. The name is left
    // alone if another type has taken it since.
    if (auto named = s.byFullName.find(info->fullName); named != s.byFullName.end() && named->second == info)
      s.byFullName.erase(named);
    *info = TypeInfo(type);
  } else {
    s.types.push_back(std::make_unique<TypeInfo>(type));
    info = s.types.back().get();
    s.byType.emplace(type, info);
  }
  info->fullName = std::move(fullName);
  const size_t dot = info->fullName.rfind('.');
  info->shortName = dot == std::string::npos ? info->fullName : info->fullName.substr(dot + 1);
  // The last type to claim a name gets it; an earlier one can still be found by its C++ type.
  s.byFullName[info->fullName] = info;
  return *info;
}

const TypeRegistry::TypeInfo* TypeRegistry::Find(std::type_index type) {
  State& s = Ready();
  auto it = s.byType.find(type);
  return it == s.byType.end() ? nullptr : it->second;
}

const TypeRegistry::TypeInfo* TypeRegistry::FindByFullName(std::string_view fullName) {
  State& s = Ready();
  auto it = s.byFullName.find(fullName);
  return it == s.byFullName.end() ? nullptr : it->second;
}

const TypeRegistry::TypeInfo* TypeRegistry::ExactTypeOf(const Component& c) { return Find(typeid(c)); }

const TypeRegistry::TypeInfo* TypeRegistry::NearestTypeOf(const Component& c) {
  if (const TypeInfo* exact = ExactTypeOf(c)) return exact;
  const TypeInfo* best = nullptr;
  // A fitting type replaces the best so far only when it derives from it, so the most derived wins
  // in either order of registration. Between unrelated types the first registered stays.
  for (const auto& t : Ready().types)
    if (t->Cast(const_cast<Component*>(&c)) && (!best || t->IsA(*best))) best = t.get();
  return best;
}

std::vector<const TypeRegistry::TypeInfo*> TypeRegistry::All() {
  std::vector<const TypeInfo*> out;
  for (const auto& t : Ready().types) out.push_back(t.get());
  return out;
}

std::string TypeRegistry::DottedName(const std::type_info& type) {
  // Built anew rather than replaced in place (g++ 12 warns falsely about an in-place replace).
  const std::string name = DemangledName(type);
  std::string dotted;
  dotted.reserve(name.size());
  for (size_t i = 0; i < name.size(); ++i) {
    if (name.compare(i, 2, "::") == 0) {
      dotted += '.';
      ++i;
    } else {
      dotted += name[i];
    }
  }
  return dotted;
}

std::string TypeRegistry::FullNameOf(const std::type_info& type) {
  const TypeInfo* info = Find(type);
  return info ? info->fullName : DottedName(type);
}

std::string TypeRegistry::ShortNameOf(const std::type_info& type) {
  if (const TypeInfo* info = Find(type)) return info->shortName;
  return ShortTypeName(type);
}

void TypeRegistry::Reset() {
  // Goes past Ready(), which would register the engine's types just to drop them. They come back
  // on the next use.
  State& s = S();
  s.types.clear();
  s.byType.clear();
  s.byFullName.clear();
  s.builtIns = false;
}

std::string TypeRegistry::Number(double value, bool single) {
  char buffer[64];
  // Without a precision to_chars writes the shortest text that reads back to the same value. A
  // float 0.1 held in a double must be narrowed first, or it would print as 0.10000000149011612.
  const auto result = single ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value))
                             : std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace engine
