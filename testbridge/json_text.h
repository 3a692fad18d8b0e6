#pragma once
// The text of a JSON value as the bridge reads parameters: a string as it stands, any other value as
// its compact JSON (so 12 and "12" read the same), none for null or a missing member.

#include <optional>
#include <string>

#include "data/json/json_value.h"

namespace Tapwire {

std::optional<std::string> JsonText(const JsonKit::Json::JsonValue* value);
std::string CompactJson(const JsonKit::Json::JsonValue& value);

}  // namespace Tapwire
