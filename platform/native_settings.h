#pragma once
// Deployment settings of the native bridge: the placeholder bundle id used off the device, the help
// site's and the app store's addresses and the package of the game's phone plug-in.

#include <string>

namespace Hollyfen {

struct NativeSettings {
  std::string bundleIdentifier = "com.gleamwhirl.game";
  std::string helpSiteHost = "https://help.gleamwhirl.example";
  // The app store whose details page the rate and feedback buttons open.
  std::string storeHost = "https://store.gleamwhirl.example";
  std::string pluginPackage = "com.gleamwhirl.plugin";
  // The plug-in's class whose static boolean "isRotationLock" tells the device's rotation lock.
  std::string rotationLockClass = "com.gleamwhirl.plugin.DisplaySettings";
};

}  // namespace Hollyfen
