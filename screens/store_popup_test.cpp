// The coin store: its rows, a purchase and what it writes and logs, the check of the coins granted,
// failures and cancellations that change nothing, taps while a purchase or flight runs, the coin flight
// with the count-up, and the price labels before and after the store connects.
#include "screens/store_popup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "scene/text_mesh_ex.h"
#include "screens/purchase_test_fixture.h"

namespace screens_testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kStore = "StorePopup";

class StorePopupTest : public PurchaseTest {
 protected:
  StorePopupHandler* Store() { return Handler<StorePopupHandler>(kStore); }
  // A purchase of the first row, answered as scripted, and the time its flight takes.
  void BuyFirstRow(Script script) {
    sdk::PurchaseService::ScriptNext(script);
    Tap(kStore, "btn_buy_coin15");
    Frames(1);
  }
};

TEST_F(StorePopupTest, TheRowsAreLaidOutTopToBottomAndTakeTheirCoinsFromTheCatalogue) {
  Open(kStore);
  std::vector<std::string> rows;
  for (const engine::Ref<engine::GameObject>& row : Store()->items) {
    const engine::Vector3 p = row->transform().localPosition();
    rows.push_back(row->name() + " " + std::to_string(p.y).substr(0, 5) + " " + std::to_string(p.z).substr(0, 5));
  }
  EXPECT_THAT(rows, ElementsAre("coin15 0.870 -5.00", "coin90 -0.80 -5.00", "coin200 -2.47 -5.00"));
  std::vector<std::string> forms;
  for (const engine::Ref<StoreItem>& item : Store()->storeItems)
    forms.push_back(item->iap + " " + std::to_string(item->count) + " " + item->amount->text());
  EXPECT_THAT(forms, ElementsAre("coin1 1000 1,000 Coins", "coin2 5500 5,500 Coins", "coin3 12000 12,000 Coins"));
  EXPECT_EQ(Text(kStore, "coincount"), "300");
  EXPECT_EQ(ActiveCoins(kStore), 0);
}

TEST_F(StorePopupTest, ThePriceLabelsShowTheStoresPriceOnceItHasConnected) {
  // The store connects again, now selling only the first pack: not ready in this frame.
  sdk::PurchaseService::Initialize({{"com.gleamwhirl.game.coin1", "1,000 Coins", "USD", "0.99"}});
  Open(kStore);
  EXPECT_EQ(Text(kStore, "btn_buy_coin15/label"), "$0.99");  // as the catalogue authors it
  EXPECT_EQ(Text(kStore, "btn_buy_coin90/label"), "$4.99");
  Tap(kStore, "btn_close");
  Frames(10);
  ASSERT_TRUE(sdk::PurchaseService::IsReady());
  Open(kStore);
  EXPECT_EQ(Text(kStore, "btn_buy_coin15/label"), "USD 0.99");
  EXPECT_EQ(Text(kStore, "btn_buy_coin90/label"), "Unavailable");
}

TEST_F(StorePopupTest, ASuccessStoresTheRowKeyLogsTheEventsAndFliesTheCoinsWhileTheCounterCountsUp) {
  Open(kStore);
  BuyFirstRow(Script::Purchase);
  EXPECT_EQ(Coins(), 1300);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("BUY_coin1"), 1);
  EXPECT_FALSE(engine::PlayerPrefs::HasUnsavedChanges());
  EXPECT_THAT(Events(), ElementsAre("Buy_Coin[coin1,]", "FirstBuyIAP[Level_1,coin1]"));
  EXPECT_FALSE(Record().isFirstBuyIAP);
  EXPECT_FALSE(Scene::IsLocked());

  // Five coins leave 0.1 s apart; the counter starts after 1 s and reaches the balance 0.5 s later.
  EXPECT_EQ(ActiveCoins(kStore), 1);
  Frames(4);
  EXPECT_EQ(ActiveCoins(kStore), 5);
  EXPECT_EQ(Text(kStore, "coincount"), "300");
  Frames(8);
  const int counting = TextMeshEx::TrimToNumber(Text(kStore, "coincount"));
  EXPECT_GT(counting, 300);
  EXPECT_LT(counting, 1300);
  Frames(6);
  EXPECT_EQ(Text(kStore, "coincount"), "1,300");
  EXPECT_EQ(ActiveCoins(kStore), 0);
  EXPECT_TRUE(Scene::IsPopupOpen(kStore));  // the store stays open

  // A later purchase is no first purchase.
  BuyFirstRow(Script::Purchase);
  EXPECT_THAT(Events(), ElementsAre("Buy_Coin[coin1,]", "FirstBuyIAP[Level_1,coin1]", "Buy_Coin[coin1,]"));
  EXPECT_EQ(Coins(), 2300);
}

