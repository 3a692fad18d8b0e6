#pragma once
// What the two consent templates share: they stand apart from the screens (far off in the world, seen
// only by a camera of their own drawn over every other one), dim the game behind them and swallow its
// touches, and are built from panels, lines of text and buttons in the 640 x 960 portrait design
// (48 pixels to the world unit).

#include <string>
#include <string_view>

#include "engine/game_object.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/text_mesh.h"
#include "engine/type_name.h"
#include "platform/debugger.h"

namespace ConsentLayout {

inline constexpr engine::Color kGold{1.0f, 0.85f, 0.35f, 1};
inline constexpr engine::Color kWhite{1, 1, 1, 1};
inline constexpr engine::Color kSoft{0.75f, 0.80f, 0.92f, 1};

// Moves the root to its own place, gives it the camera and the dimmed, touch-swallowing backdrop.
void BuildStage(engine::GameObject& root, engine::Vector3 place);
// A sliced, opaque panel of that size in pixels.
engine::GameObject* AddPanel(engine::GameObject& parent, std::string name, engine::Vector2 pixels, engine::Vector3 at);
// A dark sheet with a collider, so nothing behind it takes a touch.
engine::GameObject* AddBlocker(engine::GameObject& parent, std::string name, engine::Vector2 pixels, engine::Vector3 at,
                               float alpha);
// A text label from the string table.
engine::TextMesh* AddText(engine::GameObject& parent, std::string name, const std::string& key, engine::Vector3 at,
                          float lineHeight, engine::Color colour);
// The standard button, labelled from the string table, sending `method` to `target` when tapped.
engine::GameObject* AddButton(engine::GameObject& parent, std::string name, const std::string& key, engine::Vector3 at,
                              engine::Vector2 pixels, engine::GameObject& target, const std::string& method);

// The popup's handler T on `go`, or on a popup newly made from its template when `go` is none; none
// when the template is missing (which the engine reports) or the object carries no T (an error).
template <class T>
T* HandlerOf(engine::GameObject* go, std::string_view templateName) {
  if (!go) go = engine::GameObject::Instantiate(templateName);
  if (!go) return nullptr;
  if (T* handler = go->GetComponent<T>()) return handler;
  Hollyfen::Debugger::LogError(go->name() + " carries no " + engine::ShortTypeName<T>());
  return nullptr;
}

}  // namespace ConsentLayout
