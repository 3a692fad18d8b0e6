#pragma once
// Where the stand-in ads network draws in demo mode, above everything of the game as a network's
// advert is above the whole app: one root that survives engine scene changes with a screen canvas
// drawn over every canvas of the game (the waiting indicator included), laid out on the 640 x 960
// design screen with all of it in view, and the drawings its cards and banner use. Under the canvas
// lie blockers: colliders on a camera of their own above every other camera, so that the game's
// touchable items beneath a card or the banner get no touch. Made on first use.

#include <string>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"

namespace engine {
class GameObject;
class Image;
class Text;
class ToolkitCamera;
}  // namespace engine

namespace sdk {

class AdStage {
 public:
  // Over the waiting indicator, the game's topmost canvas.
  static constexpr int kCanvasOrder = 32768;
  static constexpr int kLayer = 29;
  static constexpr float kCameraDepth = 10000;
  static constexpr engine::Vector2 kDesignScreen{640, 960};

  static engine::GameObject* Root();
  static engine::GameObject* Canvas();
  static engine::ToolkitCamera* Camera();
  // Screen pixels per canvas unit.
  static float CanvasScale();

  // A canvas element of `size` canvas units centred `at` from its parent's centre.
  static engine::GameObject* AddElement(std::string name, engine::GameObject* parent, engine::Vector2 at,
                                        engine::Vector2 size);
  // A picture from the catalogue (nine-sliced for panels), or a plain rectangle without a sprite.
  static engine::Image* AddImage(std::string name, engine::GameObject* parent, const std::string& sprite,
                                 engine::Vector2 at, engine::Vector2 size, engine::Color colour, bool sliced = false);
  static engine::Text* AddText(std::string name, engine::GameObject* parent, const std::string& text,
                               engine::Vector2 at, engine::Vector2 size, int fontSize, engine::Color colour);

  // A blocker on the stage's camera; as made it covers more than any screen.
  static engine::GameObject* AddBlocker(std::string name);
  // Narrows a blocker to a screen rectangle (pixels, origin bottom left).
  static void PlaceBlocker(engine::GameObject* blocker, engine::Rect pixels);
};

}  // namespace sdk
