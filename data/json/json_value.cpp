/*
 * Reads numbers across the integer and double kinds, finds object members and compares values.
 */
#include "data/json/json_value.h"

namespace JsonKit::Json {

int64_t JsonValue::AsInt() const {
  // The cast drops the fraction, so 3.9 gives 3; the double must fit int64_t.
  if (kind() == Kind::Double) return static_cast<int64_t>(std::get<double>(v_));
  return std::get<int64_t>(v_);
}

double JsonValue::AsDouble() const {
  if (kind() == Kind::Integer) return static_cast<double>(std::get<int64_t>(v_));
  return std::get<double>(v_);
}

const JsonValue* JsonValue::Find(std::string_view name) const {
  if (kind() != Kind::Object) return nullptr;
  for (const auto& [key, value] : AsObject())
    if (key == name) return &value;
  return nullptr;
}

bool operator==(const JsonValue& a, const JsonValue& b) {
  if (a.IsNumber() && b.IsNumber()) {
    // Two integers compare exactly; going through double would make 9007199254740993 equal
    // 9007199254740992.
    if (a.kind() == JsonValue::Kind::Integer && b.kind() == JsonValue::Kind::Integer) return a.AsInt() == b.AsInt();
    return a.AsDouble() == b.AsDouble();
  }
  return a.v_ == b.v_;
}

}  // namespace JsonKit::Json
