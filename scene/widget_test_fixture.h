#pragma once
// Test fixture for the input and widget components: a 640 x 960 screen under a main camera 20 units
// tall at (0, 0, -10) (48 pixels a unit, the origin at the centre), the widget templates registered,
// assertions written, and the pointer driven through the engine's input queue a frame at a time.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/test_support.h"
#include "platform/platform.h"
#include "scene/widget_templates.h"
#include "sdk/device.h"

namespace widget_testing {

using Journal = std::vector<std::string>;

class WidgetTest : public engine::testing::EngineTest {
 protected:
  static constexpr float kPixelsPerUnit = 48;

  void SetUp() override {
    EngineTest::SetUp();
    log = std::make_unique<engine::LogCapture>();
    sdk::Device::SetRegionCode(std::string());  // outside the consent area: assertions are written
    Hollyfen::Platform::SetCheckAndFixedFirebase(true);
    engine::Screen::SetResolution(640, 960);
    RegisterWidgetTemplates();
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform().SetPosition({0, 0, -10});
    camera = go->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(10);
  }
  void TearDown() override {
    log.reset();
    journal.clear();
    EngineTest::TearDown();
  }
  // A fresh world and fixture inside one test, for tables whose rows each need one.
  void Restart() {
    TearDown();
    SetUp();
  }

  // Screen pixels of a world point in front of the main camera.
  static engine::Vector2 Px(float x, float y) { return {320 + x * kPixelsPerUnit, 480 + y * kPixelsPerUnit}; }
  // One frame each: the finger goes down, moves, lifts.
  void Down(float x, float y) {
    engine::Input::PushMouseButton(0, true, Px(x, y));
    Step();
  }
  void Move(float x, float y) {
    engine::Input::PushMouseMove(Px(x, y));
    Step();
  }
  void Up(float x, float y) {
    engine::Input::PushMouseButton(0, false, Px(x, y));
    Step();
  }
  // Frames of kDt until `seconds` have passed.
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kDt + 0.5f)); }

  std::unique_ptr<engine::LogCapture> log;
  engine::Camera* camera = nullptr;
  Journal journal;
};

}  // namespace widget_testing
