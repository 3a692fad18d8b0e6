#pragma once
// The native bridge off the phone: fixed answers, the engine for URLs and quitting, and alerts shown
// through the alert presenter so every caller gets its answer.

#include "platform/native_ext.h"

namespace Hollyfen {

class DummyExt : public NativeExt {
 public:
  bool IsAndroid() const override { return false; }
  std::string PlatformName() const override { return "LinuxPlayer"; }

  bool IsMusicPlaying() override { return false; }
  // The region of the user's locale; "KR" when the locale names none.
  std::string GetCurrentLocaleID() override;
  std::string GetBundleVersion() override { return "1.0"; }
  std::string GetBundleIdentifier() override;
  std::string AdvertiserIdentifier() override { return "empty"; }
  bool CanOpenURL(const std::string&) override { return true; }
  void OpenURL(const std::string&) override {}
  bool IsCloudAvailable() override { return false; }
  void ApplicationQuit() override;
  void SystemAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
                   const std::string& negativeButton, BoolCallback callback) override;
  void ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
                 BoolCallback callback) override;
  void ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
                 const std::string& negativeButton, BoolCallback callback) override;
  void ShowWebPage(const std::string& url) override;
  void ChoosePhotoAlbum(PictureCallback callback) override;
  bool HasCamera() override { return true; }
  void ShowShare(const std::string&, const std::string&, const NativePicture*, BoolCallback) override {}
  void TakePhoto(int, int, const std::string&, PathCallback) override {}
  void SelectAlbum(int, int, const std::string&, PathCallback) override {}
  void GrantPermission(const std::string&, IntCallback) override {}
  int HasPermission(const std::string&) override { return 0; }
  int GetUsedMemoryByMegabytes() override { return 0; }
  void InitWebReloadManager() override {}

  std::string VendorIdentifier() { return "empty"; }
  bool SaveUserDataToCloud(const std::string&) { return false; }
  bool LoadUserDataFromCloud() { return false; }
};

}  // namespace Hollyfen
