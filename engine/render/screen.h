#pragma once
// The display the game draws on: size in pixels, dots per inch and orientation. Headless runs and
// tests set it; the window front end keeps it in step with the window. Screens are authored for
// 640 x 960 pixels in portrait, the default.

namespace engine {

enum class ScreenOrientation { Unknown = 0, Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, AutoRotation = 5 };

class Screen {
 public:
  static constexpr int kDefaultWidth = 640;
  static constexpr int kDefaultHeight = 960;
  static constexpr float kDefaultDpi = 160;

  static int width();
  static int height();
  // Sizes below one pixel are raised to one, so nothing divides by zero.
  static void SetResolution(int width, int height);
  // 0 when the device does not say.
  static float dpi();
  static void SetDpi(float dpi);

  // The orientation the screen shows. Setting a fixed one shows it at once: a portrait orientation on
  // a landscape-shaped screen (or the reverse) swaps width and height, as a device does after turning.
  // Setting AutoRotation lets the screen follow the device to every orientation allowed below; while
  // it does, this reads the orientation shown, as on a phone.
  static ScreenOrientation orientation();
  static void SetOrientation(ScreenOrientation orientation);
  // What the game last set: a fixed orientation or AutoRotation.
  static ScreenOrientation requestedOrientation();
  // How the device is held. Under AutoRotation the screen turns to it when auto-rotation to it is
  // allowed; Unknown (a square window) changes nothing. The window front end reports its shape here.
  static ScreenOrientation deviceOrientation();
  static void SetDeviceOrientation(ScreenOrientation orientation);
  // The device orientation a screen of this shape stands for: landscape left when wider than high,
  // portrait when higher than wide (the turned twin when only that one may be shown), else Unknown.
  static ScreenOrientation OrientationOfShape(int width, int height);
  static bool autorotateToPortrait();
  static bool autorotateToPortraitUpsideDown();
  static bool autorotateToLandscapeLeft();
  static bool autorotateToLandscapeRight();
  static void SetAutorotateToPortrait(bool on);
  static void SetAutorotateToPortraitUpsideDown(bool on);
  static void SetAutorotateToLandscapeLeft(bool on);
  static void SetAutorotateToLandscapeRight(bool on);

  // Back to 640 x 960 portrait at the default dpi; run by Engine::Reset().
  static void Reset();
};

}  // namespace engine
