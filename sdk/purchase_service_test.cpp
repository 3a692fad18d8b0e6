// The demo store: products once connected, answers always later and once, scripts for tests, the
// confirmation step of the running game, and no success it was not told to give.
#include "sdk/purchase_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/test_support.h"

namespace sdk {
namespace {

using ::testing::ElementsAre;

// Gives the tests a connected demo store and a journal of the answers it gives; products only
// exist once a frame has passed, so connecting includes a step.
class PurchaseServiceTest : public engine::testing::EngineTest {
 protected:
  void Connect() {
    PurchaseService::Initialize({{"pack.coins", "1,000 Coins", "USD", "0.99"}, {"pack.offer", "Offer", "USD", "4.99"}});
    Step();
  }
  // Starts a purchase whose answers are journalled as "Purchased: message" and so on.
  void Buy(const std::string& productId) {
    // The callback captures the fixture and drops the message text. Any result other than
    // Purchased or Cancelled is journalled as "Failed".
    PurchaseService::Purchase(productId, [this](PurchaseResult result, const std::string&) {
      answers.push_back(result == PurchaseResult::Purchased   ? "Purchased"
                        : result == PurchaseResult::Cancelled ? "Cancelled"
                                                              : "Failed");
    });
  }
  // Ordered by arrival, not by purchase, so a refused second purchase can stand before the first
  // one's answer.
  std::vector<std::string> answers;
};

TEST_F(PurchaseServiceTest, ProductsAndPricesAreKnownFromTheFrameAfterTheConnection) {
  PurchaseService::Initialize({{"pack.coins", "1,000 Coins", "USD", "0.99"}});
  EXPECT_FALSE(PurchaseService::IsReady());
  EXPECT_EQ(PurchaseService::Product("pack.coins"), nullptr);
  EXPECT_EQ(PurchaseService::PriceText("pack.coins"), "");
  Step();
  EXPECT_TRUE(PurchaseService::IsReady());
  EXPECT_EQ(PurchaseService::PriceText("pack.coins"), "USD 0.99");
  EXPECT_EQ(PurchaseService::PriceText("pack.unknown"), "");
}

TEST_F(PurchaseServiceTest, EachScriptedPurchaseAnswersOnceInTheNextFrameAndNeverSucceedsUnasked) {
  struct Row {
    const char* what;
    bool connect;
    const char* product;
    std::vector<PurchaseService::Script> script;
    const char* answer;
  };
  const std::vector<Row> rows = {
      {"scripted success", true, "pack.coins", {PurchaseService::Script::Purchase}, "Purchased"},
      {"scripted cancel", true, "pack.coins", {PurchaseService::Script::Cancel}, "Cancelled"},
      {"scripted failure", true, "pack.coins", {PurchaseService::Script::Fail}, "Failed"},
      {"no script and no confirmation", true, "pack.coins", {}, "Failed"},
      {"before the connection", false, "pack.coins", {PurchaseService::Script::Purchase}, "Failed"},
      {"a product it does not sell", true, "pack.none", {PurchaseService::Script::Purchase}, "Failed"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The rows share one test body, and the "before the connection" row needs the previous row's
    // connection gone. The journal belongs to the fixture, so it is cleared separately.
    engine::Engine::Reset();
    answers.clear();
    if (row.connect) Connect();
    for (auto s : row.script) PurchaseService::ScriptNext(s);
    Buy(row.product);
    EXPECT_TRUE(answers.empty());  // never inside the call
    // Three frames instead of one leave room for a duplicate answer to turn up, and ElementsAre
    // with one value would then fail.
    Step(3);
    EXPECT_THAT(answers, ElementsAre(row.answer));
    EXPECT_FALSE(PurchaseService::IsPurchasing());
  }
}

TEST_F(PurchaseServiceTest, ASecondPurchaseWhileOneIsOpenIsRefusedAndTheFirstStillAnswers) {
  Connect();
  // The first purchase takes Hold and stays open. The second script would grant a success, so the
  // "Failed" below has to come from the refusal.
  PurchaseService::ScriptNext(PurchaseService::Script::Hold);
  PurchaseService::ScriptNext(PurchaseService::Script::Purchase);
  Buy("pack.coins");
  Buy("pack.offer");
  Step(2);
  EXPECT_THAT(answers, ElementsAre("Failed"));
  EXPECT_TRUE(PurchaseService::IsPurchasing());
  EXPECT_TRUE(PurchaseService::ReleaseHeld(PurchaseResult::Purchased));
  // The held purchase was let go by the line before, so there is nothing left to release.
  EXPECT_FALSE(PurchaseService::ReleaseHeld(PurchaseResult::Purchased));
  Step();
  EXPECT_THAT(answers, ElementsAre("Failed", "Purchased"));
  // A refused purchase is still recorded as a request.
  EXPECT_THAT(PurchaseService::Requests(), ElementsAre("pack.coins", "pack.offer"));
}

TEST_F(PurchaseServiceTest, TheConfirmationStepDecidesAndOnlyItsFirstAnswerCounts) {
  Connect();
  std::vector<PurchaseService::Answer> asked;
  std::vector<std::string> shown;
  // The hook keeps each answer for the test to call later. It refers to locals of this test, so it
  // must not run after the body returns.
  PurchaseService::SetConfirmHook([&](const StoreProduct& p, PurchaseService::Answer answer) {
    shown.push_back(p.title + " " + p.isoCurrencyCode + " " + p.price);
    asked.push_back(std::move(answer));
  });
  PurchaseService::ScriptNext(PurchaseService::Script::Fail);  // not used while a confirmation step is installed

  Buy("pack.coins");
  Step(5);
  EXPECT_TRUE(answers.empty());  // waits for the player
  ASSERT_EQ(asked.size(), 1u);
  asked[0](true);
  // Had this second answer counted, a "Cancelled" would show up for the first product too.
  asked[0](false);
  Step();
  Buy("pack.offer");
  // No frame has passed since the purchase began: the hook is asked within the call, and only the
  // answer to the buyer waits for a step.
  ASSERT_EQ(asked.size(), 2u);
  asked[1](false);
  Step();
  EXPECT_THAT(shown, ElementsAre("1,000 Coins USD 0.99", "Offer USD 4.99"));
  EXPECT_THAT(answers, ElementsAre("Purchased", "Cancelled"));
}

TEST_F(PurchaseServiceTest, AResetDropsAnswersStillOnTheirWay) {
  Connect();
  PurchaseService::ScriptNext(PurchaseService::Script::Purchase);
  Buy("pack.coins");
  // The reset falls between the purchase and the frame that would deliver its answer.
  PurchaseService::Reset();
  Step(2);
  EXPECT_TRUE(answers.empty());
  EXPECT_FALSE(PurchaseService::IsReady());
  EXPECT_FALSE(PurchaseService::IsPurchasing());
}

}  // namespace
}  // namespace sdk
