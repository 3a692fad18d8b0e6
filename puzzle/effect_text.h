#pragma once
// The placeholder filling of the displays' fixed texts ("+{0}", "Combo\n x{0}").

#include <string>
#include <string_view>

class EffectText {
 public:
  // `format` with every "{0}" replaced by `value`.
  static std::string Format(std::string_view format, std::string_view value) {
    std::string out;
    out.reserve(format.size() + value.size());
    for (size_t at = 0;;) {
      size_t hit = format.find("{0}", at);
      out.append(format.substr(at, hit == std::string_view::npos ? std::string_view::npos : hit - at));
      if (hit == std::string_view::npos) return out;
      out.append(value);
      at = hit + 3;
    }
  }
};
