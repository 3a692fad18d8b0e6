// The more-bubbles popup: the moves bought with enough coins, the store with too few, a tap during the
// show animation spending nothing, and declining.
#include "screens/more_bubbles_popup_handler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/player_prefs.h"
#include "screens/popup_test_fixture.h"

namespace popup_testing {
namespace {

using Strings = std::vector<std::string>;

// Adds nothing to PopupTest beyond a suite name of its own.
class MoreBubblesPopupTest : public PopupTest {};

TEST_F(MoreBubblesPopupTest, TheMovesAreBoughtOnlyWithEnoughCoinsAndOnlyWhenThePopupCloses) {
  struct Row {
    const char* what;
    int coins;
    bool settle;
    Strings heard;
    int coinsAfter;
  };
  // The first two rows sit on either side of the price of 150; the third has enough coins but taps
  // too early.
  const Row rows[] = {
      {"149 coins", 149, true, {"StorePopup:OnEnterPopup(StorePopup)"}, 149},
      {"150 coins", 150, true, {"cb:MoreBubblesPopup(true)"}, 0},
      {"a tap during the show animation", 150, false, {}, 150},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Starts each row afresh, so that neither coins nor heard messages carry over from the row
    // before.
    Restart();
    SetCoins(row.coins);
    // Saves the coins set up here, so the unsaved-changes check at the end can fail only through
    // what the popup did.
    engine::PlayerPrefs::Save();
    // With settle false the show animation is still running when the tap arrives.
    Open("MoreBubblesPopup", {}, row.settle);
    Tap("MoreBubblesPopup", "btnItem");
    Settle();
    EXPECT_EQ(Heard({"cb:", "StorePopup:OnEnterPopup"}), row.heard);
    EXPECT_EQ(Coins(), row.coinsAfter);
    EXPECT_FALSE(engine::PlayerPrefs::HasUnsavedChanges());
  }
}

TEST_F(MoreBubblesPopupTest, CloseAndTheBackKeyDecline) {
  struct Row {
    const char* what;
    std::function<void()> act;
    Strings sounds;
  };
  // The back key closes without the button sound, the one difference between the two ways out.
  const Row rows[] = {
      {"close", [] { Tap("MoreBubblesPopup", "btnClose"); }, {"popup_in", "common_button", "popup_out"}},
      {"back key", [] { BackKey(); }, {"popup_in", "popup_out"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Restart();
    // Enough for the moves, so an unchanged 500 shows that declining spends nothing.
    SetCoins(500);
    Open("MoreBubblesPopup", {});
    row.act();
    Settle();
    EXPECT_EQ(Heard({"cb:"}), Strings{"cb:MoreBubblesPopup(false)"});
    EXPECT_EQ(Sounds(), row.sounds);
    EXPECT_EQ(Coins(), 500);
  }
}

}  // namespace
}  // namespace popup_testing
