// The play stand-in's popups in the booted main scene on sample data: the table's tutorial steps come
// when due, pointed at the play area's objects, once per level start for steps 1 to 4, with the
// launcher held while one is open; the pause button and the back key open the pause panel, whose Retry
// starts the level again and whose Quit leads to the map.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "puzzle/combo_progress.h"
#include "puzzle/puzzle_ctrl.h"
#include "puzzle/puzzle_effect_templates.h"
#include "puzzle/puzzle_templates.h"
#include "screens/play_scene_test_fixture.h"
#include "screens/play_stand_in.h"
#include "screens/setting_popup.h"
#include "screens/tutorial_popup.h"

namespace screens_testing {
namespace {

using engine::Vector3;

class PlayStandInPopupsTest : public PlaySceneTest {
 protected:
  void RegisterMoreTemplates() override {
    RegisterSounds();
    RegisterPuzzleTemplates();
    RegisterPuzzleEffectTemplates();
  }

  void SetUp() override {
    PlaySceneTest::SetUp();
    logs = std::make_unique<engine::LogCapture>();  // what the tests do, not the start-up
  }

  static engine::GameObject* Screen() { return Scene::FindScene("PlayScene"); }
  static PuzzleCtrl* Pc() { return Screen()->GetComponent<PuzzleCtrl>(); }
  static TutorialPopupHandler* Tutorial() { return Handler<TutorialPopupHandler>(TutorialPopupHandler::kName); }
  static bool Open(const char* popup) { return Scene::IsPopupOpen(popup); }

  // Steps until `done`, at most `frames` frames.
  template <class Done>
  static bool Until(Done done, int frames = 100) {
    for (int i = 0; i < frames && !done(); ++i) Frames(1);
    return done();
  }
  // Loads level `number` (from 1) afresh on the screen and waits for play.
  static void Load(int number) {
    Root().currentLevel = Root().packages[0]->levels[static_cast<size_t>(number - 1)].get();
    Screen()->GetComponent<PlayStandIn>()->DoDataExchange();
    ASSERT_TRUE(Until([] { return Pc()->State() == GAMESTATE::PLAY; }));
  }
  // Where the popup places an object of the play screen.
  static Vector3 SeenAt(engine::GameObject* go) {
    return Scene::GetCamera(Screen())->transform().InverseTransformPoint(go->transform().position());
  }
  static void CloseTutorial() {
    Settle();
    Scene::Escape();
    Settle();
    ASSERT_FALSE(Open(TutorialPopupHandler::kName));
  }
};

TEST_F(PlayStandInPopupsTest, TheTablesStepsComeWhenDueAndHoldTheLauncherWhileOpen) {
  // Level 1 starts with the aiming lesson, the finger over the launcher.
  ASSERT_TRUE(Until([] { return Open(TutorialPopupHandler::kName); }));
  EXPECT_EQ(Tutorial()->tutorial->num, 1);
  EXPECT_EQ(Tutorial()->tutorialPosition, SeenAt(Pc()->currentPosition.get()));
  EXPECT_TRUE(Tutorial()->isGuide);
  EXPECT_NE(Pc()->shooterState, ShooterState::Stay);
  CloseTutorial();
  EXPECT_EQ(Pc()->shooterState, ShooterState::Stay);

  // Level 2: nothing at the start; the first drop brings the bomb's lesson 3 s later, and only once.
  Load(2);
  EXPECT_TRUE(Until([] { return Pc()->shooterState == ShooterState::Stay; })) << "released once it rests";
  EXPECT_FALSE(Open(TutorialPopupHandler::kName));
  Screen()->SendMessage("ShowTutorial", 1);
  EXPECT_EQ(Pc()->shooterState, ShooterState::None);
  Seconds(2.8f);
  EXPECT_FALSE(Open(TutorialPopupHandler::kName));
  Seconds(0.3f);
  ASSERT_TRUE(Open(TutorialPopupHandler::kName));
  EXPECT_EQ(Tutorial()->tutorial->step, 1);
  EXPECT_EQ(Tutorial()->tutorialPosition, SeenAt(Pc()->fireComboProgress->gameObject()));
  CloseTutorial();
  EXPECT_EQ(Pc()->shooterState, ShooterState::Stay);
  Screen()->SendMessage("ShowTutorial", 1);
  Seconds(4);
  EXPECT_FALSE(Open(TutorialPopupHandler::kName));
  EXPECT_EQ(Pc()->shooterState, ShooterState::Stay);

  // Level 3: the switch lesson, and the shooters swap once it is closed.
  Load(3);
  ASSERT_TRUE(Until([] { return Open(TutorialPopupHandler::kName); }));
  EXPECT_EQ(Tutorial()->tutorial->arrowType, TutorialInfo::kSwitch);
  BubbleHandler* next = Pc()->nextShooter.get();
  CloseTutorial();
  EXPECT_EQ(Pc()->shooter.get(), next);
  EXPECT_EQ(logs->Messages(engine::LogType::Error), std::vector<std::string>{});
  EXPECT_EQ(logs->Messages(engine::LogType::Exception), std::vector<std::string>{});
}

TEST_F(PlayStandInPopupsTest, ThePausePanelComesFromItsButtonAndTheBackKeyAndTheScreenFollowsItsResult) {
  ASSERT_TRUE(Until([] { return Open(TutorialPopupHandler::kName); }));
  CloseTutorial();
  engine::UIItem* pause = Screen()->FindDescendant("btnPause")->GetComponent<engine::UIItem>();

  // Not while the launcher is busy.
  Pc()->shooterState = ShooterState::None;
  pause->SimulateClick();
  Scene::Escape();
  EXPECT_FALSE(Open(SettingPopupHandler::kName));
  Pc()->shooterState = ShooterState::Stay;

  pause->SimulateClick();
  Settle();
  ASSERT_TRUE(Open(SettingPopupHandler::kName));
  EXPECT_TRUE(Handler<SettingPopupHandler>(SettingPopupHandler::kName)->isPause());
  Scene::Escape();  // resumes
  Settle();
  EXPECT_FALSE(Open(SettingPopupHandler::kName));
  EXPECT_EQ(Pc()->State(), GAMESTATE::PLAY);

  // Retry: the level starts again, with its lesson.
  Scene::Escape();
  Settle();
  ASSERT_TRUE(Open(SettingPopupHandler::kName));
  Tap(SettingPopupHandler::kName, "setting_retry");
  Settle();
  EXPECT_EQ(Pc()->State(), GAMESTATE::PENDING);
  ASSERT_TRUE(Until([] { return Open(TutorialPopupHandler::kName); }));
  CloseTutorial();

  // Quit: the level map.
  pause->SimulateClick();
  Settle();
  Tap(SettingPopupHandler::kName, "setting_quit");
  ASSERT_TRUE(Until([] { return Scene::CurrentScene() == Scene::FindScene("LevelScene") && !Scene::IsChangingScene(); }));
}

}  // namespace
}  // namespace screens_testing
