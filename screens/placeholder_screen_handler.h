#pragma once
// The handler of a screen that stands in for one not built yet: it shows the screen's name, a line
// about what it was entered with, and says plainly that it is a stand-in. Its "Store" button opens the
// coin store and its "Settings" button the settings panel, which the real screens reach from their own
// buttons.

#include <any>
#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/text_mesh.h"
#include "scene/handler_roles.h"

class PlaceholderScreenHandler : public engine::Component, public IGameScene {
 public:
  PlaceholderScreenHandler();

  // The line shown under the name, made from the enter message's parameter.
  std::function<std::string(const std::any& param)> describe;
  engine::Ref<engine::TextMesh> info;
  // What the stand-in does of the real screen's work on entry and on leaving, when anything.
  std::function<void()> onEnter;
  std::function<void()> onLeave;

  void DoDataExchange() override {}
  void OnEnterScene(const std::any& param) override;
  void OnLeaveScene() override;
  void OnClickStore();
  void OnClickSetting();
};
