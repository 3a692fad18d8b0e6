// The screens layer's content: the two first screens and the popups are members the screen manager can
// use, and the level ball can be pooled.
#include "screens/screens_templates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/test_support.h"
#include "platform/hf_pool.h"
#include "scene/director.h"
#include "scene/play_engine_scene.h"
#include "scene/popup_animation.h"
#include "scene/scene.h"
#include "scene/widget_templates.h"

namespace {

// Adds nothing to the engine's fixture; it gives these tests a suite name of their own.
class ScreensTemplatesTest : public engine::testing::EngineTest {};

TEST_F(ScreensTemplatesTest, TheFirstScreensAreMembersWithAHandlerACameraAndACurtain) {
  RegisterScreensTemplates();
  // The whole list is compared, order included, so a further screen or a changed order of
  // registration fails here. The popup tests search the member list instead and let it grow.
  EXPECT_EQ(PlayEngineScene::Members(PlayEngineScene::Role::Screen),
            (std::vector<std::string>{"LevelScene", "PlayScene"}));
  for (const char* name : {"PlayScene", "LevelScene"}) {
    SCOPED_TRACE(name);
    engine::GameObject* screen = engine::GameObject::Instantiate(name);
    // Stops the test before the lines below use a null screen.
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(Scene::GetHandler(screen), nullptr);
    EXPECT_NE(screen->FindChild("cam")->GetComponent<engine::Camera>(), nullptr);
    EXPECT_NE(screen->FindChild("curtain")->GetComponent<engine::BoxCollider>(), nullptr);
  }
}

// Checks ten popups for membership, handler, camera and curtain, then compares where their
// templates put them.
TEST_F(ScreensTemplatesTest, ThePopupsAreMembersEachAtAPlaceOfItsOwn) {
  RegisterWidgetTemplates();
  RegisterScreensTemplates();
  const std::vector<std::string> popups = {"StorePopup",     "SpecialOfferPopup", "HolidayPackPopup", "WeekendSalePopup",
                                           "LuckySpinPopup", "DailyPopup",        "FreeCoinsPopup",   "ClearPopup",
                                           "TutorialPopup",  "SettingPopup"};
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
    // The popup was instantiated without a parent, so its world position is the one its template
    // chose.
    places.push_back(popup->transform().position());
  }
  // Far from the screens at the origin and from one another: no camera sees another member.
  for (size_t i = 0; i < places.size(); ++i) {
    EXPECT_GE(places[i].magnitude(), 100);
    // With j below i each pair is measured once and no popup is measured against itself: ten
    // popups give 45 distances.
    for (size_t j = 0; j < i; ++j) EXPECT_GE((places[i] - places[j]).magnitude(), 100);
  }
}

TEST_F(ScreensTemplatesTest, ThePlayPopupsAreMembersThatSlideInWithTheirHandlers) {
  // Capturing starts before the registrations, so an error or warning from registering counts as
  // much as one from instantiating.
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
    // The slide has to move the "content" child; the camera and the curtain are looked up beside
    // it as children of the popup's root, and a slide of the root would carry them along.
    EXPECT_EQ(slide->Target(), popup->FindChild("content"));
  }
  // Comparing with an empty list, not a count of zero, makes a failure print the messages
  // themselves.
  EXPECT_EQ(logs.Messages(engine::LogType::Error), std::vector<std::string>{});
  EXPECT_EQ(logs.Messages(engine::LogType::Warning), std::vector<std::string>{});
}

// Needs no widget templates: the screens layer's own registrations must be enough to build the
// ball.
TEST_F(ScreensTemplatesTest, TheLevelBallIsPooled) {
  engine::LogCapture logs;
  RegisterScreensTemplates();
  Hollyfen::HFPool::WarmUpItem(Director::levelTemplate, 5);
  // Five asked for and five held, so no copy failed to build or was left out of the pool.
  EXPECT_EQ(Hollyfen::HFPool::Instance().PoolSize(Director::levelTemplate), 5u);
  EXPECT_EQ(logs.Count(engine::LogType::Exception) + logs.Count(engine::LogType::Error), 0);
}

}  // namespace
