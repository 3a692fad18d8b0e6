#pragma once
// The handler of "ChallengeScene": the five levels of the weekday challenge as a row of balls, the time
// left in the challenge, the player's coins, and the store, settings and back-to-map buttons. A tap on
// the playable ball opens its level card; its Play enters "ChallengePlayScene" at that slot.

#include <any>
#include <vector>

#include "engine/component.h"
#include "engine/date_time.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/render/text_mesh.h"
#include "engine/routine.h"
#include "scene/handler_roles.h"
#include "screens/challenge_helper.h"
#include "screens/coin_count_label.h"

class ChallengeLevelHandler;

class ChallengeSceneHandler : public engine::Component, public IGameScene {
 public:
  static constexpr const char* kName = "ChallengeScene";
  static constexpr int kFreeCoinsBelow = 200;

  engine::Ref<engine::GameObject> xmasDeco;
  engine::Ref<engine::GameObject> bottom;
  std::vector<engine::Ref<ChallengeLevelHandler>> levels;
  engine::Ref<engine::TextMesh> challengeTime;
  engine::Ref<engine::TextMesh> coincount;

  const ChallengeHelper::WeekdaysLevels* weekdaysLevels = nullptr;

  ChallengeSceneHandler();

  void Awake() override;
  void DoDataExchange() override {}
  // A bool: true opens the first ball's level card at once.
  void OnEnterScene(const std::any& param) override;
  void OnLeaveScene() override;
  void OnEscape();

  void SetLevel();
  void SetCoinText();
  void ReadyPopup(ChallengeLevelHandler* ball);
  void OnClickLevel(ChallengeLevelHandler* ball);
  void OnClickStore();
  void OnClickSetting();
  void OnClickQuit();

  // Writes the time left to `end` once a second; once it has passed, "00:00:00" and the routine ends.
  static engine::Routine CoChallengeTimer(engine::Ref<engine::TextMesh> label, engine::DateTime end);

 private:
  CoinCountLabel coins_;
  engine::RoutineHandle timer_;
};
