// Free coins: a video watched to the end pays 30 coins, saved, flies them and closes the popup; a
// video closed early or no network pays nothing and leaves the popup open to close; each way logs its
// "RewardAds" events.
#include "screens/free_coins_popup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/invariant_text.h"
#include "screens/reward_test_fixture.h"

namespace screens_testing {
namespace {

using ::testing::ElementsAreArray;

constexpr const char* kFree = "FreeCoinsPopup";

class FreeCoinsPopupTest : public RewardTest {};

TEST_F(FreeCoinsPopupTest, OnlyAWatchedVideoPaysThirtyCoins) {
  enum class Way { Watched, Cancelled, Offline };
  struct Row {
    const char* name;
    Way way;
    int paid;
    std::vector<std::string> events;
  };
  const std::vector<Row> rows = {
      {"watched", Way::Watched, 30, {"FreeCoins Show", "FreeCoins Impression", "FreeCoins Receive"}},
      {"cancelled", Way::Cancelled, 0, {"FreeCoins Show", "FreeCoins Impression", "FreeCoins Cancel"}},
      {"offline", Way::Offline, 0, {"FreeCoins Show", "FreeCoins Fail"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    sdk::AnalyticsService::Current().ClearEvents();
    results.clear();
    const int before = Coins();
    Open(kFree);
    EXPECT_EQ(Text(kFree, "coincount"), Hollyfen::InvariantText::N0(before));
    sdk::Reachability::SetReachable(r.way != Way::Offline);
    Tap(kFree, "btn_watch");
    if (r.way == Way::Offline) {
      CloseAlert();
    } else {
      EXPECT_TRUE(Scene::IsLocked());
      AnswerVideo(r.way == Way::Watched);
    }
    EXPECT_EQ(Coins() - before, r.paid);
    EXPECT_FALSE(engine::PlayerPrefs::HasUnsavedChanges());
    EXPECT_FALSE(Scene::IsLocked());
    AdFrames(25);
    EXPECT_THAT(RewardEvents(), ElementsAreArray(r.events));
    if (r.paid) {
      EXPECT_FALSE(Scene::IsPopupOpen(kFree));  // closed itself once the coins had flown
      EXPECT_EQ(Text(kFree, "coincount"), Hollyfen::InvariantText::N0(before + r.paid));
    } else {
      ASSERT_TRUE(Scene::IsPopupOpen(kFree));
      EXPECT_TRUE(Handler<FreeCoinsPopupHandler>(kFree)->isCloseable);
      Tap(kFree, "btn_no");
      AdFrames(10);
      EXPECT_FALSE(Scene::IsPopupOpen(kFree));
    }
    sdk::Reachability::SetReachable(true);
  }
}

// During the video the popup cannot start another; the back key closes it when the input is free.
TEST_F(FreeCoinsPopupTest, ASecondTapDuringTheVideoDoesNothingAndTheBackKeyCloses) {
  Open(kFree);
  Tap(kFree, "btn_watch");
  Tap(kFree, "btn_watch");
  AnswerVideo(false);
  const std::vector<std::string>& calls = sdk::AdsStandIn::Journal();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "Show Rewarded"), 1);
  Scene::FindPopup(kFree)->SendMessage("OnEscape");
  AdFrames(10);
  EXPECT_FALSE(Scene::IsPopupOpen(kFree));
}

}  // namespace
}  // namespace screens_testing
