#pragma once
// The one static front through which the game asks the device about itself and asks it to do things.
// Off the device it runs DummyExt; AndroidExt stands for the phone. Actions record a recover point first.

#include <memory>
#include <string>

#include "platform/native_ext.h"
#include "platform/native_settings.h"
#include "sdk/device.h"

namespace Hollyfen {

class NativeInterface {
 public:
  // Picks the implementation for this host (DummyExt unless one was set). Uses nothing else of the
  // platform, so the logging and consent set-up may call it first.
  static void Init();
  static void SetImplementation(std::unique_ptr<NativeExt> implementation);
  static NativeExt& Implementation();
  static const NativeSettings& Settings();
  static void SetSettings(NativeSettings settings);

  static bool IsMusicPlaying();
  static std::string GetCurrentLocaleID();
  static std::string GetBundleVersion();
  static std::string GetBundleIdentifier();
  // The implementation's id, with "empty" replaced by the installation id.
  static std::string AdvertiserIdentifier();
  // The advertiser id as first obtained, kept under "DeviceUniqueId".
  static std::string StaticAdvertiserIdentifier();
  static bool CanOpenURL(const std::string& url);
  static void OpenURL(const std::string& url);
  static bool IsCloudAvailable();
  static void ApplicationQuit();
  static void SystemAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
                          const std::string& negativeButton, NativeExt::BoolCallback callback);
  static void ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
                        NativeExt::BoolCallback callback);
  static void ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
                        const std::string& negativeButton, NativeExt::BoolCallback callback);
  static void ShowWebPage(const std::string& url);
  static void ChoosePhotoAlbum(NativeExt::PictureCallback callback);
  static bool HasCamera();
  static void ShowShare(const std::string& title, const std::string& message);
  static void ShowShare(const std::string& title, const std::string& message, NativeExt::BoolCallback callback);
  static void ShowShare(const std::string& title, const std::string& message, const NativePicture* picture,
                        NativeExt::BoolCallback callback);
  static void TakePhoto(int width, int height, const std::string& fileName, NativeExt::PathCallback callback);
  static void SelectAlbum(int width, int height, const std::string& fileName, NativeExt::PathCallback callback);
  static void GrantPermission(const std::string& permission, NativeExt::IntCallback callback);
  static int HasPermission(const std::string& permission);
  static int GetUsedMemoryByMegabytes();
  static void InitWebReloadManager();
  // The device's rotation lock; a failed bridge call throws NativeCallError to the caller.
  static bool IsRotationLock();

  static bool IsAndroid();
  static std::string PlatformName();
  // Filled on first use and kept for the run; zero off the phone.
  static sdk::DisplayMetrics DisplayMetrics();
  // A screen diagonal of at least 6 inches; never off the phone.
  static bool IsTablet();
  static float GetScreenDPI();

  static void ResetForTests();
};

}  // namespace Hollyfen
