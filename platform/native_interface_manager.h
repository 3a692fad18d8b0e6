#pragma once
// The listener the phone plug-in calls back on, from its own thread. Each method only calls the field
// of the same event, and whoever sets the fields hands the work to the main thread.

#include <functional>
#include <string>

namespace Hollyfen {

class NativeInterfaceManager {
 public:
  std::function<void(const std::string& buttonText)> onAlertButtonClicked;
  std::function<void()> onAlertButtonCanceled;
  std::function<void(bool wasCancelled)> onShareClosed;
  std::function<void(const std::string& path)> onTakePhotoSucceeded;
  std::function<void()> onTakePhotoCanceled;
  std::function<void(const std::string& path)> onSelectAlbumSucceeded;
  std::function<void()> onSelectAlbumCanceled;
  std::function<void(int result)> onPermissionGranted;

  void alertButtonClicked(const std::string& buttonText) {
    if (onAlertButtonClicked) onAlertButtonClicked(buttonText);
  }
  void alertButtonCanceled() {
    if (onAlertButtonCanceled) onAlertButtonCanceled();
  }
  void showShareClosed(bool wasCancelled) {
    if (onShareClosed) onShareClosed(wasCancelled);
  }
  void takePhotoCanceled() {
    if (onTakePhotoCanceled) onTakePhotoCanceled();
  }
  void takePhotoSucceeded(const std::string& path) {
    if (onTakePhotoSucceeded) onTakePhotoSucceeded(path);
  }
  void selectAlbumCanceled() {
    if (onSelectAlbumCanceled) onSelectAlbumCanceled();
  }
  void selectAlbumSucceeded(const std::string& path) {
    if (onSelectAlbumSucceeded) onSelectAlbumSucceeded(path);
  }
  void OnPermissionGranted(int result) {
    if (onPermissionGranted) onPermissionGranted(result);
  }
};

}  // namespace Hollyfen
