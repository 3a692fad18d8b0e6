#pragma once
// Where the stand-in ads network draws in demo mode: one root that survives engine scene changes, far
// from the game's world, with a camera of its own above every other camera, on a layer of its own, and
// the drawings its cards and banner use. Made on first use.

#include <string>

#include "engine/math/rect.h"

namespace engine {
class GameObject;
class TextMesh;
class ToolkitCamera;
struct Color;
struct Vector3;
}  // namespace engine

namespace sdk {

class AdStage {
 public:
  static constexpr int kLayer = 29;
  static constexpr float kCameraDepth = 10000;

  static engine::GameObject* Root();
  static engine::ToolkitCamera* Camera();
  // The whole screen in world units, relative to the root (x, y its lower-left corner).
  static engine::Rect ScreenExtents();
  // World units one screen pixel spans.
  static float WorldPerPixel();

  // An object on the stage's layer.
  static engine::GameObject* Add(std::string name, engine::GameObject* parent);
  static engine::GameObject* AddSprite(std::string name, engine::GameObject* parent, const std::string& sprite,
                                       engine::Vector3 at, engine::Color colour);
  static engine::TextMesh* AddText(std::string name, engine::GameObject* parent, const std::string& text,
                                   engine::Vector3 at, float lineHeight, engine::Color colour);
};

}  // namespace sdk