TEST_F(StorePopupTest, AGrantThatDiffersFromTheRowsCountIsOnlyReported) {
  Open(kStore);
  Store()->storeItems[0]->count = 15;  // as a scene could author it
  BuyFirstRow(Script::Purchase);
  EXPECT_TRUE(logs->Contains(engine::LogType::Exception, "[ASSERT]_coin1_purchase_error"));
  EXPECT_EQ(Coins(), 1300);  // what the purchase granted, nothing added or taken back
  Seconds(3);
  EXPECT_EQ(Text(kStore, "coincount"), "1,300");
}

TEST_F(StorePopupTest, AFailureOrCancellationChangesNothingAndFreesTheButtons) {
  Open(kStore);
  for (Script script : {Script::Fail, Script::Cancel}) {
    BuyFirstRow(script);
    EXPECT_FALSE(Scene::IsLocked());
    EXPECT_FALSE(Store()->busy());
    EXPECT_EQ(ActiveCoins(kStore), 0);
  }
  EXPECT_EQ(Coins(), 300);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("BUY_coin1"));
  EXPECT_THAT(Events(), IsEmpty());
  EXPECT_TRUE(Record().isFirstBuyIAP);
  EXPECT_EQ(sdk::PurchaseService::Requests().size(), 2u);
}

TEST_F(StorePopupTest, TapsWhileAPurchaseOrItsFlightRunsDoNothing) {
  Open(kStore);
  sdk::PurchaseService::ScriptNext(Script::Hold);
  Tap(kStore, "btn_buy_coin15");
  Tap(kStore, "btn_buy_coin90");
  Frames(2);
  EXPECT_TRUE(Scene::IsLocked());
  ASSERT_TRUE(sdk::PurchaseService::ReleaseHeld(sdk::PurchaseResult::Purchased));
  Frames(1);
  EXPECT_TRUE(Store()->busy());  // flying
  Tap(kStore, "btn_buy_coin200");
  Frames(1);
  EXPECT_THAT(sdk::PurchaseService::Requests(), ElementsAre("com.gleamwhirl.game.coin1"));
  EXPECT_EQ(Coins(), 1300);
  Seconds(2);
  EXPECT_FALSE(Store()->busy());
  sdk::PurchaseService::ScriptNext(Script::Purchase);
  Tap(kStore, "btn_buy_coin90");
  Frames(1);
  EXPECT_EQ(Coins(), 6800);
}

TEST_F(StorePopupTest, ClosingTheStoreDuringTheFlightKeepsThePurchaseAndTheCoinsAreHiddenAtTheNextEntry) {
  Open(kStore);
  BuyFirstRow(Script::Purchase);
  Frames(2);
  Scene::Escape();  // the back key
  Frames(10);
  EXPECT_FALSE(Scene::IsPopupOpen(kStore));
  EXPECT_THAT(results, ElementsAre("StorePopup none"));
  EXPECT_EQ(Coins(), 1300);
  Open(kStore);
  EXPECT_EQ(ActiveCoins(kStore), 0);
  EXPECT_EQ(Text(kStore, "coincount"), "1,300");
  EXPECT_FALSE(Store()->busy());
}

}  // namespace
}  // namespace screens_testing
