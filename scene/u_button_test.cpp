/*
 * Sends scripted pointer events through an element's trigger and checks what comes out at the
 * other end. A recording subclass writes its hook calls to the fixture's journal, which the table
 * test compares row by row. The scale tests step the clock between events and read the element's
 * scale and tween state. Since events go in at the trigger, the binding done in Awake is tested
 * too.
 */
#include "scene/u_button.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/tween/tween_manager.h"
#include "engine/ui/event_data.h"
#include "scene/u_button_scale.h"
#include "scene/widget_test_fixture.h"

namespace {

using engine::Vector3;
using widget_testing::Journal;

class RecordingButton : public UButton {
 public:
  // The journal is borrowed, not owned, and must outlive the button.
  explicit RecordingButton(Journal* j) : journal_(j) {}
  void OnHoverOver() override { journal_->push_back("over"); }
  void OnHoverOut() override { journal_->push_back("out"); }

 private:
  Journal* journal_;
};

// Pointer events as the event system sends them to the element's trigger.
void Send(engine::EventTrigger* et, const std::string& events) {
  std::istringstream in(events);
  // Splits at white space and sends the events in order; a word that matches none of the four
  // names sends nothing.
  for (std::string e; in >> e;) {
    engine::PointerEventData data;
    if (e == "enter") et->OnPointerEnter(data);
    if (e == "down") et->OnPointerDown(data);
    if (e == "up") et->OnPointerUp(data);
    if (e == "exit") et->OnPointerExit(data);
  }
}

class UButtonTest : public widget_testing::WidgetTest {};

TEST_F(UButtonTest, PointerEventsBecomeHoverOverAndOut) {
  struct Row {
    const char* events;
    Journal hooks;
  };
  const std::vector<Row> rows = {
      {"enter down up exit", {"over", "out"}},
      {"enter down exit up", {"over", "out"}},  // a release outside calls nothing more
      {"enter down exit enter up exit", {"over", "out", "over", "out"}},
      {"enter exit", {}},
      {"enter down exit up enter exit", {"over", "out"}},
      {"down up", {"over"}},  // a press never entered: the release is outside
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.events);
    // The rows share one journal, so it is emptied first. Buttons of earlier rows may stay, as
    // each listens only to its own trigger.
    journal.clear();
    auto* button = engine::GameObject::Create(row.events)->AddComponent<RecordingButton>(&journal);
    ASSERT_TRUE(button->et);
    Send(button->et.get(), row.events);
    EXPECT_EQ(journal, row.hooks);
  }
}

class UButtonScaleTest : public widget_testing::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    button = engine::GameObject::Create("Button")->AddComponent<UButtonScale>();
  }
  float Scale() const { return button->transform().localScale().x; }
  UButtonScale* button = nullptr;
};

TEST_F(UButtonScaleTest, AQuickReleaseStopsTheGrowthWhereItStandsAndShrinksBack) {
  Send(button->et.get(), "enter down");
  EXPECT_TRUE(button->IsTweening());
  // Half of the 0.1 s tween, so the scale must lie strictly between 1 and 1.1.
  StepSeconds(0.05f);
  const float reached = Scale();
  EXPECT_GT(reached, 1.0f);
  EXPECT_LT(reached, 1.1f);

  Send(button->et.get(), "up");
  EXPECT_EQ(Scale(), reached);  // stopped in place, nothing jumped
  // The growth was killed, so only the shrink is left running.
  EXPECT_EQ(engine::TweenManager::ActiveCount(), 1);
  Step();
  EXPECT_LT(Scale(), reached);
  StepSeconds(0.1f);
  EXPECT_EQ(button->transform().localScale(), (Vector3{1, 1, 1}));
  EXPECT_FALSE(button->IsTweening());
}

TEST_F(UButtonScaleTest, DisablingMidTweenSnapsBackToTheRecordedScale) {
  Send(button->et.get(), "enter down");
  StepSeconds(0.05f);
  button->SetEnabled(false);
  EXPECT_EQ(button->transform().localScale(), (Vector3{1, 1, 1}));
  EXPECT_FALSE(button->IsTweening());
  // A full tween length later the scale is unchanged, so the killed tween no longer writes to it.
  StepSeconds(0.1f);
  EXPECT_EQ(button->transform().localScale(), (Vector3{1, 1, 1}));
}

TEST_F(UButtonScaleTest, AnElementAlreadyAtTheHoverScaleStartsNoTween) {
  // Awake has already recorded a scale of 1, so this changes only the current scale, which then
  // equals the target of the press.
  button->transform().SetLocalScale(button->hoverScale);
  Send(button->et.get(), "enter down");
  EXPECT_FALSE(button->IsTweening());
  EXPECT_EQ(engine::TweenManager::ActiveCount(), 0);
}

}  // namespace
