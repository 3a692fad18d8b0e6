#include "scene/scene_types.h"

#include "engine/type_registry.h"
#include "scene/input_manager.h"
#include "scene/ios_switch.h"
#include "scene/sprite_progress_bar.h"

void RegisterSceneTypes() {
  using R = engine::TypeRegistry;
  R::Define<IOSSwitch>("IOSSwitch").Base<engine::UIBaseItemControl>().Property("isOn", &IOSSwitch::IsOn);
  // Where the first touch is, as the game reads it: a driver checks here that its finger arrived.
  R::Define<InputManager>("InputManager")
      .Base<engine::Component>()
      .Property("buttonDown", &InputManager::buttonDown)
      .Property("mousePosition", &InputManager::mousePosition);
  R::Define<SpriteProgressBar>("SpriteProgressBar")
      .Base<engine::SpriteRenderer>()
      .Property("Percent", &SpriteProgressBar::Percent);
}
