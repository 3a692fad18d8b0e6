#pragma once
// The native bridge as it behaves on the phone, simulated here so device behaviour can be tested: the
// phone's fixed answers, one pending callback per native event, the plug-in listener whose callbacks
// (from the plug-in's thread) are handed to the main thread, and the quit sequence that ends the process.

#include <deque>
#include <memory>
#include <string>
#include <utility>

#include "platform/native_ext.h"
#include "platform/native_interface_manager.h"

namespace Hollyfen {

class MemoryReporter;

class AndroidExt : public NativeExt {
 public:
  AndroidExt();
  ~AndroidExt() override;
  AndroidExt(const AndroidExt&) = delete;
  AndroidExt& operator=(const AndroidExt&) = delete;
  // The live one, if any (main thread).
  static AndroidExt* Current();

  bool IsAndroid() const override { return true; }
  std::string PlatformName() const override { return "Android"; }

  bool IsMusicPlaying() override { return false; }
  // The region of the user's locale; "EN" when the locale names none.
  std::string GetCurrentLocaleID() override;
  std::string GetBundleVersion() override { return "1.0"; }
  std::string GetBundleIdentifier() override { return ""; }
  std::string AdvertiserIdentifier() override { return ""; }
  bool CanOpenURL(const std::string&) override { return false; }
  void OpenURL(const std::string&) override {}
  bool IsCloudAvailable() override { return false; }
  // Broadcasts the quit handler, flushes the store and ends the process 0.1 s later.
  void ApplicationQuit() override;
  void SystemAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
                   const std::string& negativeButton, BoolCallback callback) override;
  void ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
                 BoolCallback callback) override;
  void ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
                 const std::string& negativeButton, BoolCallback callback) override;
  void ShowWebPage(const std::string& url) override;
  void ChoosePhotoAlbum(PictureCallback callback) override;
  bool HasCamera() override { return false; }
  void ShowShare(const std::string&, const std::string&, const NativePicture*, BoolCallback) override {}
  void TakePhoto(int, int, const std::string&, PathCallback) override {}
  void SelectAlbum(int, int, const std::string&, PathCallback) override {}
  void GrantPermission(const std::string&, IntCallback) override {}
  int HasPermission(const std::string&) override { return 0; }
  int GetUsedMemoryByMegabytes() override { return 0; }
  void InitWebReloadManager() override {}
  // The plug-in class's static "isRotationLock" through the Java bridge; a failed call throws
  // NativeCallError.
  bool IsRotationLock() override;

  // The simulated device: its rotation-lock setting, and the error the Java call fails with (none
  // when empty).
  void SetRotationLock(bool locked) { rotationLock_ = locked; }
  void SetRotationLockError(std::string error) { rotationLockError_ = std::move(error); }

  bool SaveUserDataToCloud(const std::string&) { return false; }
  bool LoadUserDataFromCloud() { return false; }
  bool HasSystemFeature(const std::string&) { return false; }
  void MakePlusOneButton() {}
  void RemovePlusOneButton() {}
  void SetMediaVolume(float) {}
  float GetMediaVolume() { return 0; }
  bool HasImageSharePermission() { return false; }

  // Native events: the plug-in's answers, on the main thread.
  void alertButtonClickedEvent(const std::string& buttonText);
  void alertButtonCanceledEvent();
  void shareClosedEvent(bool cancelled);
  void takePhotoSucceededEvent(const std::string& path);
  void takePhotoCanceledEvent();
  void selectAlbumSucceededEvent(const std::string& path);
  void selectAlbumCanceledEvent();
  void OnPermissionGranted(int result);

  // What the plug-in holds to call back.
  NativeInterfaceManager& PluginListener() { return listener_; }
  // The application object's listener registration.
  void SetListener(MemoryReporter* reporter) { memoryListener_ = reporter; }
  MemoryReporter* memoryListener() const { return memoryListener_; }
  bool HasPendingAlert() const { return static_cast<bool>(alertCallback_); }
  int QueuedAlerts() const { return static_cast<int>(queuedAlerts_.size()); }

 private:
  struct QueuedAlert {
    std::string title, message, positiveButton, negativeButton;
    BoolCallback callback;
  };
  void TwoButtonAlert(QueuedAlert alert);
  void ShowNextQueuedAlert();

  BoolCallback alertCallback_;
  std::string positiveButton_;
  BoolCallback showShareCallback_;
  PathCallback takePhotoCallback_;
  PathCallback selectAlbumCallback_;
  IntCallback permissionGrantedCallback_;
  std::deque<QueuedAlert> queuedAlerts_;
  NativeInterfaceManager listener_;
  MemoryReporter* memoryListener_ = nullptr;
  int alertSerial_ = 0;
  bool rotationLock_ = false;
  std::string rotationLockError_;
};

}  // namespace Hollyfen
