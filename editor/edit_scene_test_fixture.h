#pragma once
// Test fixture for the editor screen: the screens' test world (temporary store, sample data of two
// packages of four levels, the real level map and a recording play screen) with the puzzle's views and
// the editor's templates, a temporary data folder for the level files and the data file, and
// "EditScene" entered on level 1 of the first package.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/resource_file_system.h"
#include "editor/edit_scene_handler.h"
#include "editor/editor_templates.h"
#include "platform/alert_presenter.h"
#include "platform/debugger.h"
#include "puzzle/puzzle_effect_templates.h"
#include "puzzle/puzzle_templates.h"
#include "screens/screens_test_fixture.h"

namespace editor_testing {

class EditSceneTest : public screens_testing::ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    RegisterPuzzleTemplates();
    RegisterPuzzleEffectTemplates();
    RegisterEditorTemplates();
    Hollyfen::Debugger::SetEnableLocalLog(true);
    dataDir = std::filesystem::path(StorePath()).parent_path() / "data";
    std::filesystem::create_directories(dataDir);
    Data::ResourceFileSystem::SetDataPath(dataDir.string());
    UseData(2, 4);
    BuildScene();
    engine::GameObject* screens = engine::GameObject::FindWithTag(Scene::kSceneRootTag);
    ASSERT_NE(engine::GameObject::Instantiate("EditScene", screens), nullptr);
    Enter(&Package(0), &Level(0, 1));
  }

  void Enter(Data::Package* package, Data::Level* level) {
    Scene::ChangeTo("EditScene", ParamDictionary{{"currentPack", package}, {"currentLevel", level}});
    SettleScene();
  }
  void SettleScene(int frames = 60) {
    for (int i = 0; i < frames && Scene::IsChangingScene(); ++i) Step();
    Step();
  }
  // Steps until every alert asked for has been shown and answered.
  void DrainAlerts() {
    for (int i = 0; i < 50 && (Hollyfen::AlertPresenter::IsShowing() || Hollyfen::AlertPresenter::Waiting() > 0); ++i)
      Step();
  }
  static EditSceneHandler& Editor() { return *Scene::FindScene("EditScene")->GetComponent<EditSceneHandler>(); }
  static EditCtrl& Board() { return *Editor().editCtrl; }
  static EditLevelConditions& Panel() { return *Editor().conditions; }
  static std::string CurrentScreen() { return Scene::CurrentScene() ? Scene::CurrentScene()->name() : "none"; }

  void Paint(Point cell, int32_t c, int32_t t) {
    Board().currentBubble.c = c;
    Board().currentBubble.t = t;
    Board().PaintAt(cell);
  }
  std::string FileText(const std::string& name) const {
    std::ifstream in(dataDir / "Data" / "text" / name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  bool HasFile(const std::string& name) const { return std::filesystem::exists(dataDir / "Data" / "text" / name); }

  std::filesystem::path dataDir;
};

}  // namespace editor_testing
