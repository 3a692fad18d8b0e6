// The level map: which package and level it opens at, where balls and road stand, the window of three
// built packages while scrolling, the pauses of the first build, the ready popup's round trip, locked
// balls and the developer unlock, the daily reward rule and the back key.
#include "screens/level_scene_handler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/engine.h"
#include "engine/input/ui_item.h"
#include "engine/player_prefs.h"
#include "platform/hf_pool.h"
#include "platform/profile.h"
#include "screens/exit_popup.h"
#include "screens/screens_test_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using engine::GameObject;
using engine::PlayerPrefs;
using engine::Vector3;
using Hollyfen::HFPool;
using screens_testing::ScreensTest;

// Running numbers of the balls a package has built, in build order.
std::vector<int> Built(const LevelSceneHandler::ThemeItem& item) {
  std::vector<int> out;
  for (const auto& ball : item.levelItems)
    if (ball) out.push_back(ball->level->levelNumber);
  return out;
}

std::vector<int> Range(int from, int to) {
  std::vector<int> out;
  for (int i = from; from <= to ? i <= to : i >= to; i += from <= to ? 1 : -1) out.push_back(i);
  return out;
}

class LevelSceneTest : public ScreensTest {
 protected:
  std::set<int> BuiltPackages() {
    std::set<int> out;
    for (const auto& [index, item] : Map()->themeItems)
      if (!item.levelItems.empty()) out.insert(index);
    return out;
  }
  static size_t BallsInUse() { return HFPool::GetUsingItems(LevelHandler::kTemplateName).size(); }
  static size_t LinesInUse() { return HFPool::GetUsingItems(LevelSceneHandler::kLineTemplateName).size(); }
  // Scrolls the map so that the middle of the view shows the ball of level `l` of package `p`.
  void ScrollTo(int p, int l) {
    ScrollArea* scroll = Map()->scroll.get();
    const float y = LevelSceneHandler::ThemeItem().BallPosition(Level(p, l).levelNumber).y;
    scroll->SetValue((y - 10) / scroll->ScrollRange());
  }
};

// ----- the entry -----

TEST_F(LevelSceneTest, EntryOpensAtTheLastUnlockedLevelOfTheLastUnlockedPackage) {
  UseData(3, 20);
  Progress(1, 7);
  BuildScene();
  EnterMap();
  EXPECT_EQ(Root().currentPackage, &Package(1));
  EXPECT_EQ(Root().currentLevel, &Level(1, 7));
  EXPECT_EQ(Map()->viewThemeIndex, 1);
  EXPECT_EQ(Scene::CurrentScene()->name(), "LevelScene");
  EXPECT_TRUE(Scene::History().empty());
  EXPECT_THAT(journal, ElementsAre("SettingOverlay:enter"));

  // A package already chosen stays; a missing level is its last unlocked one (its first when none is).
  Root().currentPackage = &Package(0);
  Root().currentLevel = nullptr;
  Scene::ChangeTo("PlayScene");
  Step(20);
  EnterMap();
  EXPECT_EQ(Root().currentLevel, &Level(0, 19));
  EXPECT_EQ(Map()->viewThemeIndex, 0);
  ExpectNoErrors();
}

// ----- balls, road and sign -----

TEST_F(LevelSceneTest, BallsStandByTheirNumberWithRoadUnderEveryGroupOfSix) {
  UseData(2, 10);
  Progress(1, 3);
  BuildScene();
  EnterMap();
  const LevelSceneHandler& map = *Map();
  ASSERT_EQ(BuiltPackages(), (std::set<int>{0, 1}));
  const LevelSceneHandler::ThemeItem& layout = map.themeItems.at(0);
  for (const auto& [index, item] : map.themeItems)
    for (const auto& ball : item.levelItems) {
      const int L = ball->level->levelNumber;
      const Vector3 expected = layout.levelPositions[static_cast<size_t>(L % 6)] + Vector3{0, 6.1f * static_cast<float>(L / 6), 0};
      EXPECT_LT((ball->transform().localPosition() - expected).magnitude(), 1e-4f) << L;
      EXPECT_EQ(ball->transform().localScale(), Vector3::one());
      EXPECT_EQ(ball->gameObject()->parent(), map.scroll->contentContainer.get());
    }
  // Under levels 0, 6, 12 and 18 (running numbers), and one more above the last package's topmost.
  std::vector<Vector3> lines;
  for (const auto& [index, item] : map.themeItems)
    for (const auto& line : item.levelLines) lines.push_back(line->transform().localPosition());
  std::sort(lines.begin(), lines.end(), [](const Vector3& a, const Vector3& b) { return a.y < b.y; });
  std::vector<Vector3> expected;
  for (int group = 0; group < 5; ++group) expected.push_back({0, 4.07f - 0.95f + 6.1f * static_cast<float>(group), -1.8f});
  ASSERT_EQ(lines.size(), expected.size());
  for (size_t i = 0; i < lines.size(); ++i) EXPECT_LT((lines[i] - expected[i]).magnitude(), 1e-4f) << i;

  // 20 levels make four groups: 4 x 6.1 + 6; the window is the view's 20 units.
  EXPECT_FLOAT_EQ(map.scroll->ContentLength(), 30.4f);
  EXPECT_FLOAT_EQ(map.scroll->VisibleAreaLength(), 20);
  EXPECT_EQ(map.comingsoon->transform().localPosition(), (Vector3{0, 30.4f, -5}));
}

