#pragma once
// One "/action/" body read as the driver's command object {"cmd": "action", "action": name,
// "params": {...}}. Reading only takes it apart; whether the command exists is the server's question.

#include <optional>
#include <string>
#include <string_view>

#include "data/json/json_value.h"

namespace Tapwire {

class ActionRequest {
 public:
  // The body as UTF-8 text, read in the charset its Content-Type declares (UTF-8 when it declares
  // none; ISO-8859-1 and US-ASCII are read too). None for a charset the bridge cannot read.
  static std::optional<std::string> DecodeBody(std::string_view body, std::string_view contentType);

  // Strict JSON; anything but an object is refused with the reader's reason.
  static ActionRequest Parse(std::string_view body);

  bool ok() const { return error.empty(); }

  std::string cmd;                  // the text of "cmd"; "" when missing
  std::string action;               // the text of "action"; "" when missing
  JsonKit::Json::JsonValue params;  // "params" as it stands; null when missing
  std::string error;                // why the body is no command object; empty when it is one
};

}  // namespace Tapwire
