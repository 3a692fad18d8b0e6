#pragma once
// The handler of "ChallengePlayScene": the level-play screen playing the five levels of the weekday
// challenge one after the other. The level and its slot come with the entry; every booster is open;
// there are no tutorials, records, stars, weekend-quest or stage-timing work. A clear leads to the
// next slot through the challenge popup (the fifth to the completion card and the map), and a failure
// without continue fails the whole challenge.

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "screens/challenge_popups.h"
#include "screens/play_scene_handler.h"

class ChallengePlaySceneHandler : public PlaySceneHandler {
 public:
  static constexpr const char* kName = "ChallengePlayScene";
  static constexpr int kLastSlot = 4;

  Data::Level* challengeLevel = nullptr;
  int challengeLevelIndex = 0;

  // Only the board fit: the level comes with the entry.
  void DoDataExchange() override;
  // {"level": Level*, "levelIndex": int, "addMoveCount": int}; anything else stops the entry.
  void OnEnterScene(const std::any& param) override;

  void CheckUnlockItem() override;
  void GameStart() override;
  void OnClear(const std::shared_ptr<ScoreInfo>& scoreInfo) override;
  void OnFail() override;
  void ShowContinuePopup(bool isFirst);
  void NoContinue() override;
  void ShowPausePopup() override;
  std::string LevelName() const override;

 protected:
  bool IsChallenge() const override { return true; }
  std::string UseItemPrefix() const override { return "Challenge_"; }
  void OnContinueDeclined() override;

 private:
  // The next slot's level on this screen.
  void PlayNextSlot();
  // The challenge popup for this slot; a game without it answers `missing`.
  void ShowChallengePopup(CHALLENGE_TYPE type, bool queue, std::function<void(const std::any&)> onClose,
                          CHALLENGE_RESULT missing);
  bool isFirstContinue_ = false;
};
