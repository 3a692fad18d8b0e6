// The ready popup: the level's texts and stars, play only after the show animation, a close during it
// lost, and the editor's button.
#include "screens/ready_popup_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/popup_test_fixture.h"

namespace popup_testing {
namespace {

using Strings = std::vector<std::string>;

class ReadyPopupTest : public PopupTest {};

TEST_F(ReadyPopupTest, ItShowsTheLevelsNumberItsGoalAndTheStarsEarned) {
  struct Row {
    int level, stars, moves;
    const char* number;
    const char* mission;
    std::vector<bool> shown;
  };
  // Levels are given by zero-based index, so index 11 expects "Level 12". The star counts 0, 2 and
  // 3 cover none, some and all shown.
  const Row rows[] = {
      {0, 0, 25, "Level 1", "Pop all bubbles\nin 25 moves!", {false, false, false}},
      {11, 2, 30, "Level 12", "Pop all bubbles\nin 30 moves!", {true, true, false}},
      {19, 3, 7, "Level 20", "Pop all bubbles\nin 7 moves!", {true, true, true}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.number);
    // Set before Open, because the handler reads the record and the move count only on entry.
    Level(row.level).record().starCount = row.stars;
    Level(row.level).boardCondition.moveCount = row.moves;
    Open("ReadyPopup", &Level(row.level));
    EXPECT_EQ(Text("ReadyPopup", "levelNumber"), row.number);
    EXPECT_EQ(Text("ReadyPopup", "mission"), row.mission);
    std::vector<bool> shown;
    for (const char* star : {"star0", "star1", "star2"}) shown.push_back(Shown("ReadyPopup", star));
    EXPECT_EQ(shown, row.shown);
    // Closes the popup and lets it finish, so the next row enters it afresh.
    BackKey();
    Settle();
  }
}

TEST_F(ReadyPopupTest, PlayIsIgnoredUntilTheShowAnimationHasEndedThenClosesWithPlay) {
  // The false leaves the show animation running, so the first tap arrives while isClickable is
  // still false.
  Open("ReadyPopup", &Level(3), false);
  Tap("ReadyPopup", "btnPlay");
  Settle();
  EXPECT_TRUE(Scene::IsPopupOpen("ReadyPopup"));
  EXPECT_EQ(Heard({"cb:"}), Strings{});

  Tap("ReadyPopup", "btnPlay");
  Settle();
  EXPECT_FALSE(Scene::IsPopupOpen());
  // The keys appear in alphabetical order here, though PlayResult lists isPlay first.
  EXPECT_EQ(Heard({"cb:"}), Strings{"cb:ReadyPopup({addMoveCount: 0, isPlay: true})"});
  // Two taps but one "common_button": the ignored tap returns before the button's sound.
  EXPECT_EQ(Sounds(), (Strings{"popup_in", "common_button", "popup_out"}));
}

// While the show animation runs the screen manager refuses the close: the tap is lost, not kept.
TEST_F(ReadyPopupTest, ACloseDuringTheShowAnimationDoesNothing) {
  Open("ReadyPopup", &Level(3), false);
  Tap("ReadyPopup", "btnClose");
  Settle();
  // Extra frames past the animation would bring out a close that had been kept for later.
  Frame(4);
  EXPECT_TRUE(Scene::IsPopupOpen("ReadyPopup"));
  EXPECT_EQ(Heard({"cb:"}), Strings{});
}

// The plain fixture has no "EditScene", so the handler's FindScene gives null and hides the
// button; play is checked to show that the popup itself is up.
TEST_F(ReadyPopupTest, WithoutTheEditorThereIsNoEditButton) {
  Open("ReadyPopup", &Level(3));
  EXPECT_FALSE(Shown("ReadyPopup", "btnEdit"));
  EXPECT_TRUE(Shown("ReadyPopup", "btnPlay"));
}

class ReadyPopupWithEditorTest : public PopupTest {
 protected:
  // Keeps the base fixture's screens and adds one named "EditScene", the name the handler looks up
  // to decide whether the edit button shows.
  void AddScreens(engine::GameObject& screens) override {
    PopupTest::AddScreens(screens);
    editor = AddMember<ParamScreen>(&screens, "EditScene")->GetComponent<ParamScreen>();
  }
  // Set in AddScreens; the test reads from it the parameters the screen was entered with.
  ParamScreen* editor = nullptr;
};

TEST_F(ReadyPopupWithEditorTest, TheEditButtonClosesThePopupAndOpensItsLevelInTheEditor) {
  // The handler takes the pack from the root's currentPackage, not from the level, so the test
  // chooses it here; it comes back below as "package 1".
  data->currentPackage = data->packages[1].get();
  Open("ReadyPopup", &Level(12));
  ASSERT_TRUE(Shown("ReadyPopup", "btnEdit"));
  Tap("ReadyPopup", "btnEdit");
  Settle();
  Frame(8);
  // Editing reports the same result as declining, so the opener does not start the level.
  EXPECT_EQ(Heard({"cb:"}), Strings{"cb:ReadyPopup({isPlay: false})"});
  EXPECT_FALSE(Scene::IsPopupOpen());
  EXPECT_EQ(Scene::CurrentScene()->name(), "EditScene");
  EXPECT_EQ(editor->entered, Strings{"{currentLevel: level 12, currentPack: package 1}"});
}

}  // namespace
}  // namespace popup_testing
