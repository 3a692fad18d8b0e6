#pragma once
// Deployment settings of the native bridge: the placeholder bundle id used off the device, the help
// site's address and the package of the game's phone plug-in.

#include <string>

namespace Hollyfen {

struct NativeSettings {
  std::string bundleIdentifier = "com.gleamwhirl.game";
  std::string helpSiteHost = "https://help.gleamwhirl.example";
  std::string pluginPackage = "com.gleamwhirl.plugin";
  // The plug-in's class whose static boolean "isRotationLock" tells the device's rotation lock.
  std::string rotationLockClass = "com.gleamwhirl.plugin.DisplaySettings";
};

}  // namespace Hollyfen
