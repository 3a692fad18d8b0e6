// The timed offers as the map overlay shows them, on a set clock: the special offer's first impression
// and its three days, the holiday pack after it, the weekend-sale windows, the stored times and the
// reminders registered.
#include "screens/timed_offer_schedule.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "screens/setting_overlay_test_fixture.h"

namespace {

using ::testing::ElementsAre;
using engine::DateTime;
using screens_testing::OverlayTest;

class TimedOfferScheduleTest : public OverlayTest {
 protected:
  // The data, with the player on level `l` + 1 of the first package (last unlocked level l + 1).
  void Load(int l) {
    UseData(2, 30);
    Progress(0, l);
    Root().currentPackage = &Package(0);
    Root().currentLevel = &Level(0, l);
  }
  void Enter() {
    BuildOverlayScene();
    EnterMap();
  }
  static Data::UserDataRecord& Record() { return Root().userdata->record(); }
  static bool OfferShown() { return Shown(Overlay()->specialOffer); }
  static bool PackShown() { return Shown(Overlay()->holidayPack); }
  static bool SaleShown() { return Shown(Overlay()->weekendSale); }
};

// ----- the special offer -----

TEST_F(TimedOfferScheduleTest, TheFirstImpressionWaitsForLevel16OrTheFirstShortageOfCoins) {
  struct Case {
    bool coinPoor;  // never yet short of coins
    int level;      // 0-based index of the current level
    bool offered;
  };
  for (const Case c : {Case{true, 14, false}, Case{true, 15, true}, Case{false, 0, true}}) {
    SCOPED_TRACE(std::to_string(c.level) + (c.coinPoor ? " poor" : ""));
    Restart();
    Load(c.level);
    Record().isFirstCoinPoor = c.coinPoor;
    Enter();
    EXPECT_EQ(OfferShown(), c.offered);
    EXPECT_EQ(Record().isOpendSpecialOffer, c.offered);
    EXPECT_EQ(Drain(), c.offered ? screens_testing::Journal{"SpecialOfferPopup:enter(self)"} : screens_testing::Journal{});
    EXPECT_EQ(alarms.size(), c.offered ? 1u : 0u);
  }
}

TEST_F(TimedOfferScheduleTest, TheOfferRunsThreeDaysFromItsImpressionAndNeverStartsAgain) {
  SetNow(DateTime(2024, 3, 5, 10, 0, 0, 500));
  Load(15);
  Enter();
  EXPECT_EQ(Record().specialOfferImpressionTime, "2024/03/08 10:00:00");
  EXPECT_THAT(alarms, ElementsAre("2024/03/08 10:00:00"));
  EXPECT_EQ(Label(Overlay()->specialOfferText), "71:59:59");
  EXPECT_THAT(Drain(), ElementsAre("SpecialOfferPopup:enter(self)"));
  EXPECT_TRUE(OfferShown());  // closing its popup evaluates again: still running

  Tick(engine::TimeSpan(72, 0, 0));
  EXPECT_FALSE(OfferShown());
  EXPECT_TRUE(Overlay()->leftPopups.empty());
  ReenterMap();
  EXPECT_FALSE(OfferShown());
  EXPECT_THAT(Drain(), ElementsAre());
  EXPECT_EQ(alarms.size(), 1u);
}

TEST_F(TimedOfferScheduleTest, ABoughtOfferHidesItsButtonAndLetsTheHolidayPackFollowFromTheNextEntry) {
  SetNow(DateTime(2024, 12, 1, 12, 0, 0));  // Christmas
  Load(15);
  Enter();
  EXPECT_TRUE(OfferShown());
  // Bought in its popup: the popup's close hides the button, and the pack waits for the next entry.
  Hollyfen::Wallet::Gain("specialoffer1", 1);
  EXPECT_THAT(Drain(), ElementsAre("SpecialOfferPopup:enter(self)"));
  EXPECT_FALSE(OfferShown());
  EXPECT_FALSE(PackShown());

  ReenterMap();
  EXPECT_TRUE(PackShown());
  EXPECT_EQ(Overlay()->holidayIcon->name(), "btn_xmaspack");
  EXPECT_EQ(Label(Overlay()->holidayPackText), "588:00:00");  // to 00:00 of December 26
  EXPECT_TRUE(Record().isOpendHolidayPack);
  EXPECT_THAT(Drain(), ElementsAre("HolidayPackPopup:enter(self)"));
  EXPECT_TRUE(PackShown());
  ReenterMap();
  EXPECT_TRUE(PackShown());
  EXPECT_THAT(Drain(), ElementsAre());

  // Bought in this window: gone until the next one.
  Record().isBuyHolidayPack = true;
  ReenterMap();
  EXPECT_FALSE(PackShown());
}

TEST_F(TimedOfferScheduleTest, OnTheLastDayOfAWindowThePackButtonGoesAtOnceButItsPopupStillOpensOnce) {
  for (const DateTime day : {DateTime(2024, 12, 26, 9, 0, 0), DateTime(2025, 2, 15, 9, 0, 0)}) {
    SCOPED_TRACE(day.ToString("yyyy/MM/dd"));
    Restart();
    SetNow(day);
    Load(15);
    Record().isOpendSpecialOffer = true;  // ended long ago
    Enter();
    EXPECT_FALSE(PackShown());
    EXPECT_EQ(Overlay()->holidayIcon->name(), day.Month() == 12 ? "btn_xmaspack" : "btn_valentinepack");
    EXPECT_THAT(Drain(), ElementsAre("HolidayPackPopup:enter(self)"));
  }
}

// ----- the weekend sale -----

TEST_F(TimedOfferScheduleTest, TheSaleWaitsForLevel18AndThenForTheComingSaturday) {
  SetNow(DateTime(2024, 3, 6, 15, 0, 0));  // a Wednesday
  Load(16);                                // last unlocked level 17
  Record().isOpendSpecialOffer = true;
  Enter();
  EXPECT_FALSE(SaleShown());
  EXPECT_EQ(Record().weekendSaleStartTime, "NONE");

  Level(0, 17).record().locked = false;  // level 18 unlocked
  ReenterMap();
  EXPECT_FALSE(SaleShown());
  EXPECT_EQ(Record().weekendSaleStartTime, "2024/03/09 00:00:00");
  EXPECT_THAT(Drain(), ElementsAre());
}

TEST_F(TimedOfferScheduleTest, WindowsRunFromSaturdayMidnightUpToMondayMidnight) {
  struct Case {
    DateTime now;
    const char* stored;
    bool shown, popup;
    const char* storedAfter;
    const char* label;
  };
  const Case cases[] = {
      // An expired window of an earlier week on a Saturday morning: today's starts at once.
      {DateTime(2024, 3, 9, 9, 0, 0), "2024/02/24 00:00:00", true, true, "2024/03/09 00:00:00", "39:00:00"},
      // The window's own Saturday, its popup already shown: the button alone.
      {DateTime(2024, 3, 10, 23, 0, 0), "2024/03/09 00:00:00", true, false, "2024/03/09 00:00:00", "01:00:00"},
      // Monday 00:00 exactly: over, and not yet replaced.
      {DateTime(2024, 3, 11, 0, 0, 0), "2024/03/09 00:00:00", false, false, "2024/03/09 00:00:00", nullptr},
      // Just after: the next Saturday's window.
      {DateTime(2024, 3, 11, 0, 0, 1), "2024/03/09 00:00:00", false, false, "2024/03/16 00:00:00", nullptr},
      // A start that does not parse: a new window.
      {DateTime(2024, 3, 9, 9, 0, 0), "soon", true, true, "2024/03/09 00:00:00", "39:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now.ToString("yyyy/MM/dd HH:mm:ss") + " " + c.stored);
    Restart();
    SetNow(c.now);
    Load(18);
    Record().isOpendSpecialOffer = true;
    Record().weekendSaleStartTime = c.stored;
    Record().isOpendWeekendSale = !c.popup;
    Enter();
    EXPECT_EQ(SaleShown(), c.shown);
    EXPECT_EQ(Record().weekendSaleStartTime, c.storedAfter);
    if (c.label) {
      EXPECT_EQ(Label(Overlay()->weekendSaleTime), c.label);
    }
    EXPECT_EQ(Drain(), c.popup ? screens_testing::Journal{"WeekendSalePopup:enter(self)"} : screens_testing::Journal{});
    EXPECT_EQ(SaleShown(), c.shown);  // closing its popup evaluates again
  }
}

TEST_F(TimedOfferScheduleTest, APurchaseSkipsTheNextWeekendAndTheOneAfterOpensAgain) {
  SetNow(DateTime(2024, 3, 9, 10, 0, 0));
  Load(18);
  Record().isOpendSpecialOffer = true;
  Enter();
  EXPECT_TRUE(SaleShown());
  TimedOfferSchedule::MoveWeekendSaleAfterPurchase();  // as the sale's popup does on a purchase
  EXPECT_THAT(Drain(), ElementsAre("WeekendSalePopup:enter(self)"));
  EXPECT_EQ(Record().weekendSaleStartTime, "2024/03/23 00:00:00");
  EXPECT_FALSE(SaleShown());

  SetNow(DateTime(2024, 3, 16, 10, 0, 0));
  ReenterMap();
  EXPECT_FALSE(SaleShown());
  SetNow(DateTime(2024, 3, 23, 10, 0, 0));
  ReenterMap();
  EXPECT_TRUE(SaleShown());
  EXPECT_THAT(Drain(), ElementsAre("WeekendSalePopup:enter(self)"));
}

TEST_F(TimedOfferScheduleTest, TheSaleButtonGoesWhenItsWindowEndsWhileTheMapIsShown) {
  SetNow(DateTime(2024, 3, 10, 23, 59, 58));
  Load(18);
  Record().isOpendSpecialOffer = true;
  Record().weekendSaleStartTime = "2024/03/09 00:00:00";
  Record().isOpendWeekendSale = true;
  Enter();
  EXPECT_TRUE(SaleShown());
  EXPECT_EQ(Label(Overlay()->weekendSaleTime), "00:00:02");
  Tick(engine::TimeSpan(0, 0, 3));
  EXPECT_FALSE(SaleShown());
}

}  // namespace
