/*
 * Drives the level editor's screen from the outside: the tests set the panel, paint cells, call
 * the handler or send it a message, and compare what comes out. Results are read from the board
 * and panel, the recorded alerts, the log, the JSON files in the level folder and the binary data
 * file. The fixture supplies the game data, addressed as Level(package, position) with both
 * counted from 0. Screen changes go through SettleScene and alerts through DrainAlerts before they
 * are checked. Alerts are compared as whole strings, so a change to a text or to the order of the
 * rules shows up here.
 */
#include "editor/edit_scene_handler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "data/data_builder.h"
#include "data/data_container.h"
#include "data/data_file.h"
#include "data/json/json.h"
#include "editor/edit_scene_test_fixture.h"
#include "platform/hf_pool.h"
#include "puzzle/bubble_type.h"

namespace {

using editor_testing::EditSceneTest;
using Hollyfen::AlertPresenter;
constexpr int32_t kIce = Code(BubbleType::Ice);

// Joins the four texts of an alert in the order they were recorded. A one-button alert has an
// empty last part, so its line ends in " | ".
std::vector<std::string> AlertTexts() {
  std::vector<std::string> out;
  for (const AlertPresenter::Alert& a : AlertPresenter::Recorded())
    out.push_back(a.title + " | " + a.message + " | " + a.positiveButton + " | " + a.negativeButton);
  return out;
}

// Fills in just the two things IsValidLevel reads, the bubbles and the colour list; the rest keeps
// the defaults of Data::Level.
std::unique_ptr<Data::Level> LevelOf(std::vector<Data::Bubble> bubbles, std::vector<int32_t> color) {
  auto level = std::make_unique<Data::Level>();
  level->bubbles = std::move(bubbles);
  level->boardCondition.color = std::move(color);
  return level;
}

// The panel must agree with the level's own data field by field, and the move count is also
// compared as the text in its input field, so a value that is stored but not displayed fails.
TEST_F(EditSceneTest, EnteringShowsTheLevelOnTheBoardAndItsConditionsOnThePanel) {
  const Data::Level& shown = Level(0, 1);
  EXPECT_EQ(CurrentScreen(), "EditScene");
  EXPECT_EQ(Editor().level, &shown);
  EXPECT_EQ(Editor().editPackage, &Package(0));
  std::set<std::pair<int32_t, int32_t>> cells;  // a cell named twice holds the later bubble
  for (const Data::Bubble& b : shown.bubbles) cells.insert({b.x, b.y});
  EXPECT_EQ(Board().GetBubbles().size(), cells.size());
  EXPECT_EQ(Panel().move, shown.boardCondition.moveCount);
  EXPECT_EQ(Panel().color, shown.boardCondition.color);
  EXPECT_EQ(Panel().fixedBubble, shown.boardCondition.startColor);
  EXPECT_EQ(Panel().starCount, shown.boardCondition.starScore);
  EXPECT_EQ(Panel().difficulty, shown.d);
  EXPECT_EQ(Panel().levelIndex, shown.levelNumber);
  EXPECT_EQ(Panel().levelLength, 4);
  EXPECT_EQ(Panel().packageName, "Episode1");
  EXPECT_EQ(Panel().fields.move->text(), std::to_string(shown.boardCondition.moveCount));
  // 640 x 960 is wider than 0.6, and exactly 0.6 counts as wide.
  EXPECT_EQ(Editor().btn->transform().localPosition().x, -0.7f);
  // The screen is entered again after each change of aspect, and the button's place is read after
  // that entry. 0.59 lies just under the limit and gives 1.1 instead of -0.7.
  Editor().cam->SetAspect(0.6f);
  Enter(&Package(0), &Level(0, 1));
  EXPECT_EQ(Editor().btn->transform().localPosition().x, -0.7f);
  Editor().cam->SetAspect(0.59f);
  Enter(&Package(0), &Level(0, 1));
  EXPECT_EQ(Editor().btn->transform().localPosition().x, 1.1f);
  ExpectNoErrors();
}

// Buttons are pressed by handler name through SendMessage. Both the board's bubble to paint and
// the palette's own bubble must follow each press.
TEST_F(EditSceneTest, ThePaletteSetsTheBubbleToPaintAndShowsIt) {
  struct Row {
    const char* handler;
    int32_t c, t;
  };
  // In order: a typed button that keeps the colour takes the last colour pressed.
  const Row rows[] = {{"OnClickPurple", 4, 0},   {"OnClickChain", 4, 13},     {"OnClickOrange", 5, 0},
                      {"OnClickPaint", 5, 62},   {"OnClickRandomDuo", 99, 11}, {"OnClickWood3", 2, 10},
                      {"OnClickIce", 0, kIce},   {"OnClickMagic", 0, 22},     {"OnClickRamdomColor", 99, 0}};
  // The rows share one editor, so their order matters: Chain follows Purple and keeps its 4, and
  // Paint follows Orange and keeps its 5. Moving a row changes what the next one should expect.
  for (const Row& row : rows) {
    Scene::CurrentScene()->SendMessage(row.handler, {});
    EXPECT_EQ(Board().currentBubble.c, row.c) << row.handler;
    EXPECT_EQ(Board().currentBubble.t, row.t) << row.handler;
    EXPECT_EQ(*Editor().currentBubble->bubbleInfo, (Data::Bubble{0, 0, row.c, row.t})) << row.handler;
  }
  // A plain colour is labelled by its name alone. Plus keeps the colour code, so its label adds
  // the 99 left by the button before it.
  EXPECT_EQ(Editor().pickLabel->text(), "RamdomColor");
  Scene::CurrentScene()->SendMessage("OnClickPlus", {});
  EXPECT_EQ(Editor().pickLabel->text(), "Plus (colour 99)");
  Editor().OnClickClear();  // a fresh board starts on red again
  EXPECT_EQ(Board().currentBubble, (Data::Bubble{0, 0, 0, 0}));
  EXPECT_TRUE(Board().GetBubbles().empty());
  EXPECT_EQ(Editor().pickLabel->text(), "Red");
}

// A level is valid exactly when its row expects no alerts, and several failing rules give several
// alerts in the order IsValidLevel tests them.
TEST_F(EditSceneTest, ValidationRaisesEachFailingRulesAlertWithItsOwnText) {
  struct Row {
    const char* what;
    std::unique_ptr<Data::Level> level;
    std::vector<std::string> alerts;
  };
  const std::string ok = " | 확인 | ";
  // Colour 20 on a normal bubble counts as 20 / 10 = 2, and 21 likewise, hence Blue in the row
  // with three colours. The ghost's 4 and the baby's 5 are taken whole: with red they make three
  // colours against three set, so no count alert comes, just the one for the missing 5, Sky. Code
  // 7 has no name and appears as a number.
  Row rows[] = {
      {"no bubbles", LevelOf({}, {0, 1}), {"보드 | 보드에 버블이 존재하지 않음." + ok}},
      {"red and blue count as blue", LevelOf({{0, 0, 20, 0}}, {2}), {}},
      {"random colours count as none", LevelOf({{0, 0, 99, 0}, {1, 0, 99, 20}}, {}), {}},
      {"a colour twice, reported once", LevelOf({{0, 0, 1, 0}}, {1, 0, 1, 0}), {"컬러 중복 | 설정에 컬러값 중복." + ok}},
      {"babies, wolves and carrots",
       LevelOf({{0, 0, 99, 1000}, {1, 0, 99, 1000}, {3, 3, 0, 1100}, {5, 0, 0, 1200}, {6, 0, 0, 1200}, {7, 0, 0, 1200}},
               {}),
       {"모든 버블 터트리기 | 2개의 아기가 존재한다." + ok, "모든 버블 터트리기 | 1개의 늑대가 존재한다." + ok,
        "모든 버블 터트리기 | 3개의 당근이 존재한다." + ok}},
      {"more colours on the board than set",
       LevelOf({{0, 0, 0, 0}, {1, 0, 1, 0}, {2, 0, 21, 0}}, {0, 1}),
       {"색상지정오류 | 보드에 컬러종류가 3개 존재하고, 설정에는 2개로 되어있다." + ok,
        "존재하지 않음 | 보드에 Blue 컬러가 존재." + ok}},
      {"a ghost's and a baby's colour", LevelOf({{0, 0, 4, 21}, {1, 0, 5, 1000}, {2, 0, 0, 0}}, {0, 3, 4}),
       {"모든 버블 터트리기 | 1개의 아기가 존재한다." + ok, "존재하지 않음 | 보드에 Sky 컬러가 존재." + ok}},
      {"a code without a colour name", LevelOf({{0, 0, 7, 0}}, {0}), {"존재하지 않음 | 보드에 7 컬러가 존재." + ok}},
  };
  for (Row& row : rows) {
    // Clears what the previous row recorded, so the comparison below sees this row's alerts alone.
    AlertPresenter::ResetForTests();
    const bool valid = EditSceneHandler::IsValidLevel(*row.level);
    DrainAlerts();
    EXPECT_EQ(valid, row.alerts.empty()) << row.what;
    EXPECT_EQ(AlertTexts(), row.alerts) << row.what;
  }
}

// Levels are reported by their place counted from 1. The first has three positive thresholds and
// passes, the second holds a 0, the third has two values, and the fourth has none, which is
// accepted; the log therefore names 2 and 3.
TEST_F(EditSceneTest, TheStarCheckLogsTheLevelsWhoseThresholdsAreNotThreeAboveZero) {
  Package(0).levels[0]->boardCondition.starScore = {100, 200, 300};
  Package(0).levels[1]->boardCondition.starScore = {100, 0, 300};
  Package(0).levels[2]->boardCondition.starScore = {100, 200};
  Package(0).levels[3]->boardCondition.starScore = {};
  Panel().StarCheck();
  EXPECT_TRUE(logs->Contains(engine::LogType::Log, "NotValid Level : 2, 3, "));
  // 1 is the lowest threshold that passes. With both levels corrected the list is empty, and the
  // message is still logged with nothing after its prefix.
  Package(0).levels[1]->boardCondition.starScore = {1, 2, 3};
  Package(0).levels[2]->boardCondition.starScore = {1, 2, 3};
  Editor().OnClickStarCheck();
  EXPECT_EQ(logs->Messages(engine::LogType::Log).back(), "NotValid Level : ");
}

// Ten red bubbles and one ice bubble are worth 150, which replaces the 1 typed as first threshold
// while 2000 and 3000 stay. The value has to arrive in three places: the panel, the shown level
// and the file.
TEST_F(EditSceneTest, SavingSetsTheFirstThresholdToWhatPoppingTheBoardIsWorth) {
  Editor().OnClickClear();
  for (int x = 0; x < 10; ++x) Paint({x, 0}, 0, 0);
  Paint({0, 1}, 0, kIce);
  Panel().starCount = {1, 2000, 3000};
  // No package file of this name exists yet, so the add starts from an empty list and the file
  // ends up with one level.
  Panel().packageName = "StarPack";
  ASSERT_TRUE(Editor().Save(0, "add"));
  EXPECT_EQ(Panel().starCount, (std::vector<int32_t>{150, 2000, 3000}));
  EXPECT_EQ(Level(0, 1).boardCondition.starScore[0], 150);  // the shown level holds the same thresholds
  const auto levels = JsonKit::Json::JsonReader::Deserialize<EditSceneHandler::LevelList>(FileText("StarPack_package.txt"));
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels[0]->boardCondition.starScore, (std::vector<int32_t>{150, 2000, 3000}));
  EXPECT_EQ(levels[0]->bubbles.size(), 11u);
}

