#include "scene/scene_types.h"

#include "engine/type_registry.h"
#include "scene/ios_switch.h"
#include "scene/sprite_progress_bar.h"

void RegisterSceneTypes() {
  using R = engine::TypeRegistry;
  R::Define<IOSSwitch>("IOSSwitch").Base<engine::UIBaseItemControl>().Property("isOn", &IOSSwitch::IsOn);
  R::Define<SpriteProgressBar>("SpriteProgressBar")
      .Base<engine::SpriteRenderer>()
      .Property("Percent", &SpriteProgressBar::Percent);
}
