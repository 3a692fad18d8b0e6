#pragma once
// The "param" of ChangeScene as the game's screens and popups take their parameters: an object as a
// dictionary of its members (converted alike), two flags as the level map's pair, any other array as
// a list, a whole number as an int, any other number as a float, a text and a flag as themselves.
// Null or a missing param gives none, so the screen or popup gets its own object as usual.

#include <any>

#include "data/json/json_value.h"

namespace Tapwire {

class SceneParam {
 public:
  static std::any FromJson(const JsonKit::Json::JsonValue* value);
};

}  // namespace Tapwire
