// The demo store's card in front of a purchase: it shows the product and price over everything with
// the waiting indicator put away, and only its Buy grants; Cancel, the back key and a card that goes
// away unanswered buy nothing and free the input.
#include "screens/demo_purchase_card.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/key_code.h"
#include "scene/indicator_with_message.h"
#include "screens/purchase_test_fixture.h"
#include "screens/store_popup.h"

namespace screens_testing {
namespace {

constexpr const char* kStore = "StorePopup";

class DemoPurchaseCardTest : public PurchaseTest {
 protected:
  void SetUp() override {
    PurchaseTest::SetUp();
    DemoPurchaseCard::Install();
    engine::Input::EnsureHooked();
    Open(kStore);
  }
  // Taps the first pack and gives the card it brought up.
  DemoPurchaseCard* Ask() {
    Tap(kStore, "btn_buy_coin15");
    Frames(1);
    DemoPurchaseCard* card = DemoPurchaseCard::Instance();
    EXPECT_TRUE(card && card->IsShowing());
    return card;
  }
  static std::string CardText(DemoPurchaseCard* card, const char* name) {
    return card->gameObject()->FindDescendant(name)->GetComponent<engine::TextMesh>()->text();
  }
  static bool IndicatorShown() {
    IndicatorWithMessage* indicator = IndicatorWithMessage::instance();
    return indicator && indicator->gameObject()->activeSelf();
  }
};

TEST_F(DemoPurchaseCardTest, OnlyTheCardsBuyGrantsThePurchase) {
  DemoPurchaseCard* card = Ask();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(CardText(card, "product"), "1,000 Coins");
  EXPECT_EQ(CardText(card, "price"), "USD 0.99");
  EXPECT_TRUE(Scene::IsLocked());
  EXPECT_FALSE(IndicatorShown());  // the card stands in front of it
  Frames(20);
  EXPECT_EQ(Coins(), 300);  // nothing before the player answers

  card->gameObject()->FindDescendant("btn_demo_buy")->GetComponent<engine::UIItem>()->SimulateClick();
  EXPECT_FALSE(card->IsShowing());
  EXPECT_FALSE(card->gameObject()->activeSelf());
  EXPECT_TRUE(IndicatorShown());  // back until the answer arrives
  Frames(1);
  EXPECT_EQ(Coins(), 1300);
  EXPECT_FALSE(Scene::IsLocked());
  EXPECT_FALSE(IndicatorShown());
}

TEST_F(DemoPurchaseCardTest, CancelTheBackKeyAndACardThatGoesAwayBuyNothing) {
  struct Row {
    const char* what;
    void (*answer)(DemoPurchaseCard*);
  };
  const std::vector<Row> rows = {
      {"Cancel",
       [](DemoPurchaseCard* card) {
         card->gameObject()->FindDescendant("btn_demo_cancel")->GetComponent<engine::UIItem>()->SimulateClick();
       }},
      {"the back key",
       [](DemoPurchaseCard*) {
         engine::Input::PushKeyPress(engine::KeyCode::Escape);
         Frames(3);
       }},
      {"destroyed", [](DemoPurchaseCard* card) { engine::Object::DestroyImmediate(card->gameObject()); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    DemoPurchaseCard* card = Ask();
    ASSERT_NE(card, nullptr);
    row.answer(card);
    Frames(2);
    EXPECT_EQ(Coins(), 300);
    EXPECT_FALSE(Scene::IsLocked());
    EXPECT_FALSE(Handler<StorePopupHandler>(kStore)->busy());
    EXPECT_TRUE(Scene::IsPopupOpen(kStore));  // the back key went to the card, not the store
  }
}

}  // namespace
}  // namespace screens_testing
