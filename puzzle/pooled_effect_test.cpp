// Every effect that ends by itself: it ends at its time, back in its pool, and its pool entry is reused.
#include "puzzle/pooled_effect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/game_object.h"
#include "platform/hf_pool.h"
#include "puzzle/bubble_combo_score_handler.h"
#include "puzzle/bubble_score_handler.h"
#include "puzzle/bubble_type.h"
#include "puzzle/burning_big_handler.h"
#include "puzzle/burning_small_handler.h"
#include "puzzle/chain_cracker_handler.h"
#include "puzzle/drop_animation_handler.h"
#include "puzzle/effect_test_fixture.h"
#include "puzzle/ice_cracker_handler.h"
#include "puzzle/iron_crash_handler.h"
#include "puzzle/lightning_full_handler.h"
#include "puzzle/magic_pang_handler.h"
#include "puzzle/match_animation_handler.h"
#include "puzzle/paint_change_handler.h"
#include "puzzle/plus_minus_handler.h"
#include "puzzle/remain_plus_minus_handler.h"
#include "puzzle/wood_crash_handler.h"

namespace {

using engine::GameObject;
using Hollyfen::HFPool;

// Drives pooled effects from a table of name, expected lifetime and starter, and checks that each
// ends on time and that its object is reused. SecondsInUse takes an effect by name, starts it and
// steps frames until the pool no longer counts it as occupied. Two further tests cover ends that
// do not come from the effect's own timing: a parent deactivated above it, and an early return
// followed by a new use.
struct Ending {
  const char* name;
  float lifetime;
  std::function<void(GameObject&)> start;
};

// Makes a starter for handlers whose Play needs no argument; the others get a lambda in the table.
template <class T>
std::function<void(GameObject&)> Play() {
  return [](GameObject& go) { go.GetComponent<T>()->Play(); };
}

// The lifetimes are written as numbers rather than read from the handlers, so a changed constant
// fails the test. BubbleScore has two rows because its two starts last differently, 0.45 s against
// 1 s.
const Ending kEndings[] = {
    {"IceCracker", 2.0f, Play<IceCrackerHandler>()},
    {"IronCrash", 1.2f, Play<IronCrashHandler>()},
    {"WoodCrash", 1.2f, [](GameObject& go) { go.GetComponent<WoodCrashHandler>()->Play(true); }},
    {"ChainCracker", 1.2f, Play<ChainCrackerHandler>()},
    {"BurningSmall", 2.0f, Play<BurningSmallHandler>()},
    {"BurningBig", 2.0f, Play<BurningBigHandler>()},
    {"LightningFull", 2.0f, Play<LightningFullHandler>()},
    {"MagicPang", 1.0f, Play<MagicPangHandler>()},
    {"MatchAnimation", 1.0f, [](GameObject& go) { go.GetComponent<MatchAnimationHandler>()->StartAnimation(4); }},
    {"MatchAnimation", 1.0f, [](GameObject& go) { go.GetComponent<MatchAnimationHandler>()->StartRainbowAnimation(); }},
    {"DropAnimation", 1.0f, [](GameObject& go) { go.GetComponent<DropAnimationHandler>()->StartAnimation(); }},
    {"PaintChange", 2.0f, [](GameObject& go) { go.GetComponent<PaintChangeHandler>()->StartAnimation(); }},
    {"PlusMinus", 0.6f, [](GameObject& go) { go.GetComponent<PlusMinusHandler>()->SetData(BubbleType::Minus); }},
    {"RemainPlusMinus", 0.6f, [](GameObject& go) { go.GetComponent<RemainPlusMinusHandler>()->SetData(-2); }},
    {"BubbleScore", 0.45f, [](GameObject& go) { go.GetComponent<BubbleScoreHandler>()->SetData("120"); }},
    {"BubbleScore", 1.0f,
     [](GameObject& go) { go.GetComponent<BubbleScoreHandler>()->ShowQuestPoint(3, "+{0}", engine::Color::red()); }},
    {"BubbleComboScore", 0.6f, [](GameObject& go) { go.GetComponent<BubbleComboScoreHandler>()->SetData("GREAT!"); }},
};

class PooledEffectTest : public puzzle_testing::EffectTest {
 protected:
  // Seconds from the start to the frame in which the effect is no longer in use.
  float SecondsInUse(const Ending& e, GameObject*& go) {
    go = HFPool::GetItem(e.name);
    if (!go) return -1;
    e.start(*go);
    // The cap makes an effect that never ends give -1, which fails the caller's lower bound,
    // instead of looping for ever.
    for (int frame = 1; frame <= 600; ++frame) {
      Step();
      if (!HFPool::IsOccupied(go)) return frame * kDt;
    }
    return -1;
  }
};

TEST_F(PooledEffectTest, EachEffectIsBackInItsPoolAtItsTimeAndReusedAHundredTimesOver) {
  for (const Ending& e : kEndings) {
    SCOPED_TRACE(e.name);
    Step();  // a returned effect is handed out again from the next frame
    GameObject* first = nullptr;
    const float inUse = SecondsInUse(e, first);
    ASSERT_NE(first, nullptr);
    // The end is only seen on a whole frame, hence up to two frames of lateness; 1e-4 absorbs
    // rounding in frame * kDt.
    EXPECT_GE(inUse, e.lifetime - 1e-4f);
    EXPECT_LE(inUse, e.lifetime + 2 * kDt);
    EXPECT_FALSE(first->activeSelf());
    for (int use = 0; use < 100; ++use) {
      Step();
      GameObject* again = nullptr;
      SecondsInUse(e, again);
      // Getting the same object back each time shows that every use released the entry.
      ASSERT_EQ(again, first) << "use " << use;
    }
    Step();
    // Rows with the same name share a pool, so it must still hold one object after the second of
    // them.
    EXPECT_EQ(HFPool::Instance().PoolSize(e.name), 1u);
    EXPECT_TRUE(HFPool::GetUsingItems(e.name).empty());
  }
  // CoReturnAfter asserts when its object is gone after the wait; no run above may have caused
  // that.
  EXPECT_TRUE(Asserts().empty());
}

TEST_F(PooledEffectTest, AnEffectPutAwayWithItsParentGoesBackToThePoolAtOnce) {
  GameObject* bubble = GameObject::Create("bubble");
  auto* paint = Take<PaintChangeHandler>("PaintChange", bubble);
  paint->StartAnimation();
  // 0.5 s is well short of the 2 s lifetime, so the timer cannot be what returns the effect below.
  Run(0.5f);
  bubble->SetActive(false);
  EXPECT_FALSE(HFPool::IsOccupied(paint->gameObject()));
  bubble->SetActive(true);
  EXPECT_FALSE(paint->gameObject()->activeInHierarchy());  // it does not come back frozen
  Step();
  // Taken without the bubble as parent this time, and still the same instance.
  EXPECT_EQ(Take<PaintChangeHandler>("PaintChange"), paint);
}

TEST_F(PooledEffectTest, AnEffectGivenBackEarlyDoesNotEndItsNextUseOnTheOldTimer) {
  auto* pop = Take<MatchAnimationHandler>("MatchAnimation");
  pop->StartAnimation(0);
  auto* marker = Take<PlusMinusHandler>("PlusMinus");
  marker->SetData(BubbleType::Plus);
  Run(0.3f);
  // At 0.3 s the pop's 1 s routine and the marker's 0.6 s tweens are both still pending.
  HFPool::Abandon(pop->gameObject());
  HFPool::Abandon(marker->gameObject());
  Step();
  ASSERT_EQ(Take<MatchAnimationHandler>("MatchAnimation"), pop);
  ASSERT_EQ(Take<PlusMinusHandler>("PlusMinus"), marker);
  pop->StartAnimation(1);
  marker->SetData(BubbleType::Minus);
  // Counted from the first start this is beyond 0.3 + 0.8 = 1.1 s, but only 0.8 s into the second
  // use, so a pop that ended here would have followed the old timer.
  Run(0.8f);  // past the first use's end
  EXPECT_TRUE(HFPool::IsOccupied(pop->gameObject()));
  EXPECT_FALSE(HFPool::IsOccupied(marker->gameObject()));  // its own 0.6 s are over
  // Now 0.8 + 0.25 = 1.05 s into the second use, just past its own end.
  Run(0.25f);
  EXPECT_FALSE(HFPool::IsOccupied(pop->gameObject()));
}

}  // namespace
