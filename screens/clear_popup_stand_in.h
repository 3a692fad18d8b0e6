#pragma once
// The handler of "ClearPopup" until the level-clear popup is built: it shows the cleared level, its
// score and stars, says plainly that it is a stand-in, and closes with the player's choice: the next
// level, a replay, or the level map (the back key also leads to the map).

#include <any>
#include <array>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "scene/handler_roles.h"
#include "screens/clear_type.h"

class ClearPopupStandIn : public engine::Component, public IPopupWnd {
 public:
  static constexpr const char* kName = "ClearPopup";
  static constexpr const char* kStarOn = "clear_star_on";
  static constexpr const char* kStarOff = "clear_star_off";

  engine::Ref<engine::TextMesh> level;
  engine::Ref<engine::TextMesh> score;
  std::array<engine::Ref<engine::SpriteRenderer>, 3> stars;

  ClearPopupStandIn();

  void DoDataExchange() override {}
  // [Level*, shared_ptr<ScoreInfo>, bool isFirstClear, bool isEdit]
  void OnEnterPopup(const std::any& param) override;
  void OnLeavePopup() override;
  void OnClickNext() { Close(ClearType::Next); }
  void OnClickReplay() { Close(ClearType::Replay); }
  void OnClickClose() { Close(ClearType::Close); }

 private:
  void Close(ClearType type);
};
