/*
 * Turns JSON values into text, with JsonText handing whatever is neither null nor a string to
 * CompactJson.
 */
#include "testbridge/json_text.h"

#include "data/json/json.h"

namespace Tapwire {

using JsonKit::Json::JsonValue;

std::string CompactJson(const JsonValue& value) {
  JsonKit::Json::JsonWriterSettings settings;
  settings.PrettyPrint = false;
  settings.MaxDepth = 1000;  // whatever the reader let in writes back out
  std::string out;
  JsonKit::Json::JsonWriter(&out, &settings).Write(value);
  return out;
}

std::optional<std::string> JsonText(const JsonValue* value) {
  if (value == nullptr || value->IsNull()) return std::nullopt;
  // Strings leave here because the writer would put quotes and escapes around them.
  if (value->kind() == JsonValue::Kind::String) return value->AsString();
  return CompactJson(*value);
}

}  // namespace Tapwire
