// The three timed-offer popups: each one's refusal rule, countdown and purchase, closing with true
// after the coin flight and with false by the close button and the back key; taps during a purchase
// or flight; the holiday pack's flag and picture; the weekend sale's next window.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/sprite_renderer.h"
#include "platform/invariant_text.h"
#include "sdk/analytics_service.h"
#include "screens/holiday_pack_popup.h"
#include "screens/timed_offer_schedule.h"
#include "screens/purchase_test_fixture.h"
#include "screens/special_offer_popup.h"
#include "screens/weekend_sale_popup.h"

namespace screens_testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using engine::DateTime;

constexpr const char* kSpecial = "SpecialOfferPopup";
constexpr const char* kHoliday = "HolidayPackPopup";
constexpr const char* kWeekend = "WeekendSalePopup";

// Each test puts the clock and the player's record into a known state, opens a popup, taps and
// steps frames, then compares requests, coins, events and the closing results.
class TimedOfferPopupTest : public PurchaseTest {
 protected:
  // Fetched as the shared base class, so one loop can check all three offers.
  TimedOfferPopupHandler* Offer(const std::string& popup) { return Handler<TimedOfferPopupHandler>(popup); }
  // Each offer on a day it runs: the special offer's three days, Christmas, a sale weekend.
  void OfferRunning(const std::string& popup) {
    if (popup == kSpecial) {
      SetNow(DateTime(2024, 3, 5, 10, 20, 30));
      // The field holds the end of the offer, not its first showing: here 2024/03/08 10:20:30.
      Record().specialOfferImpressionTime = TimedOfferSchedule::Format(Now().AddDays(3));
    } else if (popup == kHoliday) {
      SetNow(DateTime(2024, 12, 20, 10, 0, 0));
    } else {
      SetNow(DateTime(2024, 4, 6, 15, 0, 0));  // Saturday the 6th
      Record().weekendSaleStartTime = "2024/04/06 00:00:00";
      Record().isOpendWeekendSale = true;
    }
  }
  void Close(const std::string& popup) {
    Tap(popup, "btn_close");
    // Gives the popup time to finish closing, so its result is recorded before the test goes on.
    Frames(10);
  }
};

