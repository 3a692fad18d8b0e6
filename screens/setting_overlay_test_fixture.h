#pragma once
// Test fixture for the map overlay: the screens' test world with the real level map, the real overlay
// and the real coin store under the screen manager's roots, and recording stand-ins for every other
// popup and screen the overlay opens; each journals what opened it ("SettingPopup:enter(Setting)",
// "WeekendQuestPopup:enter(UNIT)"). The weekend quest, the weekday challenge and the leaderboard are
// fakes with settable state.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "data/weekend_quests.h"
#include "engine/date_time.h"
#include "engine/player_prefs.h"
#include "engine/render/text_mesh.h"
#include "platform/coinwarden_context.h"
#include "platform/wallet.h"
#include "platform/wallet_instance.h"
#include "puzzle/i_weekend_quest_event.h"
#include "puzzle/puzzle_templates.h"
#include "puzzle/quest_helper.h"
#include "scene/director.h"
#include "scene/notification_hooks.h"
#include "scene/play_engine_scene.h"
#include "screens/challenge_alert_popups.h"
#include "screens/challenge_helper.h"
#include "screens/i_weekday_challenge_event.h"
#include "screens/leaderboard_entry.h"
#include "screens/screens_test_fixture.h"
#include "screens/setting_overlay_handler.h"
#include "screens/weekend_quest_popups.h"

namespace screens_testing {

class FakeQuest : public IWeekendQuestEvent {
 public:
  bool show = false, isNew = false, hasReward = false, allReward = false;
  int questNumber = 0, collectCount = 0;
  engine::DateTime saturday;
  Data::WeekendQuests event;

  engine::DateTime GetSaturday() override { return saturday; }
  bool IsShowWeekendQuest() override { return show; }
  const Data::WeekendQuests* GetEvent() override { return &event; }
  bool IsGetWeekendQuestAllReward() override { return allReward; }
  bool IsNewWeekendQuest() override { return isNew; }
  void ShownNewWeekendQuest() override { isNew = false; }
  bool HasReward() override { return hasReward; }
  int GetQuestNumber() override { return questNumber; }
  int GetCollectCount() override { return collectCount; }
};

class FakeChallenge : public IWeekdayChallengeEvent {
 public:
  bool show = false, open = false, isNew = false;
  engine::DateTime saturday;

  engine::DateTime GetSaturday() override { return saturday; }
  bool IsShowWeekdaysQuest() override { return show; }
  bool GetIsShowWeekdaysQuest() override { return open; }
  bool IsNewWeekdaysQuest() override { return isNew; }
  void ShownNewWeekdaysQuest() override { isNew = false; }
};

class FakeLeaderboard : public ILeaderboardEntry {
 public:
  int shown = 0;
  void Show() override { ++shown; }
  void UpdateScore(std::function<void()>) override {}
  bool IsSignedIn() const override { return false; }
  void RecordClearedLevel(int) override {}
};

inline std::string Describe(const std::any& p) {
  if (const auto* t = std::any_cast<WEEKEND_QUEST_TYPE>(&p)) return *t == WEEKEND_QUEST_TYPE::ALL ? "ALL" : "UNIT";
  if (const auto* t = std::any_cast<WEEKEND_QUEST_ALERT_TYPE>(&p))
    return *t == WEEKEND_QUEST_ALERT_TYPE::QUEST_COMPLETE ? "QUEST_COMPLETE" : "QUEST_ALERT";
  if (const auto* t = std::any_cast<CHALLENGE_ALERT_TYPE>(&p)) return *t == CHALLENGE_ALERT_TYPE::START ? "START" : "COMPLETE";
  return Text(p);
}

// A popup or screen the overlay opens, which journals how.
class OpenedRecorder : public engine::Component, public IGameScene, public IPopupWnd {
 public:
  explicit OpenedRecorder(Journal* journal) : journal_(journal) { RegisterHandlerMessages(this); }
  void DoDataExchange() override {}
  void OnEnterScene(const std::any& p) override { Add("enter(" + Describe(p) + ")"); }
  void OnLeaveScene() override {}
  void OnEnterPopup(const std::any& p) override { Add("enter(" + Describe(p) + ")"); }
  void OnLeavePopup() override {}

 private:
  void Add(const std::string& what) { journal_->push_back(name() + ":" + what); }
  Journal* journal_;
};

class OverlayTest : public ScreensTest {
 protected:
  static constexpr const char* kStandInPopups[] = {
      "ReadyPopup",        "DailyPopup",         "LuckySpinPopup",         "SpecialOfferPopup",
      "HolidayPackPopup",  "WeekendSalePopup",   "WeekendQuestPopup",      "WeekendQuestAlertPopup",
      "ChallengeAlertPopup", "SettingPopup",     "FreeCoinsPopup"};

