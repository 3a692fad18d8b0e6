#pragma once
// Follows the orientation the screen shows (portrait or landscape left for layout), honours the
// device's rotation lock, switches the main toolkit camera's native resolution between 640 x 960 and
// 960 x 640, and announces each completed change: to `onChange` and, by "OnOrientationChanged", to
// the current screen, the stacked popups and the active overlays. Its state is static; one observer
// in the game drives it.

#include "engine/component.h"
#include "engine/render/screen.h"
#include "engine/routine.h"
#include "platform/callback_list.h"

class OrientationObserver : public engine::Component {
 public:
  static constexpr const char* kOrientationChangedMessage = "OnOrientationChanged";

  // Raised with the new orientation once a change has completed.
  static inline Hollyfen::CallbackList<engine::ScreenOrientation> onChange;

  static engine::ScreenOrientation Orientation();
  static bool AndroidLock();
  // True while the rotation lock is on, otherwise what the screen shows.
  static bool IsPortrate();
  // Allows auto-rotation to all four orientations exactly when not locked, and lets the screen turn
  // when unlocking; an unlock is ignored while the device's lock holds.
  static void OrientationLock(bool isLock);
  // The main camera's toolkit camera (or the one it takes its settings from) gets the native
  // resolution of the orientation.
  static void UpdateCamResolution(engine::ScreenOrientation ori);

  void Awake() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;

  // Lays out for `ori` now and announces it once the screen's shape matches.
  void setOrientation(engine::ScreenOrientation ori);
  // Asks the device for its rotation lock and follows a change; a failed ask is logged and changes
  // nothing.
  void UpdateAndroidScreenLock();

  static void ResetForTests();

 private:
  engine::Routine CoChangeOrientation(engine::ScreenOrientation ori);
};
