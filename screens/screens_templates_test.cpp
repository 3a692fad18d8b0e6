// The screens layer's stand-in content: the two first screens are members the screen manager can use,
// the level ball can be pooled, and the play stand-in plays its level with the puzzle's controller.
#include "screens/screens_templates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/data_container.h"
#include "data/root.h"
#include "engine/log.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/render/toolkit_camera.h"
#include "engine/test_support.h"
#include "platform/hf_pool.h"
#include "platform/platform.h"
#include "puzzle/bubble_grid.h"
#include "puzzle/bubble_handler.h"
#include "puzzle/coordinate.h"
#include "puzzle/puzzle_ctrl.h"
#include "puzzle/puzzle_effect_templates.h"
#include "puzzle/puzzle_templates.h"
#include "scene/director.h"
#include "scene/play_engine_scene.h"
#include "scene/popup_animation.h"
#include "scene/scene.h"
#include "scene/widget_templates.h"
#include "screens/play_stand_in.h"

namespace {

class ScreensTemplatesTest : public engine::testing::EngineTest {};

TEST_F(ScreensTemplatesTest, TheFirstScreensAreMembersWithAHandlerACameraAndACurtain) {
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

TEST_F(ScreensTemplatesTest, ThePopupsAreMembersEachAtAPlaceOfItsOwn) {
  RegisterWidgetTemplates();
  RegisterScreensTemplates();
  const std::vector<std::string> popups = {"StorePopup", "SpecialOfferPopup", "HolidayPackPopup", "WeekendSalePopup",
                                           "TutorialPopup", "SettingPopup"};
  const std::vector<std::string>& members = PlayEngineScene::Members(PlayEngineScene::Role::Popup);
  for (const std::string& name : popups) EXPECT_NE(std::find(members.begin(), members.end(), name), members.end()) << name;
  std::vector<engine::Vector3> places;
  for (const std::string& name : popups) {
    SCOPED_TRACE(name);
    engine::GameObject* popup = engine::GameObject::Instantiate(name);
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(Scene::GetHandler(popup), nullptr);
    EXPECT_NE(popup->FindChild("cam")->GetComponent<engine::Camera>(), nullptr);
    EXPECT_NE(popup->FindChild("curtain")->GetComponent<engine::BoxCollider>(), nullptr);
    places.push_back(popup->transform().position());
  }
  // Far from the screens at the origin and from one another: no camera sees another member.
  for (size_t i = 0; i < places.size(); ++i) {
    EXPECT_GE(places[i].magnitude(), 100);
    for (size_t j = 0; j < i; ++j) EXPECT_GE((places[i] - places[j]).magnitude(), 100);
  }
}

TEST_F(ScreensTemplatesTest, ThePlayPopupsAreMembersThatSlideInWithTheirHandlers) {
  engine::LogCapture logs;
  RegisterWidgetTemplates();
  RegisterScreensTemplates();
  const std::vector<std::string> popups{"ReadyPopup", "ReadyRibbonPopup", "ContinuePopup", "FailPopup",
                                        "MoreBubblesPopup"};
  const std::vector<std::string>& members = PlayEngineScene::Members(PlayEngineScene::Role::Popup);
  for (const std::string& name : popups) {
    EXPECT_NE(std::find(members.begin(), members.end(), name), members.end()) << name;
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

TEST_F(ScreensTemplatesTest, ThePlayStandInPlaysItsLevelAndGivesTheBoardBackWhenLeft) {
  engine::LogCapture logs;
  RegisterWidgetTemplates();
  RegisterPuzzleTemplates();
  RegisterPuzzleEffectTemplates();
  RegisterScreensTemplates();
  Data::Root* data = Data::DataContainer<Data::Root>::Data();
  ASSERT_TRUE(data && !data->packages.empty() && data->packages[0]->levels.size() > 1);
  Data::Level& level = *data->packages[0]->levels[1];
  data->currentLevel = &level;
  engine::GameObject* main = engine::GameObject::Create("Main Camera");
  main->SetTag("MainCamera");
  main->AddComponent<engine::ToolkitCamera>();

  Hollyfen::Platform::SetCheckAndFixedFirebase(true);  // the stand-in times the level as a stage
  engine::GameObject* screen = engine::GameObject::Instantiate("PlayScene");
  auto* pc = screen->GetComponent<PuzzleCtrl>();
  ASSERT_NE(pc, nullptr);
  EXPECT_EQ(Coordinate::PlayPC.get(), pc) << "registered with its own screen";
  EXPECT_LT(screen->FindChild("cam")->transform().localPosition().z, -55) << "in front of the score texts";
  screen->SendMessage("DoDataExchange");
  screen->SendMessage("OnEnterScene");
  BubbleGrid* grid = pc->grid.get();
  ASSERT_EQ(grid->GetRemainCount(), static_cast<int>(level.bubbles.size()));
  for (const Data::Bubble& b : level.bubbles) {
    BubbleHandler* view = grid->Get(b.x, b.y);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->sprite->gameObject()->activeSelf()) << "drawn";
    EXPECT_EQ(view->t(), b.t);
  }
  ASSERT_TRUE(pc->shooter && pc->nextShooter) << "the queue is dealt";
  EXPECT_EQ(pc->remainCount, level.boardCondition.moveCount);
  EXPECT_EQ(pc->State(), GAMESTATE::PENDING);
  EXPECT_NEAR(Coordinate::sizeX, 16 / (16 * 0.866f), 1e-4f) << "16 rows and 4 units of bars in the 20-unit band";
  for (int i = 0; i < 300 && pc->State() != GAMESTATE::PLAY; ++i) Step();
  EXPECT_EQ(pc->State(), GAMESTATE::PLAY) << "play starts once the board has slid in";
  for (int i = 0; i < 60 && pc->shooterState != ShooterState::Stay; ++i) Step();
  EXPECT_EQ(pc->shooterState, ShooterState::Stay) << "and the launcher is free once it rests";
  pc->shooterState = ShooterState::None;
  screen->SendMessage("ShowTutorial", 5);
  EXPECT_EQ(pc->shooterState, ShooterState::Stay) << "the level has no such tutorial: the launcher is free";
  const std::string moves = std::to_string(level.boardCondition.moveCount);
  EXPECT_NE(screen->FindChild("info")->GetComponent<engine::TextMesh>()->text().find(moves), std::string::npos);

  screen->SendMessage("OnLeaveScene");
  EXPECT_EQ(grid->GetRemainCount(), 0);
  Step();
  EXPECT_TRUE(Hollyfen::HFPool::GetUsingItems(BubbleHandler::kTemplateName).empty());
  data->currentLevel = nullptr;
  EXPECT_EQ(logs.Messages(engine::LogType::Error), std::vector<std::string>{});
  EXPECT_EQ(logs.Count(engine::LogType::Exception), 0);
}

TEST_F(ScreensTemplatesTest, ThePlayScreenFitsElevenColumnsAndSixteenRowsToTheScreen) {
  struct Row {
    engine::Vector2 screen;
    float cell;
  };
  for (Row r : {Row{{13.2f, 30}, 1.2f},                        // narrow: the width decides
                Row{{13.2f, 16}, 12 / (16 * 0.866f)},          // short: 16 rows in h - 4
                Row{{0, 0}, 12 / (16 * 0.866f)}}) {            // no screen: as it was
    PlayStandIn::FitBoard(r.screen);
    EXPECT_NEAR(Coordinate::sizeX, r.cell, 1e-5f);
    EXPECT_NEAR(Coordinate::sizeY, Coordinate::sizeX * 0.866f, 1e-6f);
  }
}

}  // namespace
