// The ready ribbon: its sound, its close with no result one second after it came whatever the player
// does, and a close the screen manager refuses then, made once it can be.
#include "screens/ready_ribbon_popup_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "screens/popup_test_fixture.h"

namespace popup_testing {
namespace {

using Strings = std::vector<std::string>;

class ReadyRibbonPopupTest : public PopupTest {};

TEST_F(ReadyRibbonPopupTest, ItClosesItselfWithNoResultOneSecondAfterItCameWhateverThePlayerDoes) {
  Open("ReadyRibbonPopup", {}, false);
  Frame(3);  // 0.75 s
  BackKey();
  EXPECT_TRUE(Scene::IsPopupOpen("ReadyRibbonPopup"));
  EXPECT_FALSE(Scene::IsPopupClosing());
  Frame();  // 1 s
  EXPECT_FALSE(Scene::IsPopupOpen("ReadyRibbonPopup"));
  Settle();
  EXPECT_EQ(Heard({"cb:"}), Strings{"cb:ReadyRibbonPopup(null)"});
  EXPECT_EQ(Sounds(), Strings{"play_ready"});
}

TEST_F(ReadyRibbonPopupTest, ACloseRefusedWhileAnotherPopupIsOverItIsMadeWhenThatOneHasGone) {
  engine::LogCapture logs;
  Open("ReadyRibbonPopup", {}, false);
  Frame(2);
  Scene::ShowPopup("AlertPopup");
  Frame(8);  // the ribbon's second is long over
  EXPECT_TRUE(Scene::IsPopupOpen("ReadyRibbonPopup"));
  EXPECT_EQ(Heard({"cb:"}), Strings{});
  EXPECT_EQ(logs.Count(engine::LogType::Exception), 0) << "no close asked for while another popup is on top";

  CloseStandIn("AlertPopup");
  Frame();
  Settle();
  EXPECT_FALSE(Scene::IsPopupOpen());
  EXPECT_EQ(Heard({"cb:"}), Strings{"cb:ReadyRibbonPopup(null)"});
}

}  // namespace
}  // namespace popup_testing
