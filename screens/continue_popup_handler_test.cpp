// The continue popup's video continue: offered only on the first continue with a video to play, and
// its three outcomes.
#include "screens/continue_popup_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/ads_stand_in.h"
#include "screens/popup_test_fixture.h"

namespace popup_testing {
namespace {

using Strings = std::vector<std::string>;

class ContinuePopupTest : public PopupTest {};

TEST_F(ContinuePopupTest, TheVideoContinueIsOfferedOnlyOnTheFirstContinueWithAVideoToPlay) {
  struct Row {
    const char* what;
    int tryCount;
    bool network;
    bool offered;
    Strings events;
  };
  const Row rows[] = {
      {"first continue", 0, true, true, {"RewardAds(ContinuePopup, Show)"}},
      {"first continue without network", 0, false, false, {"RewardAds(ContinuePopup, Hide)"}},
      {"second continue", 1, true, false, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Restart();
    sdk::Reachability::SetReachable(row.network);
    Open("ContinuePopup", row.tryCount);
    EXPECT_EQ(Shown("ContinuePopup", "watchAndPlay"), row.offered);
    EXPECT_TRUE(Shown("ContinuePopup", "btnOK"));
    EXPECT_EQ(Events(), row.events);
    EXPECT_EQ(Sounds(), Strings{"popup_outofmoves"});
  }
}

// A watched video continues (five moves, no coins); one closed early leaves the popup for another
// choice; without network the alert explains it. The input is locked only while a video plays.
TEST_F(ContinuePopupTest, TheVideoContinuePaysOnlyAWatchedVideo) {
  struct Row {
    const char* what;
    bool network, watched;
    Strings heard;
    Strings events;
  };
  const Row rows[] = {
      {"watched", true, true, {"cb:ContinuePopup(ADDTHREEMOVE)"}, {"Show", "Impression", "Receive"}},
      {"closed early", true, false, {}, {"Show", "Impression", "Cancel"}},
      {"no network", false, false, {"AlertPopup:OnEnterPopup(AlertPopup)"}, {"Show", "Fail"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Restart();
    SetCoins(1000);
    Open("ContinuePopup", 0);
    sdk::Reachability::SetReachable(row.network);
    Tap("ContinuePopup", "watchAndPlay");
    EXPECT_EQ(Scene::IsLocked(), row.network);
    if (row.network) {
      Frame();
      ASSERT_TRUE(sdk::AdsStandIn::ShownAd());
      sdk::AdsStandIn::FinishShownAd(row.watched);
      Frame();
    }
    Settle();
    EXPECT_FALSE(Scene::IsLocked());
    EXPECT_EQ(Heard({"cb:", "AlertPopup:OnEnterPopup"}), row.heard);
    Strings expected;
    for (const std::string& state : row.events) expected.push_back("RewardAds(ContinuePopup, " + state + ")");
    EXPECT_EQ(Events(), expected);
    EXPECT_EQ(Scene::IsPopupOpen("ContinuePopup"), !row.watched);
    EXPECT_EQ(Coins(), 1000);
  }
}

}  // namespace
}  // namespace popup_testing
