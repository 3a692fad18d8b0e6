#pragma once
// The spotlight mask of the spotlight transitions: a surface over the whole view with a hole (a circle,
// a five-pointed star, a hexagon or a custom image) that shrinks to cover the screen and grows to
// reveal the next one. One spotlight object, made from the template "Spotlight" on first use.

#include <memory>
#include <string>
#include <string_view>

#include "engine/game_object.h"
#include "engine/math/vector2.h"
#include "engine/render/mesh.h"

class GUISceneSpotlight {
 public:
  static constexpr std::string_view kSpotlightTag = "spotlightTransition";
  static constexpr std::string_view kTemplate = "Spotlight";
  static constexpr std::string_view kCustomTemplate = "transition/spotImg";

  // Closes the hole over the screen: the spot's scale runs from `amount` back to where it stands (zero
  // after a Hide). `mode` picks the hole's shape first; an unknown one keeps the present hole.
  static void Show(float sec, const std::string& mode);
  // Opens the hole to `amount` (in-quad); when done the spotlight is put away.
  static void Hide(float sec, const std::string& mode);
  // Makes the spotlight object when there is none; false when it cannot be made.
  static bool SInit();
  static void UpdateScale();
  // World width and height the spotlight's camera sees.
  static engine::Vector2 GetScreenSize();
  static std::shared_ptr<engine::Mesh> GetCircleMesh();
  static std::shared_ptr<engine::Mesh> GetHexagonMesh();
  static std::shared_ptr<engine::Mesh> GetStarMesh();
  // The custom hole, made on first use under the spotlight.
  static engine::GameObject* GetCustomSpotObject();
  static void Completed();

  static engine::GameObject* spotlight();
  static engine::GameObject* spot();
  static engine::GameObject* plane();
  static float amount();

  static void ResetForTests();

 private:
  static void SelectMode(const std::string& mode);
};
