/*
 * Turns a JSON value into a std::any according to its kind, calling itself for the items of arrays
 * and the members of objects. The reader must cast to the exact type stored.
 */
#include "testbridge/requests/scene_param.h"

#include <limits>
#include <vector>

#include "scene/scene_params.h"

namespace Tapwire {

using JsonKit::Json::JsonValue;

std::any SceneParam::FromJson(const JsonValue* value) {
  if (!value) return {};
  switch (value->kind()) {
    case JsonValue::Kind::Null: return {};
    case JsonValue::Kind::Bool: return value->AsBool();
    case JsonValue::Kind::Integer: {
      const int64_t whole = value->AsInt();
      // A whole number beyond int becomes a float rather than wrapping: with a 32-bit int,
      // 3000000000 is stored as 3e9f.
      if (whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max())
        return static_cast<int>(whole);
      return static_cast<float>(whole);
    }
    case JsonValue::Kind::Double: return static_cast<float>(value->AsDouble());
    case JsonValue::Kind::String: return value->AsString();
    case JsonValue::Kind::Array: {
      const JsonValue::Array& items = value->AsArray();
      // Tested before the general list, so [false, true] never arrives as a list, while [true] and
      // [true, 1] do.
      if (items.size() == 2 && items[0].kind() == JsonValue::Kind::Bool && items[1].kind() == JsonValue::Kind::Bool)
        return LevelSceneParam{items[0].AsBool(), items[1].AsBool()};
      std::vector<std::any> list;
      list.reserve(items.size());
      for (const JsonValue& item : items) list.push_back(FromJson(&item));
      return list;
    }
    case JsonValue::Kind::Object: {
      ParamDictionary members;
      for (const auto& [name, member] : value->AsObject()) members.try_emplace(name, FromJson(&member));
      return members;
    }
  }
  return {};
}

}  // namespace Tapwire
