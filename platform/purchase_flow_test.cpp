// Buying a shop entry: the catalogue's prices as the store shows them, the rewards granted and saved
// once before success is reported, nothing granted otherwise, one purchase at a time.
#include "platform/purchase_flow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/resources.h"
#include "platform/coinwarden_catalogue.h"
#include "platform/coinwarden_context.h"
#include "platform/platform_test_fixture.h"
#include "platform/wallet.h"

namespace Hollyfen {
namespace {

using ::testing::ElementsAre;
using sdk::PurchaseService;

class PurchaseFlowTest : public testing::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    // The template has to be registered before Instantiate can find it by name.
    engine::Resources::RegisterTemplate("ModuleContext", [](engine::GameObject& root) { CoinwardenCatalogue::AddTo(root); });
    engine::GameObject::Instantiate("ModuleContext");  // the wallet, and the store told the products
    Step();
    // Writes out the starting wallet, so "saved" or "unsaved" in an answer reflects what happened
    // after set-up.
    ASSERT_TRUE(Wallet::Save());
  }
  // A failed assertion in here leaves only this helper; the calling test goes on.
  void Buy(const std::string& id) {
    ShopItem* entry = CoinwardenContext::GetShopItemByID(id);
    ASSERT_NE(entry, nullptr);
    PurchaseFlow::Buy(*entry, [this, id](bool ok) {
      // What a completion sees: the rewards are in the wallet and saved.
      answers.push_back(id + (ok ? " true" : " false") + " coins " + std::to_string(Wallet::GetItemCount("coin")) +
                        (engine::PlayerPrefs::HasUnsavedChanges() ? " unsaved" : " saved"));
    });
  }
  // In order of completion, not of request: a refused second purchase can stand before the first.
  std::vector<std::string> answers;
  engine::LogCapture logs;
};

TEST_F(PurchaseFlowTest, TheStoreSellsTheCashEntriesAtTheCataloguesPrices) {
  // These products reached the service through the set-up; the test itself never calls Initialize.
  EXPECT_EQ(PurchaseService::PriceText("com.gleamwhirl.game.coin1"), "USD 0.99");
  EXPECT_EQ(PurchaseService::PriceText("com.gleamwhirl.game.specialoffer1"), "USD 1.99");
  EXPECT_EQ(PurchaseService::Product("com.gleamwhirl.game.coin1")->title, "1,000 Coins");

  struct Row {
    const char* price;
    const char* shown;  // "" when the entry cannot be sold
  };
  // The first three rows cover the dollar form, the currency code form and a price without a
  // point. The others fail in turn for a missing currency, no digit after the point, a second
  // point, a lower-case code and an empty price.
  for (const Row& row : std::vector<Row>{{"$0.99", "USD 0.99"}, {"EUR 1.49", "EUR 1.49"}, {"$12", "USD 12"},
                                         {"0.99", ""}, {"$0.", ""}, {"$1.2.3", ""}, {"eur 1.00", ""}, {"", ""}}) {
    // The type keeps its default, which must be the cash type for the first three rows to give a
    // product.
    ShopItem entry;
    entry.productId = "p";
    entry.price = row.price;
    auto product = PurchaseFlow::ProductOf(entry);
    EXPECT_EQ(product ? product->isoCurrencyCode + " " + product->price : "", row.shown) << row.price;
  }
}

TEST_F(PurchaseFlowTest, ASuccessGrantsEveryRewardOnceAndSavesBeforeItIsReported) {
  // Scripted before Buy, because the script applies to the next purchase.
  PurchaseService::ScriptNext(PurchaseService::Script::Purchase);
  Buy("specialoffer1");
  // Still buying right after the call, so the answer did not come from inside it.
  EXPECT_TRUE(PurchaseFlow::IsBuying());
  Step(3);
  // 300 coins at the start plus 3000 from the offer. A second answer in the list would fail the
  // match too.
  EXPECT_THAT(answers, ElementsAre("specialoffer1 true coins 3300 saved"));
  // The entry itself is stored with a count of 1, next to the rewards it paid.
  EXPECT_EQ(engine::PlayerPrefs::GetString("wallet_inventory"),
            R"(["coin", 3300, "fire", 4, "lightning", 4, "rainbow", 4, "beam", 4, "specialoffer1", 1])");
  EXPECT_FALSE(PurchaseFlow::IsBuying());
}

TEST_F(PurchaseFlowTest, AFailureOrCancellationGrantsNothing) {
  for (auto script : {PurchaseService::Script::Fail, PurchaseService::Script::Cancel}) {
    PurchaseService::ScriptNext(script);
    Buy("coin1");
    // Lets the answer arrive before the next Buy. One made sooner would be refused as concurrent
    // and report the same false for another reason.
    Step(2);
  }
  Buy("coin1");  // nothing scripted, no confirmation: not bought either
  Step(2);
  EXPECT_THAT(answers, ElementsAre("coin1 false coins 300 saved", "coin1 false coins 300 saved",
                                   "coin1 false coins 300 saved"));
}

TEST_F(PurchaseFlowTest, ASecondPurchaseWhileOneIsUnderWayIsRefusedAndTheFirstGrantsOnce) {
  // Keeps the first purchase unanswered until ReleaseHeld, so the second is certain to overlap it.
  PurchaseService::ScriptNext(PurchaseService::Script::Hold);
  Buy("coin1");
  Buy("coin2");
  Step(2);
  EXPECT_THAT(answers, ElementsAre("coin2 false coins 300 saved"));
  ASSERT_TRUE(PurchaseService::ReleaseHeld(sdk::PurchaseResult::Purchased));
  Step(2);
  // The refusal left the first purchase intact: 300 coins plus its 1000.
  EXPECT_THAT(answers, ElementsAre("coin2 false coins 300 saved", "coin1 true coins 1300 saved"));
  // The refused entry never reached the service.
  EXPECT_THAT(PurchaseService::Requests(), ElementsAre("com.gleamwhirl.game.coin1"));
}

}  // namespace
}  // namespace Hollyfen
