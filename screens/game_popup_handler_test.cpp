// What the game's popups share: the store's free-coins follow-up and its thresholds, the coin count
// that follows the wallet only while its popup shows, and the Christmas decoration.
#include "screens/game_popup_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/date_time.h"
#include "screens/coin_count_label.h"
#include "screens/popup_test_fixture.h"

namespace popup_testing {
namespace {

using Strings = std::vector<std::string>;

class GamePopupTest : public PopupTest {};

TEST_F(GamePopupTest, TheStoreIsFollowedByTheFreeCoinsWhenItLeavesTooFewCoins) {
  struct Row {
    const char* popup;
    const char* button;
    int coinsBefore, coinsAfterStore;
    bool freeCoins;
  };
  const Row rows[] = {
      {"ContinuePopup", "btnStore", 500, 199, true},
      {"ContinuePopup", "btnStore", 500, 200, false},
      {"ContinuePopup", "btnOK", 100, 199, true},  // too few to buy: the store instead
      {"ContinuePopup", "btnOK", 100, 200, false},
      {"MoreBubblesPopup", "btnStore", 500, 180, true},
      {"MoreBubblesPopup", "btnStore", 500, 200, false},
      {"MoreBubblesPopup", "btnItem", 100, 149, true},  // after the buy button the price is the threshold
      {"MoreBubblesPopup", "btnItem", 100, 180, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.popup) + " " + row.button + " " + std::to_string(row.coinsAfterStore));
    Restart();
    SetCoins(row.coinsBefore);
    Open(row.popup, row.popup == std::string("ContinuePopup") ? std::any(1) : std::any());
    Tap(row.popup, row.button);
    ASSERT_TRUE(Scene::IsPopupOpen("StorePopup"));
    SetCoins(row.coinsAfterStore);
    CloseStandIn("StorePopup");
    EXPECT_EQ(Scene::IsPopupOpen("FreeCoinsPopup"), row.freeCoins);
    EXPECT_TRUE(Scene::IsPopupOpen(row.popup)) << "the offer stays behind the store";
    EXPECT_EQ(Coins(), row.coinsAfterStore);
  }
}

TEST_F(GamePopupTest, TheCoinCountFollowsTheWalletWhileThePopupShowsAndOnlyThen) {
  for (const char* popup : {"ContinuePopup", "MoreBubblesPopup"}) {
    SCOPED_TRACE(popup);
    Restart();
    const size_t listeners = Hollyfen::Wallet::itemChangedCallback.size();
    Open(popup, popup == std::string("ContinuePopup") ? std::any(0) : std::any());
    EXPECT_EQ(Text(popup, "coinCount"), "0");
    SetCoins(1250);
    EXPECT_EQ(Text(popup, "coinCount"), "1,250");
    SetCoins(1234567);
    EXPECT_EQ(Text(popup, "coinCount"), "1,234,567");
    BackKey();
    Settle();
    EXPECT_EQ(Hollyfen::Wallet::itemChangedCallback.size(), listeners);
    Hollyfen::Wallet::Gain("coin", 1);
    EXPECT_EQ(Text(popup, "coinCount"), "1,234,567");
  }
  EXPECT_EQ(CoinCountLabel::Format(0), "0");
  EXPECT_EQ(CoinCountLabel::Format(999), "999");
  EXPECT_EQ(CoinCountLabel::Format(1000), "1,000");
}

class GamePopupXmasTest : public PopupTest, public ::testing::WithParamInterface<bool> {
 protected:
  void BeforeContent() override {
    const engine::DateTime day = GetParam() ? engine::DateTime(2024, 12, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc)
                                            : engine::DateTime(2024, 11, 24, 12, 0, 0, 0, engine::DateTimeKind::Utc);
    engine::WallClock::SetUtcNow(day);
  }
};

TEST_P(GamePopupXmasTest, TheDecorationShowsExactlyInTheChristmasWindow) {
  for (const char* popup : {"ReadyPopup", "ContinuePopup", "FailPopup", "MoreBubblesPopup"}) {
    SCOPED_TRACE(popup);
    engine::GameObject* deco = Find(popup, "xmasDeco");
    ASSERT_NE(deco, nullptr);
    EXPECT_EQ(deco->activeSelf(), GetParam());
  }
}

INSTANTIATE_TEST_SUITE_P(InAndOut, GamePopupXmasTest, ::testing::Bool());

}  // namespace
}  // namespace popup_testing
