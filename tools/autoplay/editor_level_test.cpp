// A level made in the level editor the way an author makes it, saved into the game's data file and
// then played from that file by the automatic player, which must clear it and reach its first star.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/data_container.h"
#include "data/level.h"
#include "data/package.h"
#include "data/root.h"
#include "engine/log.h"
#include "editor/edit_scene_test_fixture.h"
#include "platform/alert_presenter.h"
#include "tools/autoplay/autoplay_data.h"
#include "tools/autoplay/level_player.h"

namespace {

using EditorLevelTest = editor_testing::EditSceneTest;
using Hollyfen::AlertPresenter;

// Two rows of three colours in runs, and an ice bubble hanging below them.
struct Stroke {
  const char* palette;
  std::vector<Point> cells;
};

std::vector<Stroke> Strokes() {
  return {
      {"OnClickRed", {{0, 0}, {1, 0}, {2, 0}, {9, 0}, {10, 0}, {0, 1}, {5, 1}, {6, 1}}},
      {"OnClickGreen", {{3, 0}, {4, 0}, {5, 0}, {1, 1}, {2, 1}, {7, 1}, {8, 1}}},
      {"OnClickBlue", {{6, 0}, {7, 0}, {8, 0}, {3, 1}, {4, 1}, {9, 1}}},
      {"OnClickIce", {{4, 2}}},
  };
}

TEST_F(EditorLevelTest, ALevelMadeInTheEditorIsClearedFromTheSavedDataFile) {
  // Paint: a fresh board, each colour picked on the palette and laid on its cells.
  Scene::CurrentScene()->SendMessage("OnClickClear", {});
  size_t painted = 0;
  for (const Stroke& stroke : Strokes()) {
    Scene::CurrentScene()->SendMessage(stroke.palette, {});
    for (Point cell : stroke.cells) Board().PaintAt(cell);
    painted += stroke.cells.size();
  }
  ASSERT_EQ(Board().GetBubbles().size(), painted);

  // The conditions, typed into the panel's fields and read back as every panel operation does.
  EditLevelConditions::Fields& f = Panel().fields;
  ASSERT_TRUE(f.packageName && f.move && f.color && f.fixedBubble && f.starCount);
  f.packageName->SetText("AutoPack");
  f.move->SetText("20");
  f.color->SetText("0, 1, 2");
  f.fixedBubble->SetText("0, 1");
  f.starCount->SetText("1, 600, 900");
  Panel().ReadValues();
  ASSERT_EQ(Panel().move, 20);

  // Validate, save into the level folder (which sets star 1), then into the game data.
  AlertPresenter::ResetForTests();
  EXPECT_TRUE(EditSceneHandler::IsValidLevel(*Editor().GetLevel()));
  ASSERT_TRUE(Editor().Save(0, "add"));
  DrainAlerts();
  EXPECT_TRUE(AlertPresenter::Recorded().empty());
  const int32_t star1 = 21 * 10 + 50;  // what popping twenty-one Normal bubbles and the Ice is worth
  EXPECT_EQ(Panel().starCount[0], star1);
  EXPECT_TRUE(HasFile("AutoPack_package.txt"));
  // A new package file starts from an empty list, which the editor notes as an error.
  EXPECT_EQ(logs->Messages(engine::LogType::Error),
            (std::vector<std::string>{"EditScene.GetLevels : Could not find file \"Data/text/AutoPack_package.txt\""}));
  logs->Clear();
  Scene::CurrentScene()->SendMessage("OnSaveLvl", {});
  ExpectNoErrors();

  // The data file as the game and the automatic player read it.
  std::string error;
  const std::unique_ptr<Data::Root> saved =
      AutoplayData::Load(Data::DataContainer<Data::Root>::SaveBinaryPath(), error);
  ASSERT_TRUE(saved) << error;
  ASSERT_EQ(saved->packages.size(), 2u);
  Data::Level& level = *saved->packages[0]->levels[1];
  EXPECT_EQ(level.bubbles, Board().GetBubbles());
  EXPECT_EQ(level.boardCondition.moveCount, 20);
  EXPECT_EQ(level.boardCondition.color, (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(level.boardCondition.starScore, (std::vector<int32_t>{star1, 600, 900}));

  // The player plays in a world of its own; the editor's is gone after this.
  const PlayResult r = LevelPlayer(1).Play(level, saved->packages[0]->name.value_or(""));
  EXPECT_TRUE(r.cleared) << r.note;
  EXPECT_EQ(r.mustClearLeft, 0);
  EXPECT_LE(r.moves, 20);
  EXPECT_GE(r.score, star1);
  EXPECT_GE(r.stars, 1);
}

}  // namespace
