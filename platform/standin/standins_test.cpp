#include "platform/standin/ad_manager.h"

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/log.h"
#include "platform/coinwarden_catalogue.h"
#include "platform/platform.h"
#include "platform/platform_test_fixture.h"
#include "platform/wallet.h"

namespace {

using engine::LogCapture;
using engine::LogType;

class StandInTest : public Hollyfen::testing::PlatformTest {};

// With no ads network attached nothing is ever shown, and a failed show says so.
TEST_F(StandInTest, TheAdGateNeverShowsAndAnswersEveryCallerAtOnce) {
  std::vector<bool> closed;
  EXPECT_FALSE(AdManager::IsPossibleToShowInterstitial("ClearPopup", true));
  AdManager::ShowInterstitial("ClearPopup", false, [&](bool shown) { closed.push_back(shown); });
  AdManager::SkipInterstitial(300);
  EXPECT_EQ(closed, std::vector<bool>{false});
  EXPECT_EQ(AdManager::GetBannerHeightInPixel(), 0);
  EXPECT_EQ(AdManager::Calls(), (std::vector<std::string>{"IsPossibleToShowInterstitial ClearPopup IN",
                                                          "ShowInterstitial ClearPopup OUT", "SkipInterstitial 300"}));
}

// The banner is as high as the driver last said, in whole pixels, and none at all once ads are bought off.
TEST_F(StandInTest, TheBannerHeightIsTheRecordedOneUntilTheWalletHoldsAdfree) {
  LogCapture quiet;
  AdManager::SetBannerHeightInPixel(-5);
  EXPECT_EQ(AdManager::GetBannerHeightInPixel(), 0);
  AdManager::SetBannerHeightInPixel(100.9f);
  EXPECT_EQ(AdManager::GetBannerHeightInPixel(), 100);  // no wallet yet: nothing holds "adfree"
  Hollyfen::CoinwardenCatalogue::AddTo(*engine::GameObject::Create("Module"));
  EXPECT_EQ(AdManager::GetBannerHeightInPixel(), 100);
  Hollyfen::Wallet::Gain("adfree", 1);
  EXPECT_EQ(AdManager::GetBannerHeightInPixel(), 0);
  EXPECT_EQ(quiet.Count(LogType::Error), 0);
}

}  // namespace
