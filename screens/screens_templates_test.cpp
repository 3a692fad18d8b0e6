// The screens layer's content: the two first screens and the popups are members the screen manager can
// use, and the level ball can be pooled.
#include "screens/screens_templates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/test_support.h"
#include "platform/hf_pool.h"
#include "scene/director.h"
#include "scene/play_engine_scene.h"
#include "scene/scene.h"
#include "scene/widget_templates.h"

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
                                           "ClearPopup"};
  EXPECT_EQ(PlayEngineScene::Members(PlayEngineScene::Role::Popup), popups);
  std::vector<float> places;
  for (const std::string& name : popups) {
    SCOPED_TRACE(name);
    engine::GameObject* popup = engine::GameObject::Instantiate(name);
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(Scene::GetHandler(popup), nullptr);
    EXPECT_NE(popup->FindChild("cam")->GetComponent<engine::Camera>(), nullptr);
    EXPECT_NE(popup->FindChild("curtain")->GetComponent<engine::BoxCollider>(), nullptr);
    places.push_back(popup->transform().position().x);
  }
  // Far from the screens at the origin and from one another: no camera sees another member.
  for (size_t i = 0; i < places.size(); ++i) {
    EXPECT_GE(places[i], 100);
    for (size_t j = 0; j < i; ++j) EXPECT_GE(std::abs(places[i] - places[j]), 100);
  }
}

TEST_F(ScreensTemplatesTest, TheLevelBallIsPooled) {
  engine::LogCapture logs;
  RegisterScreensTemplates();
  Hollyfen::HFPool::WarmUpItem(Director::levelTemplate, 5);
  EXPECT_EQ(Hollyfen::HFPool::Instance().PoolSize(Director::levelTemplate), 5u);
  EXPECT_EQ(logs.Count(engine::LogType::Exception) + logs.Count(engine::LogType::Error), 0);
}

}  // namespace
