#pragma once
// The handler of "ChallengePopup": the card of one challenge level, to play it (PLAY), to be warned
// before giving the challenge up (CONTINUE) or to be told it failed (RETRY), with the five-step
// progress row of the challenge. It closes with a CHALLENGE_RESULT.

#include <any>
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/render/text_mesh.h"
#include "screens/challenge_popups.h"
#include "screens/game_popup_handler.h"

namespace Data {
class Level;
}

class ChallengePopupHandler : public GamePopupHandler {
 public:
  static constexpr const char* kName = "ChallengePopup";

  engine::Ref<engine::TextMesh> description;
  engine::Ref<engine::GameObject> btnPlay;
  engine::Ref<engine::GameObject> btnContinue;
  engine::Ref<engine::GameObject> btnRetry;
  std::vector<engine::Ref<engine::GameObject>> levelUnlock;
  std::vector<engine::Ref<engine::GameObject>> levelLock;

  CHALLENGE_TYPE type = CHALLENGE_TYPE::PLAY;
  Data::Level* level = nullptr;
  int levelIndex = 0;

  ChallengePopupHandler();

  // {"type": CHALLENGE_TYPE, "level": Level*, "levelIndex": int}.
  void OnEnterPopup(const std::any& param) override;
  void OnLeavePopup() override;
  void SetUI();

  void OnClickPlay();
  void OnClickContinue();
  void OnClickRetry();
  void OnClickClose();

 private:
  void CloseWith(CHALLENGE_RESULT result, bool sound);
};
