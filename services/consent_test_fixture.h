#pragma once
// Test fixture for the consent popups: the platform fixture's store and clock, a 640 x 960 portrait
// screen, the widget and consent templates, the back key on, and debug lines written.

#include <gtest/gtest.h>

#include <string_view>

#include "engine/game_object.h"
#include "engine/render/screen.h"
#include "platform/debugger.h"
#include "platform/platform_test_fixture.h"
#include "scene/scene.h"
#include "scene/widget_templates.h"
#include "services/consent_templates.h"

namespace consent_testing {

class ConsentTest : public Hollyfen::testing::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    engine::Screen::SetResolution(640, 960);
    RegisterWidgetTemplates();
    RegisterHFGDPRTemplate();
    RegisterHFTermsTemplate();
    Scene::SetEnableAndroidEscapeEvent(true);
    Hollyfen::Debugger::SetEnableLocalLog(true);
  }
  void Restart() {
    TearDown();
    SetUp();
  }

  static bool Active(engine::GameObject* root, std::string_view path) {
    engine::GameObject* go = root ? root->FindChild(path) : nullptr;
    return go && go->activeSelf();
  }
};

}  // namespace consent_testing
