#pragma once
// What the device answers and does for the game, one implementation per kind of host: the phone
// (AndroidExt) or anything else (DummyExt). NativeInterface is the front everyone calls.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Hollyfen {

// A picture handed over by the photo album or passed to a share.
struct NativePicture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

// A call into the phone's plug-in that failed (on the phone, the Java side threw).
class NativeCallError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class NativeExt {
 public:
  using BoolCallback = std::function<void(bool)>;
  using PathCallback = std::function<void(const std::string& path)>;
  using PictureCallback = std::function<void(const NativePicture* picture)>;
  using IntCallback = std::function<void(int)>;

  virtual ~NativeExt() = default;

  virtual bool IsAndroid() const = 0;
  // The engine's name of the running platform ("Android", "LinuxPlayer").
  virtual std::string PlatformName() const = 0;

  virtual bool IsMusicPlaying() = 0;
  virtual std::string GetCurrentLocaleID() = 0;
  virtual std::string GetBundleVersion() = 0;
  virtual std::string GetBundleIdentifier() = 0;
  virtual std::string AdvertiserIdentifier() = 0;
  virtual bool CanOpenURL(const std::string& url) = 0;
  virtual void OpenURL(const std::string& url) = 0;
  virtual bool IsCloudAvailable() = 0;
  virtual void ApplicationQuit() = 0;
  virtual void SystemAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
                           const std::string& negativeButton, BoolCallback callback) = 0;
  virtual void ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
                         BoolCallback callback) = 0;
  virtual void ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
                         const std::string& negativeButton, BoolCallback callback) = 0;
  virtual void ShowWebPage(const std::string& url) = 0;
  virtual void ChoosePhotoAlbum(PictureCallback callback) = 0;
  virtual bool HasCamera() = 0;
  virtual void ShowShare(const std::string& title, const std::string& message, const NativePicture* picture,
                         BoolCallback callback) = 0;
  virtual void TakePhoto(int width, int height, const std::string& fileName, PathCallback callback) = 0;
  virtual void SelectAlbum(int width, int height, const std::string& fileName, PathCallback callback) = 0;
  virtual void GrantPermission(const std::string& permission, IntCallback callback) = 0;
  virtual int HasPermission(const std::string& permission) = 0;
  virtual int GetUsedMemoryByMegabytes() = 0;
  virtual void InitWebReloadManager() = 0;
  // Whether the device's rotation lock is on; a host without one answers false. May throw
  // NativeCallError.
  virtual bool IsRotationLock() { return false; }
};

}  // namespace Hollyfen