// ----- the window of built packages -----

TEST_F(LevelSceneTest, ScrollingKeepsAWindowOfThreePackagesAndGivesTheRestBackToThePool) {
  UseData(5, 20);
  Progress(2, 8);
  BuildScene();
  EnterMap();
  EXPECT_EQ(BuiltPackages(), (std::set<int>{1, 2, 3}));
  EXPECT_EQ(BallsInUse(), 60u);
  EXPECT_THAT(Map()->viewThemeIndexs, ::testing::UnorderedElementsAre(1, 2, 3));

  // Up into package 3: package 1 goes at once, package 4 comes; the overlay's edges slide away.
  journal.clear();
  ScrollTo(3, 10);
  EXPECT_EQ(Map()->viewThemeIndex, 3);
  EXPECT_THAT(journal, ElementsAre("SettingOverlay:HideOverlay"));
  EXPECT_EQ(BuiltPackages(), (std::set<int>{2, 3}));
  Step(3);
  EXPECT_EQ(BuiltPackages(), (std::set<int>{2, 3, 4}));
  EXPECT_EQ(BallsInUse(), 60u);
  EXPECT_THAT(Built(Map()->themeItems.at(4)), ElementsAreArray(Range(80, 99)));  // above: from its first level up
  EXPECT_THAT(Built(Map()->themeItems.at(2)), ElementsAreArray(Range(59, 40)));  // below: from its last level down

  // Back down into package 2; a scroll inside it changes nothing more.
  ScrollTo(2, 10);
  Step(3);
  EXPECT_EQ(Map()->viewThemeIndex, 2);
  EXPECT_EQ(BuiltPackages(), (std::set<int>{1, 2, 3}));
  const size_t lines = LinesInUse();
  Map()->scroll->SetValue(Map()->scroll->Value() + 0.001f);
  Step(3);
  EXPECT_EQ(Map()->viewThemeIndex, 2);
  EXPECT_EQ(BuiltPackages(), (std::set<int>{1, 2, 3}));
  EXPECT_EQ(BallsInUse(), 60u);
  EXPECT_EQ(LinesInUse(), lines);

  // Back from a level far up: the package viewed before (2) goes one frame after the others outside.
  Scene::ChangeTo("PlayScene");
  Step(20);
  Root().currentPackage = &Package(4);
  Root().currentLevel = &Level(4, 3);
  Scene::ChangeTo("LevelScene");
  std::vector<std::set<int>> seen{BuiltPackages()};
  for (int i = 0; i < 30; ++i) {
    Step();
    if (BuiltPackages() != seen.back()) seen.push_back(BuiltPackages());
  }
  EXPECT_THAT(seen, ElementsAre(std::set<int>{1, 2, 3}, std::set<int>{2, 3}, std::set<int>{3, 4}));
  EXPECT_EQ(BallsInUse(), 40u);
  ExpectNoErrors();
}

// ----- the first build's pauses -----

// How many balls exist after each frame of the first build, from the first frame with any.
TEST_F(LevelSceneTest, TheFirstBuildPausesAfterWaitCountNewBallsAndThenAfterEveryThreeMore) {
  struct Case {
    int packages, currentPackage, currentIndex;
    std::vector<size_t> ballsPerFrame;
    std::vector<int> viewOrder;  // running numbers of the view package's balls, in build order
  };
  const Case cases[] = {
      // 17th level: built from the last level down, pauses before new balls 10, 13, 16 and 19.
      {1, 0, 16, {10, 13, 16, 19, 20}, Range(19, 0)},
      // 3rd level: from the first up, the same pauses.
      {1, 0, 2, {10, 13, 16, 19, 20}, Range(0, 19)},
      // 9th level: the view without pauses, the package below it from its last level down, pausing after
      // 3 new balls and every 3 more.
      {2, 1, 8, {23, 26, 29, 32, 35, 38, 40}, Range(20, 39)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.currentIndex);
    Restart();
    UseData(c.packages, 20);
    Progress(c.currentPackage, c.currentIndex);
    BuildScene();
    Scene::ChangeTo("LevelScene", LevelSceneParam{false, false});
    std::vector<size_t> counts;
    for (int frame = 0; frame < 60 && counts.size() < c.ballsPerFrame.size(); ++frame) {
      Step();
      if (BallsInUse() > 0) counts.push_back(BallsInUse());
    }
    EXPECT_EQ(counts, c.ballsPerFrame);
    Step(3);
    const LevelSceneHandler::ThemeItem& inView = Map()->themeItems.at(c.currentPackage);
    EXPECT_THAT(Built(inView), ElementsAreArray(c.viewOrder));
    // The entry scrolled from the current level's ball: (its height - 9) / (content - window).
    const float y = inView.FindBall(&Level(c.currentPackage, c.currentIndex))->transform().localPosition().y;
    const float range = Map()->scroll->ContentLength() - 20;
    EXPECT_NEAR(Map()->scroll->Value(), std::clamp((y - 9) / range, 0.0f, 1.0f), 1e-5f);
    EXPECT_FALSE(Map()->isEnter);
  }
}


}  // namespace
