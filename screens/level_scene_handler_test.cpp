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

namespace {

// ----- the ready popup -----

TEST_F(LevelSceneTest, ABallOpensTheReadyPopupWhosePlayResultStartsThePlayScreen) {
  UseData(2, 10);
  Progress(1, 2);
  BuildScene();
  EnterMap();
  journal.clear();
  const LevelSceneHandler::ThemeItem& first = Map()->themeItems.at(0);
  first.FindBall(&Level(0, 4))->GetComponent<engine::UIItem>()->SimulateClick();
  Settle();
  EXPECT_THAT(journal, ElementsAre("ReadyPopup:enter(4)"));
  EXPECT_EQ(Root().currentPackage, &Package(0));
  EXPECT_EQ(Root().currentLevel, &Level(0, 4));

  // Closed without playing: the map stays and its balls are drawn again from the records, reused.
  Level(0, 4).record().starCount = 3;
  const size_t balls = BallsInUse();
  ASSERT_TRUE(Scene::ClosePopup("ReadyPopup", ParamDictionary{{"isPlay", false}}));
  Step(2);
  EXPECT_EQ(Scene::CurrentScene()->name(), "LevelScene");
  EXPECT_TRUE(first.FindBall(&Level(0, 4))->star[2]->activeSelf());
  EXPECT_EQ(BallsInUse(), balls);

  // Played: the play screen gets its own dictionary with the moves the popup added.
  journal.clear();
  Map()->themeItems.at(1).FindBall(&Level(1, 2))->GetComponent<engine::UIItem>()->SimulateClick();
  Settle();
  ASSERT_TRUE(Scene::ClosePopup("ReadyPopup", ParamDictionary{{"isPlay", true}, {"addMoveCount", 3}, {"extra", 1}}));
  Step(20);
  EXPECT_THAT(journal, ElementsAre("ReadyPopup:enter(12)", "ReadyPopup:leave", "SettingOverlay:leave",
                                   "PlayScene:enter({addMoveCount: 3, isEdit: false})"));
  EXPECT_EQ(Scene::CurrentScene()->name(), "PlayScene");
  ExpectNoErrors();
}

// A level must come with its own package; anything else opens nothing and stores nothing.
TEST_F(LevelSceneTest, OnClickLevelOpensOnlyALevelOfThePackageItNames) {
  UseData(2, 10);
  Progress(0, 3);
  BuildScene();
  EnterMap();
  journal.clear();
  const std::string stored = PlayerPrefs::GetString("packages.Episode2.levels.0", "none");
  Map()->gameObject()->SendMessage("OnClickLevel", ParamDictionary{{"Package", &Package(0)}, {"Level", &Level(1, 0)}});
  Map()->gameObject()->SendMessage("OnClickLevel", ParamDictionary{{"Package", &Package(1)}});
  Settle();
  EXPECT_THAT(journal, ElementsAre());
  EXPECT_EQ(Root().currentLevel, &Level(0, 3));
  EXPECT_EQ(PlayerPrefs::GetString("packages.Episode2.levels.0", "none"), stored);
  EXPECT_EQ(logs->Count(engine::LogType::Error), 2);

  // The overlay's level button names a level of the current package: unlocked (saved) and opened.
  Map()->gameObject()->SendMessage("OnClickLevel", ParamDictionary{{"Package", &Package(1)}, {"Level", &Level(1, 0)}});
  Settle();
  EXPECT_THAT(journal, ElementsAre("ReadyPopup:enter(10)"));
  EXPECT_EQ(PlayerPrefs::GetString("packages.Episode2"), R"({"isClear":false,"locked":false})");
  EXPECT_EQ(PlayerPrefs::GetString("packages.Episode2.levels.0"),
            R"({"locked":false,"isClear":false,"isGainReward":false,"starCount":0,"bestScore":0})");
  EXPECT_EQ(Root().currentPackage, &Package(1));
}

// ----- locked balls -----

TEST_F(LevelSceneTest, ALockedBallOpensOnlyThroughTheDeveloperUnlockOfTheAuthoringEnvironment) {
  UseData(2, 10);
  Progress(0, 3);
  BuildScene();
  EnterMap();
  journal.clear();
  engine::UIItem* locked = Map()->themeItems.at(1).FindBall(&Level(1, 2))->GetComponent<engine::UIItem>();
  locked->SimulateClick();
  Settle();
  EXPECT_THAT(journal, ElementsAre());
  EXPECT_FALSE(PlayerPrefs::HasKey("packages.Episode2.levels.2"));
  EXPECT_FALSE(Hollyfen::Profile::IsEnableCheat());

  engine::Application::SetEditor(true);
  locked->SimulateClick();
  Settle();
  EXPECT_TRUE(Hollyfen::Profile::IsEnableCheat());
  EXPECT_THAT(journal, ElementsAre("ReadyPopup:enter(12)"));
  auto cleared = [](const Data::Level& l) {
    return R"({"locked":false,"isClear":true,"isGainReward":true,"starCount":3,"bestScore":)" +
           std::to_string(l.boardCondition.starScore[2]) + "}";
  };
  for (int p = 0; p < 2; ++p)
    for (int l = 0; l < (p == 0 ? 10 : 2); ++l)
      EXPECT_EQ(PlayerPrefs::GetString(*Level(p, l).key), cleared(Level(p, l))) << p << " " << l;
  EXPECT_EQ(PlayerPrefs::GetString("packages.Episode2.levels.2"),
            R"({"locked":false,"isClear":false,"isGainReward":false,"starCount":0,"bestScore":0})");
  EXPECT_FALSE(PlayerPrefs::HasKey("packages.Episode2.levels.3"));
  EXPECT_EQ(PlayerPrefs::GetString("packages.Episode1"), R"({"isClear":true,"locked":false})");
  EXPECT_EQ(PlayerPrefs::GetString("packages.Episode2"), R"({"isClear":false,"locked":false})");
  EXPECT_EQ(Root().currentLevel, &Level(1, 2));
}

// ----- the daily reward -----

TEST_F(LevelSceneTest, TheDailyRewardIsDueOncePerDayAfterTheFifthLevelUntilTheWeekIsTaken) {
  struct Case {
    bool fifthCleared;
    const char* reward;  // none: never stored
    const char* time;
    bool due;
  };
  const Case cases[] = {
      {false, nullptr, nullptr, false},
      {true, nullptr, nullptr, true},
      {true, "1,1,1,1,1,1,1", "NONE", false},
      {true, "1,0,0,0,0,0,0", "2024/03/05 08:00:00", false},  // taken today
      {true, "1,0,0,0,0,0,0", "2024/03/04 23:59:59", true},   // yesterday
      {true, "1,1,0,0,0,0,0", "2024/03/06 01:00:00", false},  // the clock went back
      {true, "1,1,0,0,0,0,0", "not a time", true},
  };
  UseData(1, 10);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.reward ? c.reward : "-") + " " + (c.time ? c.time : "-"));
    Level(0, 4).record().isClear = c.fifthCleared;
    if (c.reward) PlayerPrefs::SetString("REWARD", c.reward);
    else PlayerPrefs::DeleteKey("REWARD");
    if (c.time) PlayerPrefs::SetString("REWARD_TIME", c.time);
    else PlayerPrefs::DeleteKey("REWARD_TIME");
    EXPECT_EQ(LevelSceneHandler::IsDailyRewardDue(), c.due);
  }

  // Due on entry: queued first, the overlay shows after it.
  PlayerPrefs::DeleteKey("REWARD_TIME");
  Progress(0, 6);
  BuildScene();
  EnterMap();
  EXPECT_THAT(journal, ElementsAre("DailyPopup:enter(self)", "SettingOverlay:enter"));
}

// ----- the back key -----

TEST_F(LevelSceneTest, TheBackKeyOffersToQuitAndQuitsOnlyOnQuit) {
  UseData(1, 10);
  Progress(0, 2);
  BuildScene();
  EnterMap();
  Scene::Escape();
  Settle();
  EXPECT_EQ(TopPopupName(), "ExitPopup");
  Press("OnClickClose");
  EXPECT_EQ(TopPopupName(), "none");
  EXPECT_FALSE(engine::Engine::Get().quitRequested());

  // Behind the map's curtain the back key does nothing.
  Map()->levelCurtain->SetActive(true);
  Scene::Escape();
  Settle();
  EXPECT_EQ(TopPopupName(), "none");
  Map()->levelCurtain->SetActive(false);

  Scene::Escape();
  Settle();
  Press("OnClickOk");
  EXPECT_TRUE(engine::Engine::Get().quitRequested());
  ExpectNoErrors();
}

}  // namespace
