#include "scene/orientation_observer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/screen.h"
#include "engine/render/toolkit_camera.h"
#include "platform/android_ext.h"
#include "platform/native_interface.h"
#include "scene/scene_test_fixture.h"

namespace {

using engine::GameObject;
using engine::Screen;
using engine::ScreenOrientation;
using engine::Vector2;
using Hollyfen::AndroidExt;
using scene_testing::Journal;
using scene_testing::Only;

std::string Number(ScreenOrientation o) { return std::to_string(static_cast<int>(o)); }

// The fixture's screens, popups and overlay, a main toolkit camera, and a game that may turn with the
// device, held upright. Announcements go to the journal as "onChange(3)" and "A:OnOrientationChanged(3)".
class OrientationObserverTest : public scene_testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    mainCam = cam->AddComponent<engine::ToolkitCamera>();
    Screen::SetOrientation(ScreenOrientation::AutoRotation);
    for (auto& [name, handler] : handlers)
      handler->RegisterMessage(OrientationObserver::kOrientationChangedMessage, [this, name = name](const std::any& p) {
        journal.push_back(name + ":OnOrientationChanged(" + Number(std::any_cast<ScreenOrientation>(p)) + ")");
      });
    OrientationObserver::onChange.Add([this](ScreenOrientation o) { journal.push_back("onChange(" + Number(o) + ")"); });
  }

  // The phone's bridge, whose rotation lock the test sets.
  AndroidExt& Phone() {
    auto phone = std::make_unique<AndroidExt>();
    AndroidExt& ref = *phone;
    Hollyfen::NativeInterface::SetImplementation(std::move(phone));
    return ref;
  }
  static OrientationObserver* Observe() { return GameObject::Create("Observer")->AddComponent<OrientationObserver>(); }
  static bool AllAutoRotation(bool on) {
    return Screen::autorotateToPortrait() == on && Screen::autorotateToPortraitUpsideDown() == on &&
           Screen::autorotateToLandscapeLeft() == on && Screen::autorotateToLandscapeRight() == on;
  }
  Journal Announcements() const { return Only(journal, {"[frame", "OnOrientationChanged", "onChange"}); }

  engine::ToolkitCamera* mainCam = nullptr;
};

// The camera switches at once; the announcement waits until the screen has the new shape and then
// goes to the listeners, the current screen, the stacked popups and the active overlays, in that order.
TEST_F(OrientationObserverTest, AChangeIsAnnouncedOnlyAfterTheScreenHasTurnedToo) {
  EnterFirst("A");
  Scene::ShowOverlay("O");
  Scene::ShowPopup("P1");
  SettlePopups();
  Observe();
  EXPECT_EQ(OrientationObserver::Orientation(), ScreenOrientation::Portrait);
  journal.clear();

  Screen::SetDeviceOrientation(ScreenOrientation::LandscapeLeft);
  Screen::SetResolution(640, 960);  // the phone reports the turn before its screen has the new shape
  StepLogged(2);
  EXPECT_EQ(OrientationObserver::Orientation(), ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(mainCam->nativeResolution(), Vector2(960, 640));
  Screen::SetResolution(960, 640);
  StepLogged(3);
  EXPECT_EQ(Announcements(), (Journal{"[frame 1]", "[frame 2]", "[frame 3]", "[frame 4]", "onChange(3)",
                                      "A:OnOrientationChanged(3)", "P1:OnOrientationChanged(3)",
                                      "O:OnOrientationChanged(3)", "[frame 5]"}));

  journal.clear();
  Screen::SetDeviceOrientation(ScreenOrientation::Portrait);  // back, shape and all at once
  StepLogged(2);
  EXPECT_EQ(mainCam->nativeResolution(), Vector2(640, 960));
  EXPECT_EQ(Announcements(), (Journal{"[frame 6]", "[frame 7]", "onChange(1)", "A:OnOrientationChanged(1)",
                                      "P1:OnOrientationChanged(1)", "O:OnOrientationChanged(1)"}));
}

// With the lock on the game stands upright and nothing may turn it; unlocking lets every orientation
// in again, and the screen follows the device as it is held.
TEST_F(OrientationObserverTest, TheRotationLockForcesPortraitAndUnlockingAllowsEveryOrientation) {
  AndroidExt& phone = Phone();
  phone.SetRotationLock(true);
  Screen::SetDeviceOrientation(ScreenOrientation::LandscapeLeft);
  ASSERT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
  Observe();
  EXPECT_TRUE(OrientationObserver::AndroidLock());
  EXPECT_TRUE(AllAutoRotation(false));
  EXPECT_EQ(Screen::requestedOrientation(), ScreenOrientation::Portrait);
  EXPECT_EQ(Screen::width(), 640);
  EXPECT_EQ(OrientationObserver::Orientation(), ScreenOrientation::Portrait);
  EXPECT_EQ(mainCam->nativeResolution(), Vector2(640, 960));
  OrientationObserver::OrientationLock(false);  // ignored while the device holds the lock
  EXPECT_TRUE(AllAutoRotation(false));
  StepLogged(3);
  EXPECT_EQ(Only(journal, {"onChange"}), Journal{"onChange(1)"});

  journal.clear();
  phone.SetRotationLock(false);
  engine::Engine::Get().SetApplicationFocus(false);
  EXPECT_FALSE(OrientationObserver::AndroidLock());
  EXPECT_TRUE(AllAutoRotation(true));
  EXPECT_EQ(Screen::requestedOrientation(), ScreenOrientation::AutoRotation);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);  // the device is still held sideways
  StepLogged(3);
  EXPECT_EQ(Only(journal, {"onChange"}), Journal{"onChange(3)"});
  EXPECT_EQ(mainCam->nativeResolution(), Vector2(960, 640));
}