  void SetUp() override {
    ScreensTest::SetUp();
    auto q = std::make_unique<FakeQuest>();
    quest = q.get();
    QuestHelper::Install(std::move(q));
    auto c = std::make_unique<FakeChallenge>();
    challenge = c.get();
    ChallengeHelper::Install(std::move(c));
    LeaderboardEntry::Install(&leaderboard);
    NotificationHooks::Hooks hooks;
    hooks.registerSpecialOfferAlarm = [this] { alarms.push_back(Root().userdata->record().specialOfferImpressionTime); };
    NotificationHooks::Install(std::move(hooks));
    Director::isOpenSpin = false;
    engine::GameObject* catalogue = engine::GameObject::Create("catalogue");
    catalogue->SetActive(false);
    auto wallet = std::make_unique<Hollyfen::WalletInstance>(*catalogue->AddComponent<Hollyfen::CoinwardenContext>());
    wallet->Load();
    Hollyfen::Wallet::SetCurrent(std::move(wallet));
    RegisterBubbleSprites();  // the quest's pictures
    PlayEngineScene::AddLayoutCamera();  // the main camera the bottom bar is placed with
    alarms.clear();
  }
  void TearDown() override {
    QuestHelper::Install(nullptr);
    ChallengeHelper::Install(nullptr);
    LeaderboardEntry::Uninstall(&leaderboard);
    NotificationHooks::ResetForTests();
    Director::isOpenSpin = false;
    ScreensTest::TearDown();
  }
  // Local time, as the overlay reckons it (the fixture's local time is UTC).
  static void SetNow(engine::DateTime local) { engine::WallClock::SetUtcNow(local.SpecifyKind(engine::DateTimeKind::Utc)); }
  // The wall clock moves on by `span`, then two seconds of frames pass: every countdown resumes
  // twice, measuring the new time (a countdown ends one tick after it has last seen time left).
  void Tick(engine::TimeSpan span) {
    engine::WallClock::Advance(span);
    Step(125);
  }

  // The roots with the real map, overlay and store, and the stand-ins. `without` names a popup the
  // game does not have yet.
  void BuildOverlayScene(const std::string& without = "") {
    engine::GameObject* screens = TaggedRoot("Scenes", Scene::kSceneRootTag);
    engine::GameObject* popups = TaggedRoot("Popups", Scene::kPopupRootTag);
    engine::GameObject* overlays = TaggedRoot("Overlays", Scene::kOverlayRootTag);
    ASSERT_NE(engine::GameObject::Instantiate("LevelScene", screens), nullptr);
    ASSERT_NE(engine::GameObject::Instantiate(SettingOverlayHandler::kName, overlays), nullptr);
    ASSERT_NE(engine::GameObject::Instantiate("StorePopup", popups), nullptr);
    StandIn(screens, "PlayScene");
    StandIn(screens, "ChallengeScene");
    for (const char* popup : kStandInPopups)
      if (popup != without) StandIn(popups, popup);
    Scene::SetTransitionName("Delay");
    Scene::SetSceneChangeTime(0.1f);
  }

  static SettingOverlayHandler* Overlay() {
    engine::GameObject* go = Scene::FindOverlay(SettingOverlayHandler::kName);
    return go ? go->GetComponent<SettingOverlayHandler>() : nullptr;
  }
  static std::string Label(const engine::Ref<engine::TextMesh>& label) { return label ? label->text() : "<none>"; }
  static bool Shown(const engine::Ref<engine::GameObject>& view) { return view && view->activeInHierarchy(); }

  // Closes the popups one by one, each with `result`, and gives what opened meanwhile.
  Journal Drain(const std::any& result = {}) {
    for (int i = 0; i < 20 && Scene::CurrentPopup(); ++i) {
      Scene::ClosePopup(Scene::CurrentPopup()->name(), result);
      Settle();
      Step();
    }
    Journal opened;
    opened.swap(journal);
    return opened;
  }

  // Leaves the map for the play screen and comes back: the overlay closes and enters again.
  void ReenterMap() {
    Scene::ChangeTo("PlayScene", ParamDictionary{{"isEdit", false}, {"addMoveCount", 0}});
    for (int i = 0; i < 40 && Scene::IsChangingScene(); ++i) Step();
    journal.clear();
    EnterMap();
  }

  // Every error and failed assertion logged so far fails the test, but for the three lines the bottom
  // bar's placement logs at error level by design.
  void ExpectNoErrors() const {
    for (const std::string& m : logs->Messages(engine::LogType::Error))
      if (m.rfind("totalpoint.y:", 0) != 0 && m.rfind("num:", 0) != 0 && m.rfind("num2:", 0) != 0) ADD_FAILURE() << m;
    for (const std::string& m : logs->Messages(engine::LogType::Exception)) ADD_FAILURE() << m.substr(0, m.find('\n'));
  }

  static void SetCoins(int coins) {
    if (const int held = Hollyfen::Wallet::GetItemCount("coin"); held > 0) Hollyfen::Wallet::Use("coin", held);
    if (coins > 0) Hollyfen::Wallet::Gain("coin", coins, "test");
  }

  FakeQuest* quest = nullptr;
  FakeChallenge* challenge = nullptr;
  FakeLeaderboard leaderboard;
  std::vector<std::string> alarms;  // the special offer's end at each reminder registration

 private:
  static engine::GameObject* TaggedRoot(const char* name, std::string_view tag) {
    engine::GameObject* root = engine::GameObject::Create(name);
    root->SetTag(std::string(tag));
    return root;
  }
  void StandIn(engine::GameObject* root, const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name, root);
    go->AddComponent<OpenedRecorder>(&journal);
    engine::GameObject::Create("cam", go)->AddComponent<engine::Camera>()->SetClearFlags(engine::CameraClearFlags::Depth);
    engine::GameObject::Create("curtain", go)->AddComponent<engine::BoxCollider>();
    go->transform().SetPosition({0, 4000, 0});  // out of every other camera's sight
  }
};

}  // namespace screens_testing