// The package file's levels, each named by its bubble count, after checking that num is the position.
std::vector<size_t> Counts(const std::string& text) {
  const auto levels = JsonKit::Json::JsonReader::Deserialize<EditSceneHandler::LevelList>(text);
  std::vector<size_t> counts;
  for (size_t i = 0; i < levels.size(); ++i) {
    EXPECT_EQ(levels[i]->num, static_cast<int32_t>(i));
    counts.push_back(levels[i]->bubbles.size());
  }
  return counts;
}

// The steps work on one file, each starting from the list the previous one left. Every saved board
// has its own number of bubbles, so the counts tell which level stands where.
TEST_F(EditSceneTest, TheLevelOperationsChangeThePackageFileInTheLevelFolderAndBuildOnEachOther) {
  Panel().packageName = "Pack";
  // This number goes into the level file's name, Episode1_level7.txt. Save writes that file while
  // swap, copy and delete leave it alone, so at the end it still holds the list of the successful
  // update, {3, 5, 2, 4}.
  Panel().levelIndex = 7;
  // Paints a row of red cells and sets the panel's colours to red, so that an update passes
  // IsValidLevel. With 0 bubbles the same update is refused for its empty board.
  auto board = [&](int bubbles) {
    Editor().OnClickClear();
    for (int x = 0; x < bubbles; ++x) Paint({x, 0}, 0, 0);
    Panel().color = {0};
  };
  struct Op {
    const char* what;
    std::function<bool()> act;
    bool wrote;
    std::vector<size_t> after;
  };
  // An insert into an empty list ignores its index, so 5 works at first. Later, with four levels,
  // 5 is refused, while 3 was accepted on three levels because it equals the size and appends.
  // Copy takes the target first: copying (1, 3) turns {4, 5, 2, 3} into {4, 3, 2, 3}.
  Op steps[] = {
      {"insert into a missing file", [&] { board(1); return Editor().Save(5, "insert"); }, true, {1}},
      {"add appends", [&] { board(2); return Editor().Save(0, "add"); }, true, {1, 2}},
      {"insert at 0", [&] { board(3); return Editor().Save(0, "insert"); }, true, {3, 1, 2}},
      {"insert at the end", [&] { board(4); return Editor().Save(3, "insert"); }, true, {3, 1, 2, 4}},
      {"insert past the end", [&] { board(9); return Editor().Save(5, "insert"); }, false, {3, 1, 2, 4}},
      {"update", [&] { board(5); return Editor().Save(1, "update"); }, true, {3, 5, 2, 4}},
      {"update of an invalid level", [&] { board(0); return Editor().Save(1, "update"); }, false, {3, 5, 2, 4}},
      {"update past the end", [&] { board(6); return Editor().Save(4, "update"); }, false, {3, 5, 2, 4}},
      {"swap", [&] { return Editor().ChangeLevel(0, 3); }, true, {4, 5, 2, 3}},
      {"swap with itself", [&] { return Editor().ChangeLevel(2, 2); }, true, {4, 5, 2, 3}},
      {"swap past the end", [&] { return Editor().ChangeLevel(0, 4); }, false, {4, 5, 2, 3}},
      {"copy", [&] { return Editor().CopyLevel(1, 3); }, true, {4, 3, 2, 3}},
      {"copy from past the end", [&] { return Editor().CopyLevel(1, -1); }, false, {4, 3, 2, 3}},
      {"delete", [&] { return Editor().DeleteLevel(0); }, true, {3, 2, 3}},
      {"delete past the end", [&] { return Editor().DeleteLevel(3); }, false, {3, 2, 3}},
  };
  // The file is compared after refused steps too, which shows that a failed operation leaves it as
  // it was.
  for (Op& step : steps) {
    AlertPresenter::ResetForTests();
    EXPECT_EQ(step.act(), step.wrote) << step.what;
    EXPECT_EQ(Counts(FileText("Pack_package.txt")), step.after) << step.what;
  }
  // Each save also writes the list as the level file of the edited package.
  EXPECT_EQ(Counts(FileText("Episode1_level7.txt")), (std::vector<size_t>{3, 5, 2, 4}));
  // A copy is a level of its own.
  const auto levels = JsonKit::Json::JsonReader::Deserialize<EditSceneHandler::LevelList>(FileText("Pack_package.txt"));
  EXPECT_NE(levels[0].get(), levels[2].get());
}