// The bridge call failing (the plug-in class missing, say) is logged; the lock known stays as it was.
TEST_F(OrientationObserverTest, AFailingBridgeCallIsLoggedAndKeepsTheLockState) {
  AndroidExt& phone = Phone();
  phone.SetRotationLock(true);
  phone.SetRotationLockError("java.lang.ClassNotFoundException");
  Observe();
  EXPECT_FALSE(OrientationObserver::AndroidLock());
  EXPECT_TRUE(AllAutoRotation(true));

  phone.SetRotationLockError("");
  engine::Engine::Get().SetApplicationFocus(false);
  ASSERT_TRUE(OrientationObserver::AndroidLock());
  phone.SetRotationLock(false);
  phone.SetRotationLockError("java.lang.SecurityException");
  engine::Engine::Get().SetApplicationFocus(true);
  EXPECT_TRUE(OrientationObserver::AndroidLock());
  EXPECT_TRUE(AllAutoRotation(false));
  const std::string failure = "error:OrientationObserver.UpdateAndroidScreenLock : com.gleamwhirl.plugin.DisplaySettings.isRotationLock: ";
  EXPECT_EQ(Only(journal, {"UpdateAndroidScreenLock"}),
            (Journal{failure + "java.lang.ClassNotFoundException", failure + "java.lang.SecurityException"}));
}

TEST_F(OrientationObserverTest, TheResolutionGoesToTheCameraWhoseSettingsApplyAndNeedsAMainCamera) {
  auto* settings = GameObject::Create("settings")->AddComponent<engine::ToolkitCamera>();
  mainCam->SetInheritSettings(settings);
  OrientationObserver::UpdateCamResolution(ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(settings->nativeResolution(), Vector2(960, 640));
  EXPECT_EQ(mainCam->nativeResolution(), Vector2(640, 960));
  OrientationObserver::UpdateCamResolution(ScreenOrientation::LandscapeRight);  // not one the layout uses
  EXPECT_EQ(settings->nativeResolution(), Vector2(960, 640));

  mainCam->gameObject()->SetActive(false);
  journal.clear();
  OrientationObserver::UpdateCamResolution(ScreenOrientation::Portrait);
  EXPECT_EQ(Only(journal, {"assert:"}), Journal{"assert:OrientationObserver.UpdateCamResolution_:_no_main_camera"});
}

}  // namespace
