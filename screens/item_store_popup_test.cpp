// The booster store: the offer for each booster, buying three for exactly the price, the coin store
// when coins are short (and the free coins after it), the "Buy_Item" event, and declining.
#include "screens/item_store_popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/player_prefs.h"
#include "engine/render/sprite_renderer.h"
#include "screens/popup_test_fixture.h"

namespace popup_testing {
namespace {

using Strings = std::vector<std::string>;

class ItemStorePopupTest : public PopupTest {
 protected:
  static constexpr const char* kPopup = "ItemStorePopup";
  static ItemStorePopupHandler* Handler() { return Scene::FindPopup(kPopup)->GetComponent<ItemStorePopupHandler>(); }
  // The title, the description, the price and the icon, as shown.
  static Strings Offer() {
    const ItemStorePopupHandler* h = Handler();
    return {h->itemName->text(), h->text->text(), h->price->text(), h->icon->spriteName()};
  }
  static int Count(const char* id) { return Hollyfen::Wallet::GetItemCount(id); }
};

TEST_F(ItemStorePopupTest, EachBoosterHasItsOfferOfTitleTextPriceAndIcon) {
  struct Row {
    BubbleItems item;
    const char* title;
    const char* text;
    const char* price;
    const char* icon;
  };
  const Row rows[] = {
      {BubbleItems::Rainbow, "Rainbow", "Can be matched\nwith any bubbles!", "200", "icon_rainbow"},
      {BubbleItems::Fire, "Bomb", "Removes everything\nin a radius of 2!", "300", "icon_bomb"},
      {BubbleItems::Lightning, "Lightning", "Removes a row of everything!", "300", "icon_lightning"},
      {BubbleItems::Beam, "Beam Shot", "Removes everything in its way!", "400", "icon_beam"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.title);
    SetCoins(1250);
    Open(kPopup, r.item);
    EXPECT_EQ(Offer(), Strings({r.title, r.text, r.price, r.icon}));
    EXPECT_EQ(Text(kPopup, "coinCount"), "1,250");
    BackKey();
    Settle();
  }
}

// Exactly the price buys three and leaves no coins, saved at once, with "Buy_Item"; one coin short
// opens the coin store and spends nothing; a tap while the popup still opens buys nothing.
TEST_F(ItemStorePopupTest, ThePriceBuysThreeAndOneCoinShortOpensTheStore) {
  struct Row {
    const char* what;
    BubbleItems item;
    const char* id;
    int coins;
    bool settle;
    Strings heard;
    int coinsAfter, itemsAfter;  // one held before
    Strings events;
  };
  const Strings store{"StorePopup:OnEnterPopup(StorePopup)"};
  const Row rows[] = {
      {"beam for 400", BubbleItems::Beam, "beam", 400, true, {"cb:ItemStorePopup(true)"}, 0, 4, {"Buy_Item(beam, 3)"}},
      {"beam, one coin short", BubbleItems::Beam, "beam", 399, true, store, 399, 1, {}},
      {"rainbow for 200 of 500", BubbleItems::Rainbow, "rainbow", 500, true, {"cb:ItemStorePopup(true)"}, 300, 4,
       {"Buy_Item(rainbow, 3)"}},
      {"fire while opening", BubbleItems::Fire, "fire", 300, false, {}, 300, 1, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Restart();
    // One held: a first gain of an item would also bring the catalogue's starting count.
    Hollyfen::Wallet::Gain(r.id, 1);
    Hollyfen::Wallet::Use(r.id, Count(r.id) - 1);
    SetCoins(r.coins);
    engine::PlayerPrefs::Save();
    Open(kPopup, r.item, r.settle);
    sdk::AnalyticsService::Current().ClearEvents();
    Tap(kPopup, "btnItem");
    Settle();
    EXPECT_EQ(Heard({"cb:", "StorePopup:OnEnterPopup"}), r.heard);
    EXPECT_EQ(Coins(), r.coinsAfter);
    EXPECT_EQ(Count(r.id), r.itemsAfter);
    EXPECT_EQ(Events(), r.events);
    EXPECT_FALSE(engine::PlayerPrefs::HasUnsavedChanges()) << "a purchase is saved at once";
  }
}

// Back from the store with 150 coins the free coins follow (too few for anything); with 250 they do
// not, and the buy button then buys.
TEST_F(ItemStorePopupTest, BackFromTheStoreWithTooFewCoinsTheFreeCoinsFollow) {
  for (int afterStore : {150, 250}) {
    SCOPED_TRACE(afterStore);
    Restart();
    SetCoins(100);
    Open(kPopup, BubbleItems::Rainbow);
    Tap(kPopup, "btnItem");
    ASSERT_TRUE(Scene::IsPopupOpen("StorePopup"));
    SetCoins(afterStore);
    EXPECT_EQ(Text(kPopup, "coinCount"), std::to_string(afterStore)) << "the count follows the wallet";
    CloseStandIn("StorePopup");
    EXPECT_EQ(Scene::IsPopupOpen("FreeCoinsPopup"), afterStore < 200);
    if (afterStore < 200) continue;
    Tap(kPopup, "btnItem");
    Settle();
    EXPECT_EQ(Heard({"cb:"}), Strings{"cb:ItemStorePopup(true)"});
    EXPECT_EQ(Coins(), 50);
  }
}

TEST_F(ItemStorePopupTest, TheCloseButtonAndTheBackKeyDeclineAndSpendNothing) {
  for (bool backKey : {false, true}) {
    SCOPED_TRACE(backKey ? "back key" : "close button");
    Restart();
    SetCoins(500);
    Open(kPopup, BubbleItems::Lightning);
    if (backKey)
      BackKey();
    else
      Tap(kPopup, "btnClose");
    Settle();
    EXPECT_EQ(Heard({"cb:"}), Strings{"cb:ItemStorePopup(false)"});
    EXPECT_EQ(Sounds(), backKey ? Strings({"popup_in", "popup_out"}) : Strings({"popup_in", "common_button", "popup_out"}));
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(Count("lightning"), 0);
  }
}

}  // namespace
}  // namespace popup_testing
