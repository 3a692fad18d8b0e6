#pragma once
// Test fixture for the store and the offer popups: the booted main scene of PlaySceneTest with the demo
// store scripted by each test.

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "platform/vantlog_helper.h"
#include "platform/wallet.h"
#include "screens/play_scene_test_fixture.h"
#include "sdk/analytics_service.h"
#include "sdk/purchase_service.h"

namespace screens_testing {

class PurchaseTest : public PlaySceneTest {
 protected:
  using Script = sdk::PurchaseService::Script;

  void SetUp() override {
    PlaySceneTest::SetUp();
    ASSERT_TRUE(sdk::PurchaseService::IsReady());
  }

  // Opens the popup and lets its show finish; its close result lands in `results`.
  void Open(const std::string& popup) {
    ASSERT_TRUE(Scene::ShowPopup(popup, {}, [this, popup](const std::any& result) {
      const bool* b = std::any_cast<bool>(&result);
      results.push_back(popup + (b ? (*b ? " true" : " false") : " none"));
    }));
    for (int i = 0; i < 30 && Scene::IsPopupShowing(); ++i) Frames(1);
  }
  static int ActiveCoins(const std::string& popup) {
    int n = 0;
    for (int i = 0; i < 5; ++i)
      if (engine::GameObject* coin = Find(popup, "coin" + std::to_string(i)); coin && coin->activeSelf()) ++n;
    return n;
  }
  // "Buy_Coin[coin1,]" for each event logged.
  static std::vector<std::string> Events() {
    std::vector<std::string> out;
    for (const sdk::AnalyticsService::Event& e : sdk::AnalyticsService::Current().Events()) {
      std::string line = e.name + "[";
      for (size_t i = 0; i < e.parameters.size(); ++i) {
        const auto* text = std::get_if<std::string>(&e.parameters[i].value);
        line += (i > 0 ? "," : "") + (text ? *text : std::string("?"));
      }
      out.push_back(line + "]");
    }
    return out;
  }
  static int Coins() { return Hollyfen::Wallet::GetItemCount("coin"); }

  std::vector<std::string> results;
};

}  // namespace screens_testing
