#pragma once
// The stand-in ads network's start-up: options, the request configuration and the initialisation,
// which completes on the callback thread.

#include <functional>

#include "sdk/ad_types.h"

namespace sdk {

class MobileAds {
 public:
  static void SetiOSAppPauseOnBackground(bool pause);
  static void SetRequestConfiguration(const RequestConfiguration& configuration);
  static RequestConfiguration requestConfiguration();
  static void Initialize(std::function<void()> onComplete);
};

}  // namespace sdk
