#pragma once
// Hears the attribution service's messages on its own object, which outlives engine scene loads:
// "didReceiveConversionData" with the conversion data (a JSON object as text) sets the campaign name,
// "didReceiveConversionDataWithError" only logs. The text comes from outside, so text that is not a
// JSON object, or one without a campaign, changes nothing and says so.

#include <string>

#include "engine/component.h"

class AppsFlyerTrackerCallbacks : public engine::Component {
 public:
  AppsFlyerTrackerCallbacks();
  void Awake() override;

  void didReceiveConversionData(const std::string& conversionData);
  void didReceiveConversionDataWithError(const std::string& error);
};