// Save and DeleteLevel both begin with GetLevels, which checks the name before it reads, so a
// refused name stops them before a folder or file is made.
TEST_F(EditSceneTest, FileNamesThatLeadOutOfTheLevelFolderWriteNothing) {
  Paint({0, 0}, 1, 0);
  for (const char* name : {"../escape", "a/b", "..", "", "/tmp/abs", "x\\y", "name with space"}) {
    Panel().packageName = name;
    EXPECT_FALSE(Editor().Save(0, "add")) << name;
    EXPECT_FALSE(Editor().DeleteLevel(0)) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(dataDir / "Data"));  // not even the level folder
  EXPECT_FALSE(std::filesystem::exists(dataDir.parent_path() / "escape_package.txt"));
  EXPECT_TRUE(logs->Contains(engine::LogType::Error, "\"../escape\" is not a package file name"));
  // A package file that cannot be read is left as it is.
  std::filesystem::create_directories(dataDir / "Data" / "text");
  // The stream is a temporary, closed at the end of this statement, so the broken text is on disk
  // before Save reads it. Unlike a missing file, which counts as an empty list, text that cannot
  // be parsed ends the save.
  std::ofstream(dataDir / "Data" / "text" / "Bad_package.txt") << "[{\"num\": ";
  Panel().packageName = "Bad";
  EXPECT_FALSE(Editor().Save(0, "add"));
  EXPECT_EQ(FileText("Bad_package.txt"), "[{\"num\": ");
}

