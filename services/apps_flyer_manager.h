#pragma once
// The attribution shell on the module object. Outside the EU, or once the player there has agreed, it
// sets up the object that would hear the attribution service's conversion messages and takes its
// Context slot; otherwise it holds back. The attribution service itself is never started in this game
// (its app key and app id settings stay unused), so no message arrives and the campaign stays "none".

#include <string>

#include "engine/component.h"

class AppsFlyerManager : public engine::Component {
 public:
  static constexpr const char* kCallbacksName = "AppsFlyerTrackerCallbacks";

  // "none", "organic" or the campaign the conversion data named; nothing reads it.
  static inline std::string CampaignName = "none";

  void Awake() override;
  void Initialize();
  bool isInitialized() const { return _isInitialized; }

  static void ResetForTests();

 private:
  bool _isInitialized = false;
};
