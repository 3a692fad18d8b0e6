#pragma once
// The registry of the platform's service components (a service locator): one slot each, filled by the
// component itself when it wakes, read by everyone else. A slot reads none until then, and again once
// its component is gone.

#include "engine/ref.h"

// Services of the ads, analytics and attribution layer that register here.
class VantlogHelper;
class AdManager;
class AppsFlyerManager;

namespace Hollyfen {

class PlatformContext;
class CoinwardenContext;

struct Context {
  static inline engine::Ref<PlatformContext> HFPlatform;
  static inline engine::Ref<CoinwardenContext> Coinwarden;
  // Kept for the layout of the registry; nothing fills it.
  static inline engine::Ref<::VantlogHelper> Vantlog;
  static inline engine::Ref<::AdManager> AdManager;
  static inline engine::Ref<::AppsFlyerManager> AppsFlyerHelper;
};

}  // namespace Hollyfen