TEST_F(EditSceneTest, SavingIntoTheGameDataWritesADataFileThatLoadsBack) {
  // The address and the key are noted before the save, to show afterwards that the edit went into
  // the existing level and did not replace it or its key.
  Data::Level* shown = &Level(0, 1);
  const std::optional<std::string> key = shown->key;
  Editor().OnClickClear();
  Paint({3, 0}, 2, 0);
  Paint({4, 0}, 2, 0);
  // The move count is typed into the input field, not set on the panel, so this also covers the
  // way from the text to the saved 17.
  Panel().fields.move->SetText("17");
  Editor().OnSaveLvl();
  EXPECT_EQ(&Level(0, 1), shown);  // the same level object, holding the edit
  EXPECT_EQ(shown->bubbles, (std::vector<Data::Bubble>{{3, 0, 2, 0}, {4, 0, 2, 0}}));
  EXPECT_EQ(shown->key, key);
  const std::string file = Data::DataContainer<Data::Root>::SaveBinaryPath();
  // A match at position 0 means the path starts with the test's data folder.
  EXPECT_EQ(file.rfind(dataDir.string(), 0), 0u);
  std::string error;
  const auto bytes = Data::DataFile::ReadBytes(file, error);
  ASSERT_TRUE(bytes) << error;
  // Decoding builds a second set of objects from the file, so the checks below compare what was
  // written, not what is still in memory.
  const auto loaded = Data::DataBuilder::Decode<Data::Root>(*bytes);
  ASSERT_EQ(loaded->packages.size(), 2u);
  const Data::Level& saved = *loaded->packages[0]->levels[1];
  EXPECT_EQ(saved.bubbles, shown->bubbles);
  EXPECT_EQ(saved.boardCondition.moveCount, 17);
  EXPECT_EQ(saved.key, key);
  EXPECT_EQ(saved.num, 1);
  EXPECT_EQ(loaded->packages[1]->levels.size(), 4u);
  ExpectNoErrors();
}

