// The screens layer's stand-in content: the two first screens are members the screen manager can use,
// the level ball can be pooled, and the play stand-in shows its level's board.
#include "screens/screens_templates.h"

#include <gtest/gtest.h>

#include <string>

#include "data/data_container.h"
#include "data/root.h"
#include "engine/log.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/test_support.h"
#include "platform/hf_pool.h"
#include "platform/platform.h"
#include "puzzle/bubble_grid.h"
#include "puzzle/bubble_handler.h"
#include "puzzle/puzzle_templates.h"
#include "scene/director.h"
#include "scene/play_engine_scene.h"
#include "scene/popup_animation.h"
#include "scene/scene.h"
#include "scene/widget_templates.h"

namespace {

class ScreensTemplatesTest : public engine::testing::EngineTest {};

TEST_F(ScreensTemplatesTest, TheFirstScreensAreMembersWithAHandlerACameraAndACurtain) {
  RegisterWidgetTemplates();
  RegisterScreensTemplates();
  EXPECT_EQ(PlayEngineScene::Members(PlayEngineScene::Role::Screen),
            (std::vector<std::string>{"LevelScene", "PlayScene"}));
  for (const char* name : {"PlayScene", "LevelScene"}) {
    SCOPED_TRACE(name);
    engine::GameObject* screen = engine::GameObject::Instantiate(name);
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(Scene::GetHandler(screen), nullptr);
    EXPECT_NE(screen->FindChild("cam")->GetComponent<engine::Camera>(), nullptr);
    EXPECT_NE(screen->FindChild("curtain")->GetComponent<engine::BoxCollider>(), nullptr);
  }
}

TEST_F(ScreensTemplatesTest, ThePlayPopupsAreMembersThatSlideInWithTheirHandlers) {
  engine::LogCapture logs;
  RegisterWidgetTemplates();
  RegisterScreensTemplates();
  const std::vector<std::string> popups{"ReadyPopup", "ReadyRibbonPopup", "ContinuePopup", "FailPopup",
                                        "MoreBubblesPopup"};
  EXPECT_EQ(PlayEngineScene::Members(PlayEngineScene::Role::Popup), popups);
  for (const std::string& name : popups) {
    SCOPED_TRACE(name);
    engine::GameObject* popup = engine::GameObject::Instantiate(name);
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(Scene::GetHandler(popup), nullptr);
    EXPECT_NE(popup->FindChild("cam")->GetComponent<engine::Camera>(), nullptr);
    EXPECT_NE(popup->FindChild("curtain")->GetComponent<engine::BoxCollider>(), nullptr);
    auto* slide = popup->GetComponent<PopupAnimation>();
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->Target(), popup->FindChild("content"));
  }
  EXPECT_EQ(logs.Messages(engine::LogType::Error), std::vector<std::string>{});
  EXPECT_EQ(logs.Messages(engine::LogType::Warning), std::vector<std::string>{});
}

TEST_F(ScreensTemplatesTest, TheLevelBallIsPooled) {
  engine::LogCapture logs;
  RegisterScreensTemplates();
  Hollyfen::HFPool::WarmUpItem(Director::levelTemplate, 5);
  EXPECT_EQ(Hollyfen::HFPool::Instance().PoolSize(Director::levelTemplate), 5u);
  EXPECT_EQ(logs.Count(engine::LogType::Exception) + logs.Count(engine::LogType::Error), 0);
}

TEST_F(ScreensTemplatesTest, ThePlayStandInShowsItsLevelsBoardAndGivesItBackWhenLeft) {
  engine::LogCapture logs;
  RegisterPuzzleTemplates();
  RegisterScreensTemplates();
  Data::Root* data = Data::DataContainer<Data::Root>::Data();
  ASSERT_TRUE(data && !data->packages.empty() && data->packages[0]->levels.size() > 1);
  const Data::Level& level = *data->packages[0]->levels[1];
  data->currentLevel = data->packages[0]->levels[1].get();

  Hollyfen::Platform::SetCheckAndFixedFirebase(true);  // the stand-in times the level as a stage
  engine::GameObject* screen = engine::GameObject::Instantiate("PlayScene");
  screen->SendMessage("OnEnterScene");
  auto* grid = screen->FindChild("board")->GetComponent<BubbleGrid>();
  ASSERT_NE(grid, nullptr);
  ASSERT_EQ(grid->GetRemainCount(), static_cast<int>(level.bubbles.size()));
  for (const Data::Bubble& b : level.bubbles) {
    BubbleHandler* view = grid->Get(b.x, b.y);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->sprite->gameObject()->activeSelf()) << "drawn";
    EXPECT_EQ(view->t(), b.t);
  }

  screen->SendMessage("OnLeaveScene");
  EXPECT_EQ(grid->GetRemainCount(), 0);
  Step();
  EXPECT_TRUE(Hollyfen::HFPool::GetUsingItems(BubbleHandler::kTemplateName).empty());
  data->currentLevel = nullptr;
  EXPECT_EQ(logs.Messages(engine::LogType::Error), std::vector<std::string>{});
  EXPECT_EQ(logs.Count(engine::LogType::Exception), 0);
}

}  // namespace
