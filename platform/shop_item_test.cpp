/*
 * Covers shop entries at two levels. The plain tests build ShopItem values by hand and check
 * action parsing, price choice and the unlimited flag. The fixture tests instantiate a module
 * holding a small catalogue, then go through CoinwardenContext, Wallet and ServerPrice to check
 * what a purchase grants and which price is shown.
 */
#include "platform/shop_item.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/resources.h"
#include "engine/test_support.h"
#include "platform/coinwarden_context.h"
#include "platform/server_price.h"
#include "platform/wallet.h"

namespace Hollyfen {
namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogType;

// The fixed id "video" turns up in the error text that a later check compares word for word.
ShopItem Action(std::string productId) {
  ShopItem item;
  item.id = "video";
  item.type = ItemType::Action2Item;
  item.productId = std::move(productId);
  return item;
}

TEST(ShopItem, AnActionReadsButtonAtObjectDotMessageAndAnythingElseIsReported) {
  // `errors` is the total over all three getters, since each one reports a bad shape by itself.
  struct Case {
    ShopItem item;
    std::string button, method, target;
    int errors;
  };
  ShopItem cash;
  cash.id = "coin1";
  cash.productId = "com.example.coin1";  // dots, but a cash item has no action
  const std::vector<Case> cases = {
      {Action("watch@FreeCoins.OnWatch"), "watch", "OnWatch", "FreeCoins", 0},
      {Action("watch@FreeCoins"), "watch", "", "", 2},
      {Action("FreeCoins.OnWatch"), "", "OnWatch", "", 2},
      {Action("a@b@c.d"), "", "d", "", 2},
      {Action("a@b.c.d"), "a", "", "", 2},
      {Action(""), "", "", "", 3},
      {cash, "buy", "buy", "buy", 0},
  };
  for (const Case& c : cases) {
    LogCapture logs;
    EXPECT_EQ(c.item.GetBuyButtonName(), c.button) << c.item.productId;
    EXPECT_EQ(c.item.GetActionMethod(), c.method) << c.item.productId;
    EXPECT_EQ(c.item.GetActionTarget(), c.target) << c.item.productId;
    EXPECT_EQ(logs.Count(LogType::Error), c.errors) << c.item.productId;
  }
  LogCapture logs;
  Action("x").GetActionMethod();
  EXPECT_EQ(logs.Messages(LogType::Error),
            std::vector<std::string>{"ShopItem \"video\" action must read button@object.message, not \"x\""});
}

TEST(ShopItem, PricesAndTheUnlimitedFlagOfTheFirstReward) {
  ShopItem item;
  item.id = "pack";
  item.price = "$0.99";
  EXPECT_EQ(item.GetServerPrice(), "$0.99");
  item.SetServerPrice("0,99 EUR");
  EXPECT_EQ(item.GetServerPrice(), "0,99 EUR");
  // Setting the server price leaves the authored price as it was.
  EXPECT_EQ(item.GetPrice(), "$0.99");
  EXPECT_EQ(item.GetPriceType(), PriceType::Cash);
  EXPECT_EQ(Action("a@b.c").GetPriceType(), PriceType::Action);

  LogCapture logs;
  EXPECT_FALSE(item.IsInfinite());
  EXPECT_EQ(logs.Messages(LogType::Error), std::vector<std::string>{"ShopItem \"pack\" rewards is not set"});
  // The negative count makes the first reward unlimited; the finite 3 behind it has no say.
  item.rewards = {{"coin", -1}, {"fire", 3}};
  EXPECT_TRUE(item.IsInfinite());
  item.rewards = {{"coin", 2147483647}};
  EXPECT_TRUE(item.IsInfinite());
  // One below the value that stands for unlimited, so it is an ordinary finite count.
  item.rewards = {{"coin", 2147483646}};
  EXPECT_FALSE(item.IsInfinite());
}

class ShopCatalogueTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Held as a member so that the capture spans the instantiation below and the test body.
    quiet_ = std::make_unique<LogCapture>();
    engine::Resources::RegisterTemplate("Module", [](GameObject& root) {
      auto* c = root.AddComponent<CoinwardenContext>();
      // Only "coin" is listed here, yet the pack also grants "specialoffer1" and "gem"; the
      // purchase test expects wallet entries for those as well.
      c->inventoryItems = {{"coin", "Coin", 0, true, false}};
      ShopItem pack;
      pack.id = "pack";
      pack.price = "$1.99";
      pack.rewards = {{"coin", 500}, {"specialoffer1", 1}, {"gem", -1}};
      // A copy of the pack that differs only in its id and in having a server price.
      ShopItem priced = pack;
      priced.id = "priced";
      priced.serverPrice = "1,99 EUR";
      c->shopItems = {pack, priced};
    });
    GameObject::Instantiate("Module");
  }
  std::unique_ptr<LogCapture> quiet_;
};

TEST_F(ShopCatalogueTest, BuyingAnEntryGainsEveryRewardWithOneEventEach) {
  std::vector<std::string> events;
  // Added before the gain so that each change is recorded, in the order in which the rewards are
  // listed.
  Wallet::itemChangedCallback.Add([&events](const InventoryItem& item, int change) {
    events.push_back(item.id + " " + std::to_string(change) + " -> " + std::to_string(item.count));
  });
  const ShopItem* pack = CoinwardenContext::GetShopItemByID("pack");
  ASSERT_NE(pack, nullptr);
  EXPECT_EQ(pack->rewards[0].GetItem()->count, 0);
  Wallet::Gain(*pack, "iap");
  // The gem reward is written as -1, but the event must report 2147483647 as both the change and
  // the new count.
  EXPECT_EQ(events, (std::vector<std::string>{"coin 500 -> 500", "specialoffer1 1 -> 1",
                                              "gem 2147483647 -> 2147483647"}));
  EXPECT_EQ(pack->rewards[1].GetItem()->count, 1);
  EXPECT_EQ(CoinwardenContext::GetShopItemByID("none"), nullptr);
}

TEST_F(ShopCatalogueTest, TheShownPriceIsTheStoresWhenSet) {
  EXPECT_EQ(ServerPrice::GetItemPrice("pack"), "$1.99");
  EXPECT_EQ(ServerPrice::GetItemPrice("priced"), "1,99 EUR");
  EXPECT_EQ(ServerPrice::GetItemPrice("none"), "");
}

}  // namespace
}  // namespace Hollyfen