// A painted cell that was not saved must not reach the level: play-testing hands over the level
// object itself, and its bubbles have to equal the copy taken before painting.
TEST_F(EditSceneTest, PlayTestingPlaysTheLevelAsLastShownOnThePlayScreen) {
  const std::vector<Data::Bubble> before = Level(0, 1).bubbles;
  Paint({0, 50}, 1, 0);  // not saved
  Editor().OnClickPlay();
  SettleScene();
  EXPECT_EQ(CurrentScreen(), "PlayScene");
  EXPECT_EQ(journal.back(), "PlayScene:enter({addMoveCount: 0, isEdit: true})");
  EXPECT_EQ(Root().currentLevel, &Level(0, 1));
  EXPECT_EQ(Root().currentPackage, &Package(0));
  EXPECT_EQ(Level(0, 1).bubbles, before);
  // Leaving the editor gave its board back.
  EXPECT_TRUE(Hollyfen::HFPool::GetUsingItems(EditCtrl::kTileTemplate).empty());
  EXPECT_TRUE(Hollyfen::HFPool::GetUsingItems(EditCtrl::kBubbleTemplate).empty());
}

// The same message is sent twice. The first question gets the default answer, no, and the editor
// stays; the second is answered yes and leads to the level screen. OnExitClick gets there without
// a question.
TEST_F(EditSceneTest, TheBackKeyAsksBeforeLeavingAndTheExitLeavesAtOnce) {
  Scene::CurrentScene()->SendMessage("OnEscape", {});
  DrainAlerts();
  EXPECT_EQ(AlertTexts(), (std::vector<std::string>{"경고 | 정말로 나가겠습니까? | 네 | 아니요"}));
  SettleScene();
  EXPECT_EQ(CurrentScreen(), "EditScene");  // headless answers no
  // Answers yes inside the call that would show the alert.
  AlertPresenter::SetShow([](const AlertPresenter::Alert&, AlertPresenter::Answer answer) { answer(true); });
  Scene::CurrentScene()->SendMessage("OnEscape", {});
  SettleScene();
  EXPECT_EQ(CurrentScreen(), "LevelScene");

  Enter(&Package(1), &Level(1, 2));
  EXPECT_EQ(Editor().level, &Level(1, 2));
  Editor().OnExitClick();
  SettleScene();
  EXPECT_EQ(CurrentScreen(), "LevelScene");
}