TEST_F(TimedOfferPopupTest, EachOfferRefusesAPurchaseByItsOwnRuleWithOnlyTheClick) {
  struct Row {
    const char* popup;
    std::function<void()> refuse;
  };
  // Two offers are refused by a marker item in the wallet, the holiday pack by a flag in the
  // record.
  const std::vector<Row> rows = {
      {kSpecial, [] { Hollyfen::Wallet::Gain("specialoffer1", 1); }},
      {kHoliday, [] { Record().isBuyHolidayPack = true; }},
      {kWeekend, [] { Hollyfen::Wallet::Gain("weekendsale", 1); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.popup);
    OfferRunning(row.popup);
    row.refuse();
    // Scripted to succeed, so a tap that got past the refusal would show up as a request.
    sdk::PurchaseService::ScriptNext(Script::Purchase);
    Open(row.popup);
    Tap(row.popup, "btn_buy");
    Frames(5);
    EXPECT_THAT(sdk::PurchaseService::Requests(), IsEmpty());
    // The refusal comes before the flag is cleared, so the popup is still idle.
    EXPECT_TRUE(Offer(row.popup)->isCloseable);
    EXPECT_TRUE(Scene::IsPopupOpen(row.popup));
    Close(row.popup);
  }
  // The results gather over the whole loop, one for each popup in the order of the rows.
  EXPECT_THAT(results, ElementsAre("SpecialOfferPopup false", "HolidayPackPopup false", "WeekendSalePopup false"));
}

TEST_F(TimedOfferPopupTest, EachCountdownRunsToItsOffersEndOrLeavesTheLabelAsItIs) {
  struct Row {
    const char* what;
    const char* popup;
    DateTime now;
    std::function<void()> stored;
    const char* label;  // right after entry; "--" is the text it had
  };
  // From 20 December 10:20:30 to the midnight that begins the 26th are 5 days and 13:39:30, which
  // is 133:39:30. Valentine's Day at 23:00 leaves one hour to midnight. The sale weekend ends as
  // Monday begins: Saturday 15:00 leaves 9 + 24 = 33 hours.
  const std::vector<Row> rows = {
      {"special offer, just seen", kSpecial, DateTime(2024, 3, 5, 10, 0, 0),
       [] { Record().specialOfferImpressionTime = "2024/03/08 10:00:00"; }, "72:00:00"},
      {"special offer, never seen", kSpecial, DateTime(2024, 3, 5, 10, 0, 0),
       [] { Record().specialOfferImpressionTime = "NONE"; }, "--"},
      {"special offer, unreadable", kSpecial, DateTime(2024, 3, 5, 10, 0, 0),
       [] { Record().specialOfferImpressionTime = "next week"; }, "--"},
      {"holiday pack, Christmas", kHoliday, DateTime(2024, 12, 20, 10, 20, 30), [] {}, "133:39:30"},
      {"holiday pack, Valentine", kHoliday, DateTime(2025, 2, 14, 23, 0, 0), [] {}, "01:00:00"},
      {"holiday pack, last day", kHoliday, DateTime(2024, 12, 26, 9, 0, 0), [] {}, "--"},
      {"holiday pack, no holiday", kHoliday, DateTime(2024, 3, 5, 10, 0, 0), [] {}, "--"},
      {"weekend sale", kWeekend, DateTime(2024, 4, 6, 15, 0, 0),
       [] { Record().weekendSaleStartTime = "2024/04/06 00:00:00"; }, "33:00:00"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    SetNow(row.now);
    row.stored();
    // A mark no countdown would write, so an untouched label can be told from one showing a time,
    // including a time left by the row before.
    Find(row.popup, "timerText")->GetComponent<engine::TextMesh>()->SetText("--");
    Open(row.popup);
    EXPECT_EQ(Text(row.popup, "timerText"), row.label);
    Close(row.popup);
  }
  // Once a second, whole hours past 99 included.
  SetNow(DateTime(2024, 12, 20, 10, 20, 30));
  Open(kHoliday);
  // Just over a second, so a label refreshed once a second must have changed since entry.
  Seconds(1.2f);
  EXPECT_EQ(Text(kHoliday, "timerText"), "133:39:28");
}

TEST_F(TimedOfferPopupTest, ABoughtOfferFliesTheCoinsThenClosesWithTrue) {
  struct Row {
    const char* popup;
    int coins;  // after the purchase, from 300
    const char* firstBuy;
  };
  // The offers grant 3,000, 8,000 and 6,000 coins on top of the 300.
  const std::vector<Row> rows = {{kSpecial, 3300, "FirstBuyIAP[Level_1,specialoffer1]"},
                                 {kHoliday, 8300, "FirstBuyIAP[Level_1,holidaypack2]"},
                                 {kWeekend, 6300, "FirstBuyIAP[Level_1,weekendsale]"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.popup);
    // Spends what the row before granted, for example 3300 - 300 = 3000, so each row starts from
    // 300 coins.
    Hollyfen::Wallet::Use("coin", Coins() - 300);
    // The purchase in the row before cleared this flag; without setting it again only the first
    // row would log an event.
    Record().isFirstBuyIAP = true;
    VantlogHelper::ResetForTests();
    sdk::AnalyticsService::Current().ClearEvents();
    results.clear();
    OfferRunning(row.popup);
    Open(row.popup);
    EXPECT_EQ(Text(row.popup, "coincount"), "300");
    sdk::PurchaseService::ScriptNext(Script::Purchase);
    Tap(row.popup, "btn_buy");
    // The scripted answer comes a frame later, so the lock can be seen right after the tap.
    EXPECT_TRUE(Scene::IsLocked());
    Frames(1);
    EXPECT_FALSE(Scene::IsLocked());
    EXPECT_EQ(Coins(), row.coins);
    EXPECT_THAT(Events(), ElementsAre(row.firstBuy));
    // The input is free again, but the flight still blocks a second purchase.
    EXPECT_FALSE(Offer(row.popup)->isCloseable);
    Frames(3);
    EXPECT_GT(ActiveCoins(row.popup), 0);
    // Long enough for the counter to reach the balance, yet too short for the flight to end: the
    // popup has not given a result.
    Seconds(1.3f);
    EXPECT_EQ(Text(row.popup, "coincount"), Hollyfen::InvariantText::N0(row.coins));
    EXPECT_THAT(results, IsEmpty());
    // By now the last coin has landed and the popup has closed itself.
    Seconds(1);
    EXPECT_THAT(results, ElementsAre(std::string(row.popup) + " true"));
    EXPECT_FALSE(Scene::IsPopupOpen(row.popup));
  }
}

TEST_F(TimedOfferPopupTest, TheCloseButtonAndTheBackKeyCloseWithFalse) {
  OfferRunning(kSpecial);
  Open(kSpecial);
  Close(kSpecial);
  Open(kSpecial);
  // Goes through the scene and not through a button, yet has to give the same result.
  Scene::Escape();
  Frames(10);
  EXPECT_THAT(results, ElementsAre("SpecialOfferPopup false", "SpecialOfferPopup false"));
}

TEST_F(TimedOfferPopupTest, ASecondTapDuringThePurchaseOrTheFlightDoesNothing) {
  // The weekend sale: a bought one does not refuse the next purchase by its rule.
  OfferRunning(kWeekend);
  Open(kWeekend);
  // Hold leaves the purchase unanswered until ReleaseHeld, so the second tap surely falls into the
  // wait.
  sdk::PurchaseService::ScriptNext(Script::Hold);
  Tap(kWeekend, "btn_buy");
  Tap(kWeekend, "btn_buy");
  Frames(3);
  EXPECT_TRUE(Scene::IsLocked());  // still waiting for the first
  ASSERT_TRUE(sdk::PurchaseService::ReleaseHeld(sdk::PurchaseResult::Purchased));
  Frames(2);
  // Scripted to succeed, so a tap wrongly accepted during the flight would add a request and 6,000
  // coins.
  sdk::PurchaseService::ScriptNext(Script::Purchase);
  Tap(kWeekend, "btn_buy");  // flying
  Frames(2);
  // Three taps, one request.
  EXPECT_THAT(sdk::PurchaseService::Requests(), ElementsAre("com.gleamwhirl.game.weekendsale"));
  EXPECT_EQ(Coins(), 6300);

  // Closed during the flight: the purchase stays, and the coins are hidden at the next entry.
  Close(kWeekend);
  // False although the purchase went through: the button closed the popup before the flight could
  // close it with true.
  EXPECT_THAT(results, ElementsAre("WeekendSalePopup false"));
  Open(kWeekend);
  EXPECT_EQ(ActiveCoins(kWeekend), 0);
  EXPECT_EQ(Coins(), 6300);
}

TEST_F(TimedOfferPopupTest, AFailedOrCancelledPurchaseFreesTheButtonAndChangesNothing) {
  OfferRunning(kHoliday);
  Open(kHoliday);
  // Both answers run in the same open popup, so the second purchase also depends on the first
  // failure having freed the button.
  for (Script script : {Script::Fail, Script::Cancel}) {
    sdk::PurchaseService::ScriptNext(script);
    Tap(kHoliday, "btn_buy");
    Frames(2);
    EXPECT_TRUE(Offer(kHoliday)->isCloseable);
    EXPECT_FALSE(Scene::IsLocked());
  }
  EXPECT_EQ(Coins(), 300);
  EXPECT_FALSE(Record().isBuyHolidayPack);
  // A failed attempt must not use up the first-purchase mark.
  EXPECT_TRUE(Record().isFirstBuyIAP);
  EXPECT_THAT(Events(), IsEmpty());
  EXPECT_EQ(ActiveCoins(kHoliday), 0);
  EXPECT_TRUE(Scene::IsPopupOpen(kHoliday));
}

// Checks the picture on three dates first, then buys the pack in a Christmas window.
TEST_F(TimedOfferPopupTest, TheHolidayPackIsMarkedBoughtAndItsPictureFollowsTheWindow) {
  struct Row {
    DateTime now;
    const char* picture;
  };
  // February gives the Valentine picture and late November the Christmas one; a July day outside
  // both falls back to Christmas.
  for (const Row& row : std::vector<Row>{{DateTime(2025, 2, 1, 12, 0, 0), "img_valentinepack"},
                                         {DateTime(2024, 11, 30, 12, 0, 0), "img_xmaspack"},
                                         {DateTime(2024, 7, 1, 12, 0, 0), "img_xmaspack"}}) {
    SetNow(row.now);
    Open(kHoliday);
    engine::GameObject* img = Handler<HolidayPackPopupHandler>(kHoliday)->img.get();
    // The object's name and its sprite are checked separately, since changing one does not change
    // the other.
    EXPECT_EQ(img->name(), row.picture);
    EXPECT_EQ(img->GetComponent<engine::SpriteRenderer>()->spriteName(), row.picture);
    Close(kHoliday);
  }

  SetNow(DateTime(2024, 12, 1, 12, 0, 0));
  Record().isFirstBuyIAP = false;  // not the first purchase: the record is saved all the same
  Open(kHoliday);
  sdk::PurchaseService::ScriptNext(Script::Purchase);
  Tap(kHoliday, "btn_buy");
  Frames(1);
  EXPECT_TRUE(Record().isBuyHolidayPack);
  // Reads the stored text and not the record in memory, which shows that the purchase was saved.
  EXPECT_THAT(engine::PlayerPrefs::GetString("userdata"), HasSubstr("\"isBuyHolidayPack\":true"));
  // With the first-purchase flag off, this offer logs nothing at all.
  EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(TimedOfferPopupTest, TheWeekendSaleBoughtOnSaturdayTheSixthComesBackOnTheTwentieth) {
  OfferRunning(kWeekend);
  Open(kWeekend);
  sdk::PurchaseService::ScriptNext(Script::Purchase);
  Tap(kWeekend, "btn_buy");
  Frames(1);
  // Fourteen days after the start on the 6th, again at midnight.
  EXPECT_EQ(Record().weekendSaleStartTime, "2024/04/20 00:00:00");
  EXPECT_FALSE(Record().isOpendWeekendSale);
  // Naming the key that follows pins the order of the saved fields as well as the value.
  EXPECT_THAT(engine::PlayerPrefs::GetString("userdata"),
              HasSubstr("\"isOpendWeekendSale\":false,\"isUnlockLightningItem\""));
  EXPECT_THAT(engine::PlayerPrefs::GetString("userdata"), HasSubstr("\"weekendSaleStartTime\":\"2024/04/20 00:00:00\""));
  // No marker is granted, so the sale can be bought again in two weeks.
  EXPECT_EQ(Hollyfen::Wallet::GetItemCount("weekendsale"), 0);
}

TEST_F(TimedOfferPopupTest, TheFirstPurchaseOfThePlayersLifeIsMarkedOnceWhereverItIsMade) {
  Open("StorePopup");
  sdk::PurchaseService::ScriptNext(Script::Purchase);
  Tap("StorePopup", "btn_buy_coin90");
  // One frame is enough for the answer; the store is then closed while its coins are still flying,
  // which does not undo the purchase.
  Frames(1);
  Tap("StorePopup", "btn_close");
  Frames(10);
  OfferRunning(kSpecial);
  Open(kSpecial);
  sdk::PurchaseService::ScriptNext(Script::Purchase);
  Tap(kSpecial, "btn_buy");
  Frames(1);
  // The special offer adds no line: the store's purchase has already used the mark, and only the
  // store logs "Buy_Coin".
  EXPECT_THAT(Events(), ElementsAre("Buy_Coin[coin2,]", "FirstBuyIAP[Level_1,coin2]"));
  EXPECT_FALSE(Record().isFirstBuyIAP);
}

}  // namespace
}  // namespace screens_testing
