/*
 * Presses, releases and slides off a UI item and checks what ButtonTween does to its scale, its
 * target scale and its listener counts. The tests build their button with Make, which also stores
 * the item in the fixture, so they act through `item` and read the result with Scale. A bounce
 * moves on only through StepSeconds, so a check placed right after a press sees the state before
 * any time has passed.
 */
#include "scene/button_tween.h"

#include <gtest/gtest.h>

#include "engine/input/ui_item.h"
#include "engine/tween/tween_manager.h"
#include "scene/widget_test_fixture.h"

namespace {

using engine::Vector3;

class ButtonTweenTest : public widget_testing::WidgetTest {
 protected:
  // A button at rest scale `rest`, its tween set up before it wakes as an authored one is.
  ButtonTween* Make(float duration, Vector3 rest = {1, 1, 1}, bool onRelease = false) {
    engine::GameObject* go = engine::GameObject::Create("btnPlay");
    go->SetActive(false);
    // Set before activation, as the rest scale is the one a release must return to: with `rest` 2
    // the first test expects 2 and not the default `onUpScale` of 1.
    go->transform().SetLocalScale(rest);
    item = go->AddComponent<engine::UIItem>();
    auto* tween = go->AddComponent<ButtonTween>();
    tween->uiItem = item;
    tween->tweenDuration = duration;
    tween->InternalSetUseOnReleaseInsteadOfOnUp(onRelease);
    go->SetActive(true);
    return tween;
  }
  Vector3 Scale() const { return item->transform().localScale(); }
  engine::UIItem* item = nullptr;
};

// With duration 0 the scale is final as soon as Press or Release returns, without a step. The rest
// scale of 2 tells an absolute press scale, 0.9, from a relative one, which would give 1.8.
TEST_F(ButtonTweenTest, WithoutADurationThePressAndReleaseSnap) {
  Make(0, {2, 2, 2});
  item->Press();
  EXPECT_EQ(Scale(), (Vector3{0.9f, 0.9f, 0.9f}));  // whatever the rest scale
  item->Release();
  EXPECT_EQ(Scale(), (Vector3{2, 2, 2}));
  EXPECT_EQ(engine::TweenManager::ActiveCount(), 0);
}

TEST_F(ButtonTweenTest, APressDuringTheReleaseBounceCompletesItAndStartsFromRest) {
  ButtonTween* tween = Make(1.3f);
  item->Press();
  // 1.4 s outlasts the 1.3 s tween, so the press has settled and the progress flag is down.
  StepSeconds(1.4f);
  EXPECT_EQ(Scale(), (Vector3{0.9f, 0.9f, 0.9f}));
  EXPECT_FALSE(tween->internalTweenInProgress);

  item->Release();
  StepSeconds(0.2f);
  EXPECT_TRUE(tween->internalTweenInProgress);
  EXPECT_FALSE(Scale() == (Vector3{1, 1, 1}));  // mid bounce

  item->Press();
  EXPECT_EQ(Scale(), (Vector3{1, 1, 1}));  // the bounce completed at rest, and the press starts there
  // Only the new press runs; the release it completed no longer counts.
  EXPECT_EQ(engine::TweenManager::ActiveCount(), 1);
  EXPECT_EQ(tween->tweenTargetScale, (Vector3{0.9f, 0.9f, 0.9f}));
  StepSeconds(0.1f);
  EXPECT_LT(Scale().x, 1.0f);
}

TEST_F(ButtonTweenTest, TheReleaseEventReplacesTheUpEventWhenAsked) {
  struct Row {
    bool onRelease;
    Vector3 targetAfterSlidingOff;
  };
  for (const Row& row : {Row{false, {1, 1, 1}}, Row{true, {0.9f, 0.9f, 0.9f}}}) {
    SCOPED_TRACE(row.onRelease);
    Restart();
    ButtonTween* tween = Make(1.3f, {1, 1, 1}, row.onRelease);
    item->Press();
    item->Exit();  // the finger slides off: up, but no release yet
    EXPECT_EQ(tween->tweenTargetScale, row.targetAfterSlidingOff);
    item->Release();
    EXPECT_EQ(tween->tweenTargetScale, (Vector3{1, 1, 1}));
  }
}

TEST_F(ButtonTweenTest, ItListensOnlyWhileEnabled) {
  ButtonTween* tween = Make(1.3f);
  EXPECT_EQ(item->OnDown.count(), 1);
  tween->SetEnabled(false);
  EXPECT_EQ(item->OnDown.count() + item->OnUp.count() + item->OnRelease.count(), 0);
  tween->SetEnabled(true);
  // Enabling again adds one handler to each of the two events; a sum above 2 would mean a handler
  // left over from the first time.
  EXPECT_EQ(item->OnDown.count() + item->OnUp.count(), 2);
  engine::Object::DestroyImmediate(tween);
  EXPECT_EQ(item->OnDown.count() + item->OnUp.count(), 0);
  item->SimulateClick();
}

}  // namespace
