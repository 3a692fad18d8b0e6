#pragma once
// "ReadyPopup": the level the player tapped on the map, with its number, its move budget as the goal
// and the stars already earned. Play closes it with {"isPlay": true, "addMoveCount": 0}, which the map
// hands on to "PlayScene"; close and the back key with {"isPlay": false}. Play waits for the end of
// the show animation. Where the game has the level editor, its button opens the level there.

#include <any>
#include <string_view>
#include <vector>

#include "data/level.h"
#include "engine/ref.h"
#include "engine/render/text_mesh.h"
#include "scene/scene_params.h"
#include "screens/game_popup_handler.h"

class ReadyPopupHandler : public GamePopupHandler {
 public:
  static constexpr std::string_view kName = "ReadyPopup";
  static constexpr std::string_view kEditScene = "EditScene";

  ReadyPopupHandler();

  // Authored.
  std::vector<engine::Ref<engine::GameObject>> stars;
  engine::Ref<engine::TextMesh> levelNumber;
  engine::Ref<engine::TextMesh> mission;
  engine::Ref<engine::GameObject> btnEdit;

  Data::Level* level = nullptr;
  // False from entry until the show animation has finished.
  bool isClickable = false;

  // The two results.
  static ParamDictionary PlayResult();
  static ParamDictionary CloseResult();

  void OnEnterPopup(const std::any& param) override;
  void OnDidEnterPopup() override { isClickable = true; }
  void OnLeavePopup() override;
  void OnClickPlay();
  void OnClickClose();
  void OnEscape();
  void OnClickEditLevel();
};