TEST_F(EditSceneTest, ThePanelLoadsLevelsByNumberAndReloadsThePackageAfterAChange) {
  // The panel counts levels from 1, so 3 shows position 2. With four levels, 0, 5 and -1 fall
  // outside and the shown level stays.
  Panel().OnLevelLoad.Invoke(3);
  EXPECT_EQ(Editor().level, &Level(0, 2));
  for (int outside : {0, 5, -1}) {
    Panel().OnLevelLoad.Invoke(outside);
    EXPECT_EQ(Editor().level, &Level(0, 2)) << outside;
  }
  // A package file written from the game data, then changed through the panel.
  Panel().packageName = "1";  // the second package, by its number
  EXPECT_TRUE(Editor().LoadPackage("1"));
  EXPECT_EQ(Editor().editPackage, &Package(1));
  EXPECT_FALSE(Editor().LoadPackage("7"));
  EXPECT_EQ(Editor().editPackage, &Package(1));
  EXPECT_TRUE(Editor().LoadPackage("Episode1"));  // or by its name
  EXPECT_EQ(Editor().editPackage, &Package(0));
  Panel().packageName = "0";  // the package file "0_package", reloaded as the first package
  // The new level goes into the package file, which then holds one empty board. The package shown
  // is reloaded from the game data, which still has its four levels, so the last of those appears.
  Panel().OnNew.Invoke(0);
  EXPECT_EQ(Counts(FileText("0_package.txt")), (std::vector<size_t>{0}));
  EXPECT_EQ(Panel().levelIndex, 3);  // the last level's number, as shown
  EXPECT_EQ(Editor().level, &Level(0, 3));
  Panel().OnDeleteLevel.Invoke(0);
  // Deleting the last level leaves a file with an empty list, not a missing file.
  EXPECT_TRUE(Counts(FileText("0_package.txt")).empty());
  EXPECT_EQ(Editor().level, &Level(0, 0));
}

}  // namespace
