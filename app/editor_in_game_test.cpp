// The level editor in the running game, as a level author reaches it: with the authoring setting on,
// the ready popup's Edit opens the level in the editor; the mouse clears the board, picks blue and
// paints a bubble, Save data writes the data file that --check-data reads, and Play play-tests the
// edited level on the play screen, which leads back to the editor. Without the setting the game holds no editor. The editor's picture is kept beside the
// test ("editor_in_game.png") for a person to look at.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/check_data.h"
#include "app/map_game_test_fixture.h"
#include "data/data_builder.h"
#include "data/data_container.h"
#include "data/data_file.h"
#include "data/resource_file_system.h"
#include "data/root.h"
#include "editor/edit_scene_handler.h"
#include "engine/application.h"
#include "engine/input/input.h"
#include "engine/sdl/screenshot.h"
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

class EditorInGame : public map_testing::MapGameTest {
 protected:
  // The map with the authoring setting on or off, and level 2's ready popup open.
  void StartGame(bool authoring) {
    dataDir_ = std::filesystem::path(StorePath()).parent_path() / "data";
    Data::ResourceFileSystem::SetDataPath(dataDir_.string());
    engine::Application::SetEditor(authoring);
    StartOnTheMap();
    OpenReadyPopup(1);
  }
  void Tap(engine::Vector2 at) {
    engine::Input::PushTap(at);
    for (int i = 0; i < 3; ++i) engine::Engine::Get().Step(kFrame);
  }

  std::filesystem::path dataDir_;
};

TEST_F(EditorInGame, TheReadyPopupsEditOpensTheEditorWhoseSaveAndPlayTestUseThePaintedLevel) {
  ASSERT_NO_FATAL_FAILURE(StartGame(true));
  engine::GameObject* edit = Scene::CurrentPopup()->FindDescendant("btnEdit");
  ASSERT_TRUE(edit && edit->activeInHierarchy());
  Tap(ScreenOf(*Scene::PopupCamera(), edit->transform().position()));
  ASSERT_TRUE(StepUntil([] { return Settled() && Scene::CurrentScene()->name() == "EditScene"; }));
  auto& editor = *Scene::CurrentScene()->GetComponent<EditSceneHandler>();
  Data::Root& root = *Data::DataContainer<Data::Root>::instance();
  Data::Level* level = root.packages[0]->levels[1].get();
  ASSERT_EQ(editor.level, level);

  Tap(kClear);
  Tap(kBlue);
  const EditCtrl& ctrl = *editor.editCtrl;
  EXPECT_EQ(ctrl.currentBubble.c, 2);
  Tap(ScreenOf(*ctrl.viewCamera, ctrl.board->transform().TransformPoint(Coordinate::PuzzleToWorld(3, 2))));
  EXPECT_EQ(ctrl.GetBubbles(), (std::vector<Data::Bubble>{{3, 2, 2, 0}}));
  std::string error;
  auto img = engine::sdl::Screenshot::RenderOffscreen(backend->lastFrame(), 640, 960, &error);
  ASSERT_TRUE(img) << error;
  EXPECT_TRUE(img->Save("editor_in_game.png", &error)) << error;

  Tap(kSaveData);
  const std::string file = Data::DataContainer<Data::Root>::SaveBinaryPath();
  std::FILE* out = std::tmpfile();
  ASSERT_EQ(CheckDataFile(file, out, stderr), 0);
  std::fclose(out);
  const auto bytes = Data::DataFile::ReadBytes(file, error);
  ASSERT_TRUE(bytes) << error;
  EXPECT_EQ(Data::DataBuilder::Decode<Data::Root>(*bytes)->packages[0]->levels[1]->bubbles,
            (std::vector<Data::Bubble>{{3, 2, 2, 0}}));

  Tap(kPlay);
  ASSERT_TRUE(StepUntil([] { return Settled() && Scene::CurrentScene()->name() == "PlayScene"; }));
  auto* play = Scene::CurrentScene()->GetComponent<PlaySceneHandler>();
  ASSERT_NE(play, nullptr);
  EXPECT_TRUE(play->isEdit);
  EXPECT_EQ(root.currentLevel, level);
  EXPECT_EQ(level->bubbles, (std::vector<Data::Bubble>{{3, 2, 2, 0}}));

  // A play-test that fails, declined on the continue and the fail popups, leads back to the editor on
  // the level it played.
  ASSERT_TRUE(StepUntil([play] {  // the board in, the ready ribbon gone, the launcher loaded
    const PuzzleCtrl* pc = play->puzzleCtrl.get();
    return Settled() && !Scene::IsPopupOpen() && pc && pc->State() == GAMESTATE::PLAY &&
           pc->shooterState == ShooterState::Stay;
  }));
  play->puzzleCtrl->onPuzzleFail();
  ASSERT_TRUE(StepUntil([] { return Scene::IsPopupOpen("ContinuePopup") && Settled(); }));
  ASSERT_TRUE(Scene::ClosePopup("ContinuePopup", ContinuePopupHandler::CONTINUEPOPUP_RESULT::STOP));
  ASSERT_TRUE(StepUntil([] { return Scene::IsPopupOpen("FailPopup") && Settled(); }));
  ASSERT_TRUE(Scene::ClosePopup("FailPopup", FailPopupHandler::FAILPOPUP_RESULT::STOP));
  ASSERT_TRUE(StepUntil([] { return Settled() && Scene::CurrentScene()->name() == "EditScene"; }));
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
