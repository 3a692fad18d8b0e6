// The tutorial steps of the level-play screen in the booted game: the level's tutorial popup with the
// launcher held around it, steps 1 to 4 once per attempt, the drop step's wait, the launcher's state
// given back, the arrow's target by type, the swap after the switch tutorial, the booster gifts of the
// first lightning and rainbow tutorials, and the cases that show nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/player_prefs.h"
#include "engine/render/headless_render_backend.h"
#include "puzzle/bubble_handler.h"
#include "puzzle/bubble_type.h"
#include "screens/play_driver_test_fixture.h"
#include "screens/player_record.h"
#include "screens/tutorial_info.h"
#include "screens/tutorial_popup.h"

namespace screens_testing {
namespace {

using engine::GameObject;

class TutorialStepsTest : public PlayDriverTest {
 protected:
  // Loads the level and answers its ready ribbon: play begins, with the start's tutorial left open.
  void Begin(int package, int level) {
    LoadLevelAt(package, level);
    AnswerRibbon();
  }
  // The level in play again, as a retry starts it.
  void BeginAgain() {
    Handler()->RePlay(false);
    AnswerRibbon();
  }
  void AnswerRibbon() {
    ASSERT_TRUE(StepUntil([] { return Scene::IsPopupOpen("ReadyRibbonPopup"); }));
    Frames(60);  // the ribbon's second, in which the launcher comes to rest
    Answer("ReadyRibbonPopup", {});
    Take();
  }
  // A level of the last package played as the level numbered `n` from 1, for the numbers the small data
  // does not reach; the tutorials only ask the level's number. No special offer comes first.
  void BeginAs(int n) {
    PlayerRecord::Get()->isOpendSpecialOffer = true;
    LevelAt(2, 0)->levelNumber = n - 1;
    Begin(2, 0);
  }
  // The tutorial on screen as "level/step", or "none".
  static std::string Showing() {
    if (!TutorialShown() || !Tutorial()->tutorial) return "none";
    return std::to_string(Tutorial()->tutorial->num) + "/" + std::to_string(Tutorial()->tutorial->step);
  }
  // Where the popup placed its pointer: the object's place as the play screen's camera sees it.
  static engine::Vector3 SeenFromCamera(const GameObject* go) {
    return Handler()->cam->transform().InverseTransformPoint(go->transform().position());
  }
  static bool* StepFlag(int step) {
    PlaySceneHandler* h = Handler();
    bool* flags[] = {&h->isShowTutorialStep1, &h->isShowTutorialStep2, &h->isShowTutorialStep3, &h->isShowTutorialStep4};
    return flags[step - 1];
  }
};

TEST_F(TutorialStepsTest, ALevelBeginsWithItsTutorialAndTheLauncherWaitsUntilItCloses) {
  Begin(0, 0);
  ASSERT_EQ(Showing(), "1/0");
  EXPECT_EQ(Pc()->shooterState, ShooterState::None) << "the player cannot shoot under the tutorial";
  EXPECT_EQ(Tutorial()->sceneCamera.get(), Handler()->cam.get());
  EXPECT_EQ(Tutorial()->tutorialPosition, SeenFromCamera(Pc()->currentPosition.get())) << "the finger sweeps over the launcher";
  CloseTutorial();
  EXPECT_EQ(Showing(), "none");
  EXPECT_EQ(Pc()->shooterState, ShooterState::Stay);

  // A level without a tutorial for its start, and a play-test of a level with one: play goes on.
  BeginAs(5);
  EXPECT_EQ(Showing(), "none");
  EXPECT_EQ(Pc()->shooterState, ShooterState::Stay);
  Handler()->isEdit = true;
  Begin(0, 0);
  EXPECT_EQ(Showing(), "none") << "a play-test shows no tutorial";
  EXPECT_EQ(Pc()->shooterState, ShooterState::Stay);
  Pc()->shooterState = ShooterState::None;
  Handler()->ShowTutorial(6);
  EXPECT_EQ(Pc()->shooterState, ShooterState::Stay) << "a step without a tutorial only releases the launcher";
}

TEST_F(TutorialStepsTest, StepsOneToFourShowOncePerAttemptAndAfterwardsOnlyReleaseTheLauncher) {
  struct Row {
    int level, step;
  };
  for (const Row& r : {Row{2, 2}, Row{6, 3}, Row{6, 4}}) {
    SCOPED_TRACE(std::to_string(r.level) + "/" + std::to_string(r.step));
    BeginAs(r.level);
    ASSERT_EQ(Showing(), "none");
    for (int attempt = 0; attempt < 2; ++attempt) {
      Handler()->ShowTutorial(r.step);
      EXPECT_EQ(Showing(), std::to_string(r.level) + "/" + std::to_string(r.step));
      EXPECT_EQ(Pc()->shooterState, ShooterState::None) << "held while it shows";
      EXPECT_FALSE(*StepFlag(r.step));
      CloseTutorial();
      EXPECT_EQ(Pc()->shooterState, ShooterState::Stay);
      // The same step again in this attempt shows nothing and frees a launcher the controller holds.
      Pc()->shooterState = ShooterState::None;
      Handler()->ShowTutorial(r.step);
      EXPECT_EQ(Showing(), "none");
      EXPECT_EQ(Pc()->shooterState, ShooterState::Stay);
      BeginAgain();  // a new attempt shows it again
    }
  }
}

TEST_F(TutorialStepsTest, TheDropTutorialShowsThreeSecondsAfterTheDropWithTheLauncherHeld) {
  BeginAs(2);
  Pc()->shooterState = ShooterState::None;  // as the controller leaves it when bubbles drop
  Handler()->ShowTutorial(1);
  Frames(174);  // 2.9 s
  EXPECT_EQ(Showing(), "none");
  EXPECT_EQ(Pc()->shooterState, ShooterState::None);
  Frames(8);
  ASSERT_EQ(Showing(), "2/1");
  EXPECT_EQ(Tutorial()->tutorialPosition, SeenFromCamera(Handler()->fire->gameObject())) << "the arrow points at the bomb";
  CloseTutorial();
  EXPECT_EQ(Pc()->shooterState, ShooterState::Stay);
  Pc()->shooterState = ShooterState::None;
  Handler()->ShowTutorial(1);
  EXPECT_EQ(Pc()->shooterState, ShooterState::Stay) << "the second drop of the attempt is let go at once";
  Frames(200);
  EXPECT_EQ(Showing(), "none");
}

TEST_F(TutorialStepsTest, TheLauncherGetsItsStateBackAndAnyStateButStayOrNoneIsReported) {
  Begin(0, 0);
  CloseTutorial();
  // The controller stands still, so the launcher keeps what the test gives it.
  Pc()->SetEnabled(false);
  struct Row {
    ShooterState before, after;
    const char* error;
  };
  for (const Row& r : {Row{ShooterState::Stay, ShooterState::Stay, ""}, Row{ShooterState::None, ShooterState::Stay, ""},
                       Row{ShooterState::Park, ShooterState::Park, "error Park"},
                       Row{ShooterState::Move, ShooterState::Move, "error Move"}}) {
    SCOPED_TRACE(std::string(Name(r.before)));
    logs->Clear();
    Pc()->shooterState = r.before;
    Handler()->ShowTutorial(0);
    ASSERT_EQ(Showing(), "1/0");
    Pc()->shooterState = ShooterState::None;
    CloseTutorial();
    EXPECT_EQ(Pc()->shooterState, r.after);
    EXPECT_EQ(logs->Messages(engine::LogType::Error),
              *r.error ? std::vector<std::string>{r.error} : std::vector<std::string>{});
  }
}

TEST_F(TutorialStepsTest, EachArrowTypePointsAtItsScreenObject) {
  BeginAs(5);
  PlaySceneHandler* h = Handler();
  const BubbleHandler* bubble = Pc()->GetGridPointSceneObject({0, 0});
  ASSERT_NE(bubble, nullptr);
  struct Row {
    const char* type;
    Point point;
    const GameObject* target;
  };
  const Row rows[] = {
      {"guide", {0, 0}, Pc()->currentPosition.get()},
      {"shooter", {0, 0}, Pc()->currentPosition.get()},
      {"guide2", {0, 0}, h->leftLine.get()},
      {"point", {0, 0}, bubble->gameObject()},
      {"point", {5, 12}, nullptr},  // no bubble there
      {"switch", {0, 0}, h->boxTutorialPosition.get()},
      {"fire", {0, 0}, h->fire->gameObject()},
      {"lightning", {0, 0}, h->lightning->gameObject()},
      {"rainbow", {0, 0}, h->rainbow->gameObject()},
      {"beam", {0, 0}, h->beam->gameObject()},
      {"null", {0, 0}, nullptr},
      {"none", {0, 0}, nullptr},
      {"Fire", {0, 0}, nullptr},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.type);
    TutorialInfo::Tutorial tutorial;
    tutorial.arrowType = r.type;
    tutorial.point = r.point;
    EXPECT_EQ(h->TutorialTarget(tutorial), r.target);
  }
}

TEST_F(TutorialStepsTest, TheSwitchTutorialSwapsTheShooterAsTheSwapButtonDoesWhenItCloses) {
  Begin(0, 2);
  ASSERT_EQ(Showing(), "3/0");
  EXPECT_EQ(Tutorial()->tutorialPosition, SeenFromCamera(Handler()->boxTutorialPosition.get()));
  const BubbleHandler* next = Pc()->nextShooter.get();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(Handler()->ballChangeCount, 0);
  CloseTutorial();
  Frames(30);
  EXPECT_EQ(Pc()->shooter.get(), next);
  EXPECT_EQ(Handler()->ballChangeCount, 1) << "counted as a tap on the swap button";
  EXPECT_EQ(Pc()->shooterState, ShooterState::Stay);
}

TEST_F(TutorialStepsTest, TheFirstLightningAndRainbowTutorialsGiveTwoOncePerPlayerAndLoadOne) {
  struct Row {
    int level;
    const char* id;
    const char* flag;
    bool Data::UserDataRecord::*given;
    BubbleType type;
    engine::Ref<Item> PlaySceneHandler::*button;
  };
  const Row rows[] = {{19, "lightning", "isUnlockLightningItem", &Data::UserDataRecord::isUnlockLightningItem,
                       BubbleType::Lightning, &PlaySceneHandler::lightning},
                      {12, "rainbow", "isUnlockRainbowItem", &Data::UserDataRecord::isUnlockRainbowItem,
                       BubbleType::Rainbow, &PlaySceneHandler::rainbow}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    const int before = Hollyfen::Wallet::GetItemCount(r.id);
    for (int seen = 0; seen < 2; ++seen) {
      if (seen == 0) BeginAs(r.level);
      else BeginAgain();
      ASSERT_EQ(Showing(), std::to_string(r.level) + "/0");
      EXPECT_EQ(Tutorial()->tutorialPosition, SeenFromCamera((Handler()->*r.button)->gameObject()));
      const std::string storedWallet = engine::PlayerPrefs::GetString("wallet_inventory");
      CloseTutorial();
      EXPECT_EQ(Hollyfen::Wallet::GetItemCount(r.id), before + 2) << "given once, even when seen again";
      EXPECT_TRUE(PlayerRecord::Get()->*r.given);
      const std::string record = engine::PlayerPrefs::GetString(*PlayerRecord::Holder()->key);
      EXPECT_NE(record.find("\"" + std::string(r.flag) + "\":true"), std::string::npos) << record;
      EXPECT_EQ(engine::PlayerPrefs::GetString("wallet_inventory") != storedWallet, seen == 0) << "the gift is stored";
      EXPECT_EQ(Pc()->CurrentItemType(), static_cast<int>(r.type)) << "the booster is loaded";
      EXPECT_EQ(Showing(), std::to_string(r.level) + "/5") << "its page follows";
      CloseTutorial();
      EXPECT_EQ(Showing(), "none");
    }
  }
}

TEST_F(TutorialStepsTest, AStepDueWhileATutorialShowsChangesNothing) {
  Begin(0, 0);
  ASSERT_EQ(Showing(), "1/0");
  Handler()->ShowTutorial(2);
  Handler()->ShowTutorial(0);
  EXPECT_TRUE(*StepFlag(2)) << "not used up";
  EXPECT_EQ(Pc()->shooterState, ShooterState::None);
  CloseTutorial();
  EXPECT_EQ(Showing(), "none") << "nothing was waiting behind it";
  EXPECT_EQ(Pc()->shooterState, ShooterState::Stay);
}

// Pictures of two tutorials over their levels for a person to look at, kept beside the test: the
// switch arrow on the swap button ("tutorial_switch.png") and the rainbow arrow on its button
// ("tutorial_rainbow.png").
TEST_F(TutorialStepsTest, PicturesOfArrowsOnTheirTargets) {
  engine::HeadlessRenderBackend* backend = engine::HeadlessRenderBackend::Install();
  Begin(0, 2);
  ASSERT_EQ(Showing(), "3/0");
  SavePicture(backend, "tutorial_switch.png");
  CloseTutorial();
  BeginAs(12);
  ASSERT_EQ(Showing(), "12/0");
  SavePicture(backend, "tutorial_rainbow.png");
}

}  // namespace
}  // namespace screens_testing
