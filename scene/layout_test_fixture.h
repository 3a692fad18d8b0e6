#pragma once
// Test fixture for the layout components: a screen member with a handler and a toolkit camera under
// "cam", sized by the engine's screen, and a wallet that can hold "adfree". Logs are captured.

#include <gtest/gtest.h>

#include <any>
#include <memory>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/screen.h"
#include "engine/render/toolkit_camera.h"
#include "engine/test_support.h"
#include "platform/debugger.h"
#include "platform/platform.h"
#include "scene/handler_roles.h"
#include "sdk/device.h"

namespace layout_testing {

class LayoutScreenHandler : public engine::Component, public IGameScene {
 public:
  LayoutScreenHandler() { RegisterHandlerMessages(this); }
  void DoDataExchange() override {}
  void OnEnterScene(const std::any&) override {}
  void OnLeaveScene() override {}
};

class LayoutTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    logs = std::make_unique<engine::LogCapture>();
    sdk::Device::SetRegionCode(std::string());  // outside the consent area: assertions are written
    Hollyfen::Platform::SetCheckAndFixedFirebase(true);
  }
  void TearDown() override {
    logs.reset();
    EngineTest::TearDown();
  }
  // A fresh world and fixture inside one test, for tables whose rows each need one.
  void Restart() {
    TearDown();
    SetUp();
  }

  // A screen "PlayScene" of width x height pixels whose camera (tagged main) stands at y `cameraY`.
  engine::ToolkitCamera* MakeScreen(int width, int height, float cameraY = 0) {
    engine::Screen::SetResolution(width, height);
    screen = engine::GameObject::Create("PlayScene");
    screen->AddComponent<LayoutScreenHandler>();
    engine::GameObject* cam = engine::GameObject::Create("cam", screen);
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, cameraY, -10});
    return cam->AddComponent<engine::ToolkitCamera>();
  }

  // A bar under the screen at (1, 2, 3) whose component T (set up by `setUp`) is enabled when the bar
  // is activated.
  template <class T, class SetUp>
  T* MakeBar(const char* name, SetUp setUp) {
    engine::GameObject* bar = engine::GameObject::Create(name, screen);
    bar->transform().SetPosition({1, 2, 3});
    bar->SetActive(false);
    T* t = bar->AddComponent<T>();
    setUp(*t);
    bar->SetActive(true);
    return t;
  }

  std::unique_ptr<engine::LogCapture> logs;
  engine::GameObject* screen = nullptr;
};

}  // namespace layout_testing
