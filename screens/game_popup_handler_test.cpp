// What the game's popups share: declining and the back key, the coin offers, the store's free-coins
// follow-up and its thresholds, the coin count that follows the wallet only while its popup shows, and
// the Christmas decoration.
#include "screens/game_popup_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/date_time.h"
#include "engine/player_prefs.h"
#include "screens/coin_count_label.h"
#include "screens/popup_test_fixture.h"

namespace popup_testing {
namespace {

using Strings = std::vector<std::string>;

class GamePopupTest : public PopupTest {};

// The coin offers: with enough coins the popup closes with its result and the price is spent (and
// saved); with too few the store opens; a close the screen manager refuses (during the show animation,
// or under the store) spends nothing.
TEST_F(GamePopupTest, TheCoinOffersSpendOnlyWithEnoughCoinsAndOnlyWhenThePopupCloses) {
  struct Row {
    const char* popup;
    const char* button;
    const char* what;
    int coins;
    bool settle;     // the show animation has ended before the tap
    bool storeOver;  // the store is open over the popup when the buy button gets the tap
    Strings heard;
    int coinsAfter;
  };
  const Strings store{"StorePopup:OnEnterPopup(StorePopup)"};
  const Row rows[] = {
      {"ContinuePopup", "btnOK", "149 coins", 149, true, false, store, 149},
      {"ContinuePopup", "btnOK", "150 coins", 150, true, false, {"cb:ContinuePopup(ADDFIVEMOVE)"}, 0},
      {"ContinuePopup", "btnOK", "500 coins", 500, true, false, {"cb:ContinuePopup(ADDFIVEMOVE)"}, 350},
      {"ContinuePopup", "btnOK", "a tap during the show animation", 150, false, false, {}, 150},
      {"ContinuePopup", "btnOK", "a tap while the store covers it", 150, true, true, store, 150},
      {"MoreBubblesPopup", "btnItem", "149 coins", 149, true, false, store, 149},
      {"MoreBubblesPopup", "btnItem", "150 coins", 150, true, false, {"cb:MoreBubblesPopup(true)"}, 0},
      {"MoreBubblesPopup", "btnItem", "a tap during the show animation", 150, false, false, {}, 150},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.popup) + ": " + row.what);
    Restart();
    SetCoins(row.coins);
    engine::PlayerPrefs::Save();
    Open(row.popup, row.popup == std::string("ContinuePopup") ? std::any(0) : std::any(), row.settle);
    if (row.storeOver) Tap(row.popup, "btnStore");
    Tap(row.popup, row.button);
    Settle();
    EXPECT_EQ(Heard({"cb:", "StorePopup:OnEnterPopup"}), row.heard);
    EXPECT_EQ(Coins(), row.coinsAfter);
    EXPECT_EQ(Scene::IsPopupOpen(row.popup), row.coinsAfter == row.coins);
    EXPECT_FALSE(engine::PlayerPrefs::HasUnsavedChanges()) << "every spend is saved at once";
  }
}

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

// Each popup's decline and the back key close it alike, the back key without the button's sound, and
// the player stays where he was.
TEST_F(GamePopupTest, TheDeclineButtonAndTheBackKeyCloseAlike) {
  struct Row {
    const char* popup;
    std::any param;
    const char* button;  // none: the back key
    const char* heard;
    Strings sounds;
  };
  const Row rows[] = {
      {"ReadyPopup", &Level(3), "btnClose", "{isPlay: false}", {"popup_in", "common_button", "popup_out"}},
      {"ReadyPopup", &Level(3), nullptr, "{isPlay: false}", {"popup_in", "popup_out"}},
      {"ContinuePopup", 1, "btnNo", "STOP", {"popup_outofmoves", "common_button", "popup_out"}},
      {"ContinuePopup", 1, nullptr, "STOP", {"popup_outofmoves", "popup_out"}},
      {"MoreBubblesPopup", {}, "btnClose", "false", {"popup_in", "common_button", "popup_out"}},
      {"MoreBubblesPopup", {}, nullptr, "false", {"popup_in", "popup_out"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.popup) + " " + (row.button ? row.button : "back key"));
    journal.clear();
    engine::Audio::Recorder()->ClearCalls();
    SetCoins(500);
    Open(row.popup, row.param);
    if (row.button)
      Tap(row.popup, row.button);
    else
      BackKey();
    Settle();
    EXPECT_EQ(Heard({"cb:"}), Strings{"cb:" + std::string(row.popup) + "(" + row.heard + ")"});
    EXPECT_EQ(Sounds(), row.sounds);
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(Scene::CurrentScene()->name(), "A");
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
