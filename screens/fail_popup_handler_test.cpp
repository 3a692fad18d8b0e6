// The fail popup: its title, the video retry offered from the seventh level when a video can play,
// and what each way out closes with: a watched video gives the beam, anything less a plain retry.
#include "screens/fail_popup_handler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "sdk/ads_stand_in.h"
#include "screens/popup_test_fixture.h"

namespace popup_testing {
namespace {

using Strings = std::vector<std::string>;

class FailPopupTest : public PopupTest {};

// Levels 5 and 6 lie either side of kVideoRetryFromLevel, and the third row takes the network away
// so that no video can play. Level 5 expects no event at all, because the handler logs only once
// the level qualifies.
TEST_F(FailPopupTest, TheVideoRetryIsOfferedFromTheSeventhLevelWhenAVideoCanPlay) {
  struct Row {
    int level;
    bool network;
    const char* title;
    bool video;
    Strings events;
  };
  const Row rows[] = {
      {5, true, "Level 6", false, {}},
      {6, true, "Level 7", true, {"RewardAds(FailPopup, Show)"}},
      {6, false, "Level 7", false, {"RewardAds(FailPopup, Hide)"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.title + std::string(row.network ? "" : " without network"));
    Restart();
    // Must come before Open, since the choice of button is made while the popup enters.
    sdk::Reachability::SetReachable(row.network);
    Open("FailPopup", &Level(row.level));
    EXPECT_EQ(Text("FailPopup", "title"), row.title);
    EXPECT_EQ(Shown("FailPopup", "btnRetry"), !row.video);
    EXPECT_EQ(Shown("FailPopup", "btnRetry2"), row.video);
    EXPECT_EQ(Events(), row.events);
    EXPECT_EQ(Sounds(), Strings{"popup_in"});
  }
}

// Each row opens the popup, takes one way out and compares the result its callback got and the ad
// events logged on the way.
TEST_F(FailPopupTest, EachWayOutClosesWithItsResult) {
  enum class Video { None, Watched, ClosedEarly, NoNetwork };
  struct Row {
    const char* what;
    std::function<void()> act;
    Video video;
    const char* result;
    Strings events;
  };
  // The events are only the state names, in order; the loop below wraps them, so "Cancel" becomes
  // "RewardAds(FailPopup, Cancel)".
  const Row rows[] = {
      {"retry", [] { Tap("FailPopup", "btnRetry"); }, Video::None, "RETRY", {"Show"}},
      {"close", [] { Tap("FailPopup", "btnClose"); }, Video::None, "STOP", {"Show"}},
      {"back key", [] { BackKey(); }, Video::None, "STOP", {"Show"}},
      {"video watched", [] { Tap("FailPopup", "btnRetry2"); }, Video::Watched, "ADDBEAM",
       {"Show", "Impression", "Receive"}},
      {"video closed early", [] { Tap("FailPopup", "btnRetry2"); }, Video::ClosedEarly, "RETRY",
       {"Show", "Impression", "Cancel"}},
      {"no network", [] { Tap("FailPopup", "btnRetry2"); }, Video::NoNetwork, "RETRY", {"Show", "Fail"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Restart();
    // Number 8 is past the video threshold and the network is still up, so opening logs "Show",
    // which is why every row's events begin with it.
    Open("FailPopup", &Level(8));
    // Cut only after opening, so the video retry was already offered and it is the playing that
    // fails: "Fail" is logged and the result falls back to RETRY.
    if (row.video == Video::NoNetwork) sdk::Reachability::SetReachable(false);
    row.act();
    // Only these two rows get as far as an ad. Input stays locked while it is up, and the test
    // ends it by hand, watched or not, which decides between ADDBEAM and RETRY.
    if (row.video == Video::Watched || row.video == Video::ClosedEarly) {
      EXPECT_TRUE(Scene::IsLocked());
      Frame();
      ASSERT_TRUE(sdk::AdsStandIn::ShownAd());
      sdk::AdsStandIn::FinishShownAd(row.video == Video::Watched);
      Frame();
    }
    Settle();
    EXPECT_FALSE(Scene::IsLocked());
    EXPECT_FALSE(Scene::IsPopupOpen());
    EXPECT_EQ(Heard({"cb:"}), Strings{"cb:FailPopup(" + std::string(row.result) + ")"});
    Strings expected;
    for (const std::string& state : row.events) expected.push_back("RewardAds(FailPopup, " + state + ")");
    EXPECT_EQ(Events(), expected);
  }
}

}  // namespace
}  // namespace popup_testing
