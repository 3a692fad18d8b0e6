// The continue popup: the coin continue (enough coins, too few, a tap the screen manager would refuse),
// the video continue offered only on the first continue with a video to play, its three outcomes, and
// declining.
#include "screens/continue_popup_handler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/player_prefs.h"
#include "sdk/ads_stand_in.h"
#include "screens/popup_test_fixture.h"

namespace popup_testing {
namespace {

using Strings = std::vector<std::string>;

class ContinuePopupTest : public PopupTest {};

TEST_F(ContinuePopupTest, TheCoinContinueSpendsOnlyWithEnoughCoinsAndOnlyWhenThePopupCloses) {
  struct Row {
    const char* what;
    int coins;
    bool settle;     // the show animation has ended before the tap
    bool storeOver;  // the store is open over the popup when the buy button gets the tap
    Strings heard;
    int coinsAfter;
  };
  const Row rows[] = {
      {"149 coins", 149, true, false, {"StorePopup:OnEnterPopup(StorePopup)"}, 149},
      {"150 coins", 150, true, false, {"cb:ContinuePopup(ADDFIVEMOVE)"}, 0},
      {"500 coins", 500, true, false, {"cb:ContinuePopup(ADDFIVEMOVE)"}, 350},
      {"a tap during the show animation", 150, false, false, {}, 150},
      {"a tap while the store covers it", 150, true, true, {"StorePopup:OnEnterPopup(StorePopup)"}, 150},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Restart();
    SetCoins(row.coins);
    engine::PlayerPrefs::Save();
    Open("ContinuePopup", 0, row.settle);
    if (row.storeOver) Tap("ContinuePopup", "btnStore");
    Tap("ContinuePopup", "btnOK");
    Settle();
    EXPECT_EQ(Heard({"cb:", "StorePopup:OnEnterPopup"}), row.heard);
    EXPECT_EQ(Coins(), row.coinsAfter);
    EXPECT_EQ(Scene::IsPopupOpen("ContinuePopup"), row.coinsAfter == row.coins);
    // Every spend is saved at once.
    EXPECT_FALSE(engine::PlayerPrefs::HasUnsavedChanges());
  }
}

TEST_F(ContinuePopupTest, TheVideoContinueIsOfferedOnlyOnTheFirstContinueWithAVideoToPlay) {
  struct Row {
    const char* what;
    int tryCount;
    bool network;
    bool offered;
    Strings events;
  };
  const Row rows[] = {
      {"first continue", 0, true, true, {"RewardAds(ContinuePopup, Show)"}},
      {"first continue without network", 0, false, false, {"RewardAds(ContinuePopup, Hide)"}},
      {"second continue", 1, true, false, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Restart();
    sdk::Reachability::SetReachable(row.network);
    Open("ContinuePopup", row.tryCount);
    EXPECT_EQ(Shown("ContinuePopup", "watchAndPlay"), row.offered);
    EXPECT_TRUE(Shown("ContinuePopup", "btnOK"));
    EXPECT_EQ(Events(), row.events);
    EXPECT_EQ(Sounds(), Strings{"popup_outofmoves"});
  }
}

// A watched video continues (five moves, no coins); one closed early leaves the popup for another
// choice; without network the alert explains it. The input is locked only while a video plays.
TEST_F(ContinuePopupTest, TheVideoContinuePaysOnlyAWatchedVideo) {
  struct Row {
    const char* what;
    bool network, watched;
    Strings heard;
    Strings events;
  };
  const Row rows[] = {
      {"watched", true, true, {"cb:ContinuePopup(ADDTHREEMOVE)"}, {"Show", "Impression", "Receive"}},
      {"closed early", true, false, {}, {"Show", "Impression", "Cancel"}},
      {"no network", false, false, {"AlertPopup:OnEnterPopup(AlertPopup)"}, {"Show", "Fail"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Restart();
    SetCoins(1000);
    Open("ContinuePopup", 0);
    sdk::Reachability::SetReachable(row.network);
    Tap("ContinuePopup", "watchAndPlay");
    EXPECT_EQ(Scene::IsLocked(), row.network);
    if (row.network) {
      Frame();
      ASSERT_TRUE(sdk::AdsStandIn::ShownAd());
      sdk::AdsStandIn::FinishShownAd(row.watched);
      Frame();
    }
    Settle();
    EXPECT_FALSE(Scene::IsLocked());
    EXPECT_EQ(Heard({"cb:", "AlertPopup:OnEnterPopup"}), row.heard);
    Strings expected;
    for (const std::string& state : row.events) expected.push_back("RewardAds(ContinuePopup, " + state + ")");
    EXPECT_EQ(Events(), expected);
    EXPECT_EQ(Scene::IsPopupOpen("ContinuePopup"), !row.watched);
    EXPECT_EQ(Coins(), 1000);
  }
}

TEST_F(ContinuePopupTest, NoAndTheBackKeyDecline) {
  struct Row {
    const char* what;
    std::function<void()> act;
    Strings sounds;
  };
  const Row rows[] = {
      {"no", [] { Tap("ContinuePopup", "btnNo"); }, {"popup_outofmoves", "common_button", "popup_out"}},
      {"back key", [] { BackKey(); }, {"popup_outofmoves", "popup_out"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Restart();
    Open("ContinuePopup", 0);
    row.act();
    Settle();
    EXPECT_EQ(Heard({"cb:"}), Strings{"cb:ContinuePopup(STOP)"});
    EXPECT_EQ(Sounds(), row.sounds);
  }
}

}  // namespace
}  // namespace popup_testing
