#pragma once
// One value of an analytics event: a text, a number in its default text form (integers in decimal,
// floats in their shortest round-trip form, flags "True"/"False"), or none, which the loggers write
// as "".

#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/invariant_text.h"

class VantlogValue {
 public:
  VantlogValue(std::nullptr_t) {}
  VantlogValue(std::string text) : text_(std::move(text)) {}
  VantlogValue(const char* text) {
    if (text) text_ = text;
  }
  template <class T>
    requires std::is_arithmetic_v<T>
  VantlogValue(T number) : text_(TextOf(number)) {}

  const std::optional<std::string>& text() const { return text_; }
  // The text, or "" for none.
  std::string TextOrEmpty() const { return text_.value_or(std::string()); }

 private:
  template <class T>
  static std::string TextOf(T number) {
    if constexpr (std::is_same_v<T, bool>)
      return Hollyfen::InvariantText::Bool(number);
    else if constexpr (std::is_same_v<T, float>)
      return Hollyfen::InvariantText::Float(number);
    else if constexpr (std::is_floating_point_v<T>)
      return Hollyfen::InvariantText::Double(static_cast<double>(number));
    else
      return std::to_string(number);
  }
  std::optional<std::string> text_;
};
