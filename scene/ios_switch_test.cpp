#include "scene/ios_switch.h"

#include <gtest/gtest.h>

#include "engine/input/ui_item.h"
#include "engine/render/sprite_renderer.h"
#include "scene/widget.h"
#include "scene/widget_test_fixture.h"

namespace {

using engine::AnchorPoint;
using engine::Color;
using engine::Vector2;
using engine::Vector3;

// The template's switch: a plate 2.33 units wide, a knob half as wide, inset 0.1. The knob rests at
// x = -1.07 (off, anchored at its left end, spanning -1.07..0.1) or 1.07 (on, anchored at its right).
class IOSSwitchTest : public widget_testing::WidgetTest {
 protected:
  static constexpr float kRestX = 112.0f / 48 - 56.0f / 48 - 0.1f;
  static constexpr Vector2 kSmall{56, 56}, kWide{56 * 1.2f, 56};

  IOSSwitch* Make(float x = 0) {
    IOSSwitch* sw = Widget::Create<IOSSwitch>();
    sw->transform().SetPosition({x, 0, 0});
    Step();  // started
    return sw;
  }
  static float KnobX(const IOSSwitch* sw) { return sw->handler->transform().localPosition().x; }
  static bool AtRest(const IOSSwitch* sw, bool on) {
    return !sw->tweener.IsActive() && std::abs(KnobX(sw) - (on ? kRestX : -kRestX)) < 1e-4f &&
           sw->handler->anchor() == (on ? AnchorPoint::MiddleRight : AnchorPoint::MiddleLeft);
  }
  static engine::UIItem* KnobItem(const IOSSwitch* sw) { return sw->handler->GetComponent<engine::UIItem>(); }
};

TEST_F(IOSSwitchTest, ADragPastTheCentreTurnsItOnWhilePressedAndBackOff) {
  IOSSwitch* sw = Make();
  EXPECT_FLOAT_EQ(sw->handlerSmallPosX, kRestX);
  EXPECT_FLOAT_EQ(sw->handlerWidePosX, -0.2f);
  Down(-0.6f, 0);  // on the knob, left of the centre
  Move(0.6f, 0);   // 1.2 units to the right, past the centre
  EXPECT_TRUE(sw->IsOn());
  EXPECT_TRUE(sw->isPressed);
  EXPECT_EQ(KnobItem(sw)->sendMessageTarget.get(), nullptr);  // a drag is no tap

  StepSeconds(0.1f);  // halfway through the 0.2 s slide; the plate's 0.15 s colour change is on its way
  EXPECT_GT(KnobX(sw), -kRestX);
  EXPECT_LT(KnobX(sw), sw->handlerWidePosX);
  const Color midway = sw->bgBack->color();
  EXPECT_GT(midway.g, sw->bgBackOffColor.g);
  EXPECT_LT(midway.g, sw->bgBackOnColor.g);
  StepSeconds(0.06f);
  EXPECT_EQ(sw->bgBack->color(), sw->bgBackOnColor);
  EXPECT_FALSE(AtRest(sw, true));
  StepSeconds(0.06f);
  EXPECT_TRUE(AtRest(sw, true));

  // Back left of the centre, more than 0.3 from where the press began.
  Move(-0.2f, 0);
  EXPECT_FALSE(sw->IsOn());
  StepSeconds(0.25f);
  EXPECT_TRUE(AtRest(sw, false));
  EXPECT_EQ(sw->bgBack->color(), sw->bgBackOffColor);

  Up(-0.2f, 0);
  EXPECT_FALSE(sw->IsOn());  // the release over the knob taps nothing
  EXPECT_FALSE(sw->isPressed);
  EXPECT_EQ(KnobItem(sw)->sendMessageTarget.get(), sw->gameObject());
  EXPECT_EQ(sw->startTouchPos, IOSSwitch::OUTOFSCREEN_POS);
}

TEST_F(IOSSwitchTest, ATapChangesTheStateOnlyThroughTheKnobsMessage) {
  IOSSwitch* sw = Make();
  Down(-0.6f, 0);
  Move(-0.4f, 0);  // 0.2 units: not a drag
  Step(3);
  EXPECT_FALSE(sw->IsOn());
  EXPECT_FALSE(sw->tweener.IsActive());
  Up(-0.4f, 0);
  EXPECT_TRUE(sw->IsOn());  // "Switch" from the knob's UI item
  StepSeconds(0.25f);
  EXPECT_TRUE(AtRest(sw, true));

  // A tap on the plate beside the knob flips it too.
  Down(-0.9f, 0);
  Up(-0.9f, 0);
  EXPECT_FALSE(sw->IsOn());
}

TEST_F(IOSSwitchTest, TheKnobWidensWhilePressedAndNarrowsEightTimesSlower) {
  IOSSwitch* sw = Make();
  Down(-0.6f, 0);
  EXPECT_TRUE(sw->internalTweenInProgress);
  StepSeconds(0.05f);
  EXPECT_EQ(sw->handler->dimensions(), kWide);
  EXPECT_FALSE(sw->internalTweenInProgress);
  EXPECT_GT(sw->bgFront->transform().localScale().x, 0.0f);  // shrinking away over 0.3 s
  EXPECT_LT(sw->bgFront->transform().localScale().x, 1.0f);
  StepSeconds(0.3f);
  EXPECT_EQ(sw->bgFront->transform().localScale(), Vector3::zero());

  Up(-0.6f, 0);  // a tap: it turns on, so the front plate stays away
  StepSeconds(0.2f);
  const float halfway = sw->handler->dimensions().x;
  EXPECT_GT(halfway, kSmall.x);
  EXPECT_LT(halfway, kWide.x);
  StepSeconds(0.25f);
  EXPECT_EQ(sw->handler->dimensions(), kSmall);
  EXPECT_EQ(sw->bgFront->transform().localScale(), Vector3::zero());
}

TEST_F(IOSSwitchTest, WithoutAKnobTweenTheKnobChangesAtOnce) {
  IOSSwitch* sw = Make();
  sw->handlerScaleTweenSec = 0;
  Down(-0.6f, 0);
  EXPECT_EQ(sw->handler->dimensions(), kWide);
  EXPECT_FALSE(sw->internalTweenInProgress);
  KnobItem(sw)->sendMessageTarget = nullptr;  // no tap message: only the release acts
  Up(-0.6f, 0);
  EXPECT_EQ(sw->handler->dimensions(), kSmall);
  EXPECT_TRUE(AtRest(sw, false));
  StepSeconds(0.35f);  // the front plate comes back
  EXPECT_EQ(sw->bgFront->transform().localScale(), Vector3::one());
}

TEST_F(IOSSwitchTest, InitWithOnStateEndsItsOwnSlideAndLeavesOthersAlone) {
  IOSSwitch* a = Make(-3);
  IOSSwitch* b = Make(3);
  a->Switch();
  b->Switch();
  StepSeconds(0.05f);
  ASSERT_TRUE(a->tweener.IsActive());
  a->InitWithOnState(false);  // mid-slide toward on
  EXPECT_FALSE(a->IsOn());
  EXPECT_TRUE(AtRest(a, false));
  EXPECT_TRUE(b->tweener.IsActive());
  EXPECT_FALSE(AtRest(b, true));
  StepSeconds(0.2f);
  EXPECT_TRUE(AtRest(b, true));
  EXPECT_TRUE(AtRest(a, false));

  a->InitWithOnState(true);  // idle: at once, within the call
  EXPECT_TRUE(a->IsOn());
  EXPECT_TRUE(AtRest(a, true));
  EXPECT_NE(a->slideTweenId(), b->slideTweenId());
}

TEST_F(IOSSwitchTest, AnOverlaySwitchWithoutAnOverlayAssertsAndCarriesOn) {
  IOSSwitch* sw = Widget::Create<IOSSwitch>();
  sw->useOnOverlay = true;
  Step();
  EXPECT_TRUE(log->Contains(engine::LogType::Exception, "You_don't_have_Overlay_Camera."));
  EXPECT_EQ(sw->cam.get(), camera);  // tracking falls back to the main camera
  Down(-0.6f, 0);
  Move(0.6f, 0);
  EXPECT_TRUE(sw->IsOn());
}

}  // namespace
