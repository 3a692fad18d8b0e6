// The level editor in the running game, as a level author reaches it: with the authoring setting on,
// the ready popup's Edit opens the level in the editor; the mouse clears the board, picks blue and
// paints a bubble, Save data writes the data file that --check-data reads, and Play play-tests the
// edited level on the play screen, which leads back to the editor. Without the setting the game holds no editor. The editor's picture is kept beside the
// test ("editor_in_game.png") for a person to look at.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/check_data.h"
#include "app/game_run_fixture.h"
#include "data/data_builder.h"
#include "data/data_container.h"
#include "data/data_file.h"
#include "data/root.h"
#include "editor/edit_scene_handler.h"
#include "engine/application.h"
#include "scene/scene.h"
#include "screens/continue_popup_handler.h"
#include "screens/fail_popup_handler.h"
#include "puzzle/puzzle_ctrl.h"
#include "screens/play_scene_handler.h"

namespace app {
namespace {

// The editor's panel buttons in screen pixels from the bottom left of the 640 x 960 picture, from its
// layout (the panel's centre is 192 right of the screen's).
constexpr engine::Vector2 kClear{320 + 192, 480 + 150};
constexpr engine::Vector2 kPlay{320 + 192 - 84, 480 + 150};
constexpr engine::Vector2 kSaveData{320 + 192 - 62, 480 + 110};
constexpr engine::Vector2 kBlue{320 + 192 - 20.5f, 480 + 372};

class EditorInGame : public GameRun {
 protected:
  // The map with the authoring setting on or off, and level 2's ready popup open.
  void StartGame(bool authoring) {
    engine::Application::SetEditor(authoring);
    StartOnTheMap();
    OpenReadyPopup(1);
  }
};

TEST_F(EditorInGame, TheReadyPopupsEditOpensTheEditorWhoseSaveAndPlayTestUseThePaintedLevel) {
  ASSERT_NO_FATAL_FAILURE(StartGame(true));
  engine::GameObject* edit = Scene::CurrentPopup()->FindDescendant("btnEdit");
  ASSERT_TRUE(edit && edit->activeInHierarchy());
  Tap(edit);
  ASSERT_TRUE(Until([] { return Settled() && Scene::CurrentScene()->name() == "EditScene"; }));
  auto& editor = *Scene::CurrentScene()->GetComponent<EditSceneHandler>();
  Data::Root& root = *Data::DataContainer<Data::Root>::instance();
  Data::Level* level = root.packages[0]->levels[1].get();
  ASSERT_EQ(editor.level, level);

  TapAt(kClear);
  TapAt(kBlue);
  const EditCtrl& ctrl = *editor.editCtrl;
  EXPECT_EQ(ctrl.currentBubble.c, 2);
  TapAt(ScreenOf(*ctrl.viewCamera, ctrl.board->transform().TransformPoint(Coordinate::PuzzleToWorld(3, 2))));
  EXPECT_EQ(ctrl.GetBubbles(), (std::vector<Data::Bubble>{{3, 2, 2, 0}}));
  ShotBesideTheTest("editor_in_game.png");

  TapAt(kSaveData);
  std::string error;
  const std::string file = Data::DataContainer<Data::Root>::SaveBinaryPath();
  std::FILE* out = std::tmpfile();
  ASSERT_EQ(CheckDataFile(file, out, stderr), 0);
  std::fclose(out);
  const auto bytes = Data::DataFile::ReadBytes(file, error);
  ASSERT_TRUE(bytes) << error;
  EXPECT_EQ(Data::DataBuilder::Decode<Data::Root>(*bytes)->packages[0]->levels[1]->bubbles,
            (std::vector<Data::Bubble>{{3, 2, 2, 0}}));

  TapAt(kPlay);
  ASSERT_TRUE(Until([] { return Settled() && Scene::CurrentScene()->name() == "PlayScene"; }));
  auto* play = Scene::CurrentScene()->GetComponent<PlaySceneHandler>();
  ASSERT_NE(play, nullptr);
  EXPECT_TRUE(play->isEdit);
  EXPECT_EQ(root.currentLevel, level);
  EXPECT_EQ(level->bubbles, (std::vector<Data::Bubble>{{3, 2, 2, 0}}));

  // A play-test that fails, declined on the continue and the fail popups, leads back to the editor on
  // the level it played.
  ASSERT_TRUE(Until(Playing));  // the board in, the ready ribbon gone, the launcher loaded
  play->puzzleCtrl->onPuzzleFail();
  ASSERT_TRUE(Until([] { return Scene::IsPopupOpen("ContinuePopup") && Settled(); }));
  ASSERT_TRUE(Scene::ClosePopup("ContinuePopup", ContinuePopupHandler::CONTINUEPOPUP_RESULT::STOP));
  ASSERT_TRUE(Until([] { return Scene::IsPopupOpen("FailPopup") && Settled(); }));
  ASSERT_TRUE(Scene::ClosePopup("FailPopup", FailPopupHandler::FAILPOPUP_RESULT::STOP));
  ASSERT_TRUE(Until([] { return Settled() && Scene::CurrentScene()->name() == "EditScene"; }));
  EXPECT_EQ(editor.level, level);
  EXPECT_EQ(editor.editPackage, root.packages[0].get());
  EXPECT_EQ(editor.editCtrl->GetBubbles(), (std::vector<Data::Bubble>{{3, 2, 2, 0}}));
}

TEST_F(EditorInGame, WithoutTheAuthoringSettingThereIsNoEditor) {
  ASSERT_NO_FATAL_FAILURE(StartGame(false));
  EXPECT_EQ(Scene::FindScene("EditScene"), nullptr);
  engine::GameObject* edit = Scene::CurrentPopup()->FindDescendant("btnEdit");
  ASSERT_NE(edit, nullptr);
  EXPECT_FALSE(edit->activeSelf());
}

}  // namespace
}  // namespace app
