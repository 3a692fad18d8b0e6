/*
 * Builds a module object from the real catalogue, lets it wake, and checks the links between its
 * parts. The ids listed here must resolve, and each item that a shop entry grants must exist in
 * the item catalogue. The wallet built on waking is then saved and its record compared with the
 * starting counts.
 */
#include "platform/coinwarden_catalogue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/resources.h"
#include "engine/test_support.h"
#include "platform/coinwarden_context.h"
#include "platform/context.h"
#include "platform/wallet.h"

namespace Hollyfen {
namespace {

using engine::GameObject;

class CoinwardenCatalogueTest : public engine::testing::EngineTest {};

TEST_F(CoinwardenCatalogueTest, TheModuleCatalogueHoldsEveryItemTheGameReadsAndEveryShopRewardIsKnown) {
  engine::LogCapture quiet;
  // The catalogue is filled inside the template builder because CoinwardenContext hands both lists
  // on in Awake; filling them afterwards would be too late for the wallet.
  engine::Resources::RegisterTemplate("ModuleContext", [](GameObject& root) { CoinwardenCatalogue::AddTo(root); });
  GameObject::Instantiate("ModuleContext");
  const CoinwardenContext* catalogue = Context::Coinwarden.get();
  ASSERT_NE(catalogue, nullptr);
  for (const char* id : {"coin", "fire", "lightning", "rainbow", "beam"}) {
    const InventoryItem* item = catalogue->GetInventoryItemByID(id);
    // Asserted rather than expected, since the next line dereferences the pointer.
    ASSERT_NE(item, nullptr) << id;
    EXPECT_TRUE(item->consumable) << id;
  }
  for (const char* id : {"adfree", "weekendsale", "specialoffer1"}) {
    const InventoryItem* item = catalogue->GetInventoryItemByID(id);
    ASSERT_NE(item, nullptr) << id;
    EXPECT_FALSE(item->consumable) << id;
    EXPECT_EQ(item->count, 0) << id;
  }
  // An empty shop catalogue would pass this loop unnoticed; the shop look-ups after it rule that
  // out.
  for (const ShopItem& shop : catalogue->shopItems) {
    EXPECT_FALSE(shop.rewards.empty()) << shop.id;
    for (const ShopItem::Package& reward : shop.rewards)
      EXPECT_NE(catalogue->GetInventoryItemByID(reward.itemId), nullptr) << shop.id << " grants " << reward.itemId;
  }
  for (const char* id : {"specialoffer1", "holidaypack2", "weekendsale"})
    EXPECT_NE(CoinwardenContext::GetShopItemByID(id), nullptr) << id;
  // The wallet was built from the filled catalogue when the module woke.
  ASSERT_TRUE(Wallet::Save());
  // The record alternates id and count. Items that start at 0, such as adfree, do not appear in
  // it.
  EXPECT_EQ(engine::PlayerPrefs::GetString("wallet_inventory"),
            R"(["coin", 300, "fire", 1, "lightning", 1, "rainbow", 1, "beam", 1])");
}

}  // namespace
}  // namespace Hollyfen
