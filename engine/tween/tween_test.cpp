/*
 * Checks what a single tween does over time: the values of each kind, delays, loops, callbacks,
 * time scale, and what happens when its target dies or its setter throws. A test builds tweens on
 * fresh objects, steps a known number of frames at 60 per second and compares transforms, a shared
 * probe or a log of callback names with their frames. Linear easing is set in most places so that
 * expected values are plain fractions of the way. The table tests reset the engine before each
 * row, which drops leftover tweens and starts the frame count anew.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/math/mathf.h"
#include "engine/test_support.h"
#include "engine/time.h"
#include "engine/tween/tween_manager.h"

namespace engine {
namespace {

using Log_ = std::vector<std::string>;

::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
  // Compares axis by axis rather than by distance, so each axis may be off by the full tolerance.
  for (int i = 0; i < 3; ++i)
    if (std::fabs(actual[i] - expected[i]) > tolerance)
      return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") != ("
                                           << expected.x << ", " << expected.y << ", " << expected.z << ")";
  return ::testing::AssertionSuccess();
}

// Euler angles as signed degrees in (-180, 180], so a small turn either way reads plainly.
Vector3 Signed(Vector3 e) { return {Mathf::DeltaAngle(0, e.x), Mathf::DeltaAngle(0, e.y), Mathf::DeltaAngle(0, e.z)}; }

class TweenTest : public testing::EngineTest {
 protected:
  std::string At(const std::string& what) { return what + "@" + std::to_string(Time::frameCount()); }
  // Steps to `seconds` since the test began, at 60 frames per second.
  void StepTo(float seconds) {
    // Rounds to the nearest frame, since a product just below a whole number would otherwise lose
    // one. Times given to successive calls must not go back: the step count is the target frame
    // less the present one.
    int target = static_cast<int>(std::lround(seconds * 60.0f));
    Step(target - Time::frameCount());
  }
  Log_ log;
};

// A child at local (1, 2, 3) of a parent at world (10, 0, 0); unit scale, no rotation.
struct Row {
  // The child therefore starts at world (11, 2, 3), which is why a world move to x = 15 is at 12
  // after a quarter.
  const char* name;
  std::function<void(Transform&)> build;  // makes a 1 s Linear tween
  std::function<Vector3(Transform&)> read;
  Vector3 quarter, half, end;
};

struct Probe {
  Color color{0, 0, 0, 1};
  float value = 0;
};
// At namespace scope because the table below is static and its lambdas outlive the call that
// builds them; captured locals would be gone by the time they run.
Probe probe;

Vector3 LocalPos(Transform& t) { return t.localPosition(); }
Vector3 WorldPos(Transform& t) { return t.position(); }
Vector3 LocalScale(Transform& t) { return t.localScale(); }
Vector3 LocalEuler(Transform& t) { return Signed(t.localEulerAngles()); }

const std::vector<Row>& KindRows() {
  // Columns are the values after 15, 30 and 60 frames. OutQuad is 1 - 0.75 * 0.75 = 0.4375 at a
  // quarter and 0.75 at half time, hence x = 4. Turning to 340 goes 20 degrees backwards, but
  // Beyond360 keeps all 540 degrees: half time is 270, read as -90. The open path has two legs of
  // 4, so a quarter of its 8 units is x = 3; a first point where the child already stands adds no
  // length and changes nothing. The closed path spends its second half returning to the start.
  static const std::vector<Row> rows = {
      {"local move", [](Transform& t) { Tween::MoveLocal(t, {5, 2, 3}, 1).SetEase(Ease::Linear); }, LocalPos,
       {2, 2, 3}, {3, 2, 3}, {5, 2, 3}},
      {"world move", [](Transform& t) { Tween::Move(t, {15, 2, 3}, 1).SetEase(Ease::Linear); }, WorldPos,
       {12, 2, 3}, {13, 2, 3}, {15, 2, 3}},
      {"local move in x and y only", [](Transform& t) { Tween::MoveLocalXY(t, {5, 6}, 1).SetEase(Ease::Linear); },
       LocalPos, {2, 3, 3}, {3, 4, 3}, {5, 6, 3}},
      {"world move in x and y only", [](Transform& t) { Tween::MoveXY(t, {15, 6}, 1).SetEase(Ease::Linear); },
       WorldPos, {12, 3, 3}, {13, 4, 3}, {15, 6, 3}},
      {"relative move",
       [](Transform& t) { Tween::MoveLocal(t, {4, 4, 0}, 1).SetEase(Ease::Linear).SetRelative(); }, LocalPos,
       {2, 3, 3}, {3, 4, 3}, {5, 6, 3}},
      {"default ease is OutQuad", [](Transform& t) { Tween::MoveLocal(t, {5, 2, 3}, 1); }, LocalPos,
       {1 + 4 * 0.4375f, 2, 3}, {4, 2, 3}, {5, 2, 3}},
      {"uniform scale", [](Transform& t) { Tween::Scale(t, 3, 1).SetEase(Ease::Linear); }, LocalScale,
       {1.5f, 1.5f, 1.5f}, {2, 2, 2}, {3, 3, 3}},
      {"scale of one axis", [](Transform& t) { Tween::ScaleY(t, 3, 1).SetEase(Ease::Linear); }, LocalScale,
       {1, 1.5f, 1}, {1, 2, 1}, {1, 3, 1}},
      {"scale from the end value back to the present one",
       [](Transform& t) { Tween::Scale(t, 3, 1).SetEase(Ease::Linear).From(); }, LocalScale, {2.5f, 2.5f, 2.5f},
       {2, 2, 2}, {1, 1, 1}},
      {"scale from a value", [](Transform& t) { Tween::Scale(t, 3, 1).SetEase(Ease::Linear).From(0); }, LocalScale,
       {0.75f, 0.75f, 0.75f}, {1.5f, 1.5f, 1.5f}, {3, 3, 3}},
      {"absolute rotation",
       [](Transform& t) { Tween::RotateLocal(t, {0, 0, 90}, 1).SetEase(Ease::Linear); }, LocalEuler,
       {0, 0, 22.5f}, {0, 0, 45}, {0, 0, 90}},
      {"rotation the short way round",
       [](Transform& t) { Tween::RotateLocal(t, {0, 0, 340}, 1).SetEase(Ease::Linear); }, LocalEuler,
       {0, 0, -5}, {0, 0, -10}, {0, 0, -20}},
      {"rotation beyond 360 degrees",
       [](Transform& t) { Tween::RotateLocal(t, {0, 0, 540}, 1, RotateMode::Beyond360).SetEase(Ease::Linear); },
       LocalEuler, {0, 0, 135}, {0, 0, -90}, {0, 0, 180}},
      {"relative rotation",
       [](Transform& t) {
         // Set before the tween is built, so the turn runs from 30 to 120 and a quarter adds 22.5.
         t.SetLocalEulerAngles({0, 0, 30});
         Tween::RotateLocal(t, {0, 0, 90}, 1).SetEase(Ease::Linear).SetRelative();
       },
       LocalEuler, {0, 0, 52.5f}, {0, 0, 75}, {0, 0, 120}},
      {"relative spin of whole turns",
       [](Transform& t) {
         // A quarter of -720 is -180, which Signed reads as 180; half time and the end are whole
         // turns and read as 0.
         Tween::RotateLocal(t, {0, 0, -720}, 1, RotateMode::Beyond360).SetEase(Ease::Linear).SetRelative();
       },
       LocalEuler, {0, 0, 180}, {0, 0, 0}, {0, 0, 0}},
      {"rotation from an angle back to the present one",
       [](Transform& t) { Tween::RotateLocal(t, {0, 0, 40}, 1).SetEase(Ease::Linear).From(); }, LocalEuler,
       {0, 0, 30}, {0, 0, 20}, {0, 0, 0}},
      {"path through waypoints at an even speed",
       [](Transform& t) { Tween::PathLocal(t, {{5, 2, 3}, {5, 6, 3}}, 1).SetEase(Ease::Linear); }, LocalPos,
       {3, 2, 3}, {5, 2, 3}, {5, 6, 3}},
      {"path whose first point is where it stands",
       [](Transform& t) { Tween::PathLocal(t, {{1, 2, 3}, {5, 2, 3}, {5, 6, 3}}, 1).SetEase(Ease::Linear); },
       LocalPos, {3, 2, 3}, {5, 2, 3}, {5, 6, 3}},
      {"closed path", [](Transform& t) { Tween::PathLocal(t, {{5, 2, 3}}, 1, true).SetEase(Ease::Linear); },
       LocalPos, {3, 2, 3}, {5, 2, 3}, {1, 2, 3}},
      {"world path", [](Transform& t) { Tween::Path(t, {{15, 2, 3}, {15, 6, 3}}, 1).SetEase(Ease::Linear); },
       WorldPos, {13, 2, 3}, {15, 2, 3}, {15, 6, 3}},
      {"float through getter and setter",
       [](Transform&) {
         probe.value = 2;
         Tween::To([] { return probe.value; }, [](float v) { probe.value = v; }, 6.0f, 1).SetEase(Ease::Linear);
       },
       [](Transform&) { return Vector3{probe.value, 0, 0}; }, {3, 0, 0}, {4, 0, 0}, {6, 0, 0}},
      {"colour through getter and setter",
       [](Transform&) {
         // The reader returns red, green and alpha, since a vector has room for three; blue is 0
         // at both ends. Alpha falls from 1 to 0.
         probe.color = {0, 0, 0, 1};
         Tween::To([] { return probe.color; }, [](Color c) { probe.color = c; }, Color{1, 0.5f, 0, 0}, 1)
             .SetEase(Ease::Linear);
       },
       [](Transform&) { return Vector3{probe.color.r, probe.color.g, probe.color.a}; }, {0.25f, 0.125f, 0.75f},
       {0.5f, 0.25f, 0.5f}, {1, 0.5f, 0}},
  };
  return rows;
}

TEST_F(TweenTest, EveryKindReachesItsValuesOnTime) {
  for (const Row& row : KindRows()) {
    // Needed for the count at the end of the row, which is for the whole engine and must come back
    // to 0.
    Engine::Reset();
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetLocalPosition({10, 0, 0});
    GameObject* go = GameObject::Create("child", parent);
    Transform& t = go->transform();
    t.SetLocalPosition({1, 2, 3});
    row.build(t);
    Step(15);
    EXPECT_TRUE(Near(row.read(t), row.quarter)) << row.name << " at a quarter";
    Step(15);
    EXPECT_TRUE(Near(row.read(t), row.half)) << row.name << " at half time";
    Step(30);
    EXPECT_TRUE(Near(row.read(t), row.end)) << row.name << " at the end";
    EXPECT_EQ(TweenManager::ActiveCount(), 0) << row.name << " still runs";
  }
}

TEST_F(TweenTest, CallbacksRunOnStartEveryUpdateAndOnceAtTheEnd) {
  GameObject* go = GameObject::Create("go");
  // The delay of two frames is over at frame 2, where the tween starts and also updates for the
  // first time, still at its start value. Three frames later it updates once more and then
  // completes. Stepping to frame 8 shows that nothing is called after that.
  Tween::MoveLocal(go->transform(), {1, 0, 0}, 3 * kDt)
      .SetDelay(2 * kDt)
      .OnStart([&] { log.push_back(At("start")); })
      .OnUpdate([&] { log.push_back(At("update")); })
      .OnComplete([&] { log.push_back(At("complete")); });
  Step(8);
  EXPECT_EQ(log, (Log_{"start@2", "update@2", "update@3", "update@4", "update@5", "complete@5"}));
}

TEST_F(TweenTest, StartValuesAreReadWhenTheDelayEndsNotWhenBuilt) {
  GameObject* go = GameObject::Create("go");
  Transform& t = go->transform();
  Tween::MoveLocal(t, {10, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] {
    log.push_back(At("start x=" + std::to_string(static_cast<int>(t.localPosition().x))));
  });
  Tween::Scale(t, {2, 2, 2}, 1).SetEase(Ease::Linear).SetDelay(0.5f).SetRelative();
  StepTo(0.25f);
  // Both tweens must take these values as their start at frame 30. At 1 s the move is halfway from
  // 4 to 10, at 7, and the relative scale halfway from 3 to 3 + 2, at 4.
  t.SetLocalPosition({4, 0, 0});  // moved by someone else while the tweens wait
  t.SetLocalScale(3);
  StepTo(1.0f);
  EXPECT_TRUE(Near(t.localPosition(), {7, 0, 0}));
  EXPECT_TRUE(Near(t.localScale(), {4, 4, 4}));
  StepTo(1.5f);
  EXPECT_TRUE(Near(t.localPosition(), {10, 0, 0}));
  EXPECT_TRUE(Near(t.localScale(), {5, 5, 5}));
  EXPECT_EQ(log, (Log_{"start x=4@30"}));
}

struct LoopRow {
  LoopType type;
  int count;
  float at[3];  // x at 0.25 s, 1.25 s, 2.25 s
  float end;    // x at 4 s
  bool ends;
};

TEST_F(TweenTest, LoopsRestartComeBackOrAddUp) {
  // In the second cycle Yoyo runs back, so 1.25 s gives 7.5 instead of 2.5, while Incremental
  // builds on the 10 already covered and gives 12.5. An even Yoyo count rests at the start: with
  // two cycles x is already 0 at 2.25 s. The endless row may not complete.
  const LoopRow rows[] = {
      {LoopType::Restart, 3, {2.5f, 2.5f, 2.5f}, 10, true},
      {LoopType::Yoyo, 3, {2.5f, 7.5f, 2.5f}, 10, true},
      {LoopType::Yoyo, 2, {2.5f, 7.5f, 0}, 0, true},
      {LoopType::Incremental, 3, {2.5f, 12.5f, 22.5f}, 30, true},
      {LoopType::Yoyo, -1, {2.5f, 7.5f, 2.5f}, 0, false},  // at 4 s: at the start of a forward cycle
  };
  for (const LoopRow& row : rows) {
    // StepTo counts from frame 0. Without a reset the second row would ask for 15 - 240 steps.
    Engine::Reset();
    GameObject* go = GameObject::Create("go");
    Transform& t = go->transform();
    int completions = 0;
    Tween::MoveLocal(t, {10, 0, 0}, 1).SetEase(Ease::Linear).SetLoops(row.count, row.type).OnComplete([&] {
      ++completions;
    });
    std::string name = std::to_string(static_cast<int>(row.type)) + "x" + std::to_string(row.count);
    const float times[3] = {0.25f, 1.25f, 2.25f};
    for (int i = 0; i < 3; ++i) {
      StepTo(times[i]);
      EXPECT_NEAR(t.localPosition().x, row.at[i], 1e-3f) << name << " at " << times[i] << " s";
    }
    StepTo(4.0f);
    EXPECT_NEAR(t.localPosition().x, row.end, 1e-3f) << name << " at 4 s";
    EXPECT_EQ(completions, row.ends ? 1 : 0) << name;
  }
}

TEST_F(TweenTest, IgnoringTheTimeScaleRunsAtTimeScaleZero) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  Tween::MoveLocal(a->transform(), {10, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5f).SetIgnoreTimeScale();
  Tween::MoveLocal(b->transform(), {10, 0, 0}, 1).SetEase(Ease::Linear);
  Time::SetTimeScale(0);
  // At scale 0 the delay of a passes in unscaled time too: 0.5 s of waiting leaves 0.5 s of
  // moving, so x is 5. At scale 0.5 the next 60 frames give b half a second, while a has its full
  // second and ends.
  Step(60);
  EXPECT_NEAR(a->transform().localPosition().x, 5, 1e-3f);
  EXPECT_EQ(b->transform().localPosition().x, 0);
  Time::SetTimeScale(0.5f);
  Step(60);
  EXPECT_NEAR(a->transform().localPosition().x, 10, 1e-3f);
  EXPECT_NEAR(b->transform().localPosition().x, 5, 1e-3f);
}

TEST_F(TweenTest, AZeroLengthTweenEndsAtItsFirstUpdate) {
  GameObject* go = GameObject::Create("go");
  Tween::MoveLocal(go->transform(), {3, 0, 0}, 0).OnComplete([&] { log.push_back(At("complete")); });
  // Building a tween of no length runs nothing; the jump and the callback wait for the first
  // frame.
  EXPECT_TRUE(log.empty());
  Step();
  EXPECT_EQ(log, (Log_{"complete@1"}));
  EXPECT_TRUE(Near(go->transform().localPosition(), {3, 0, 0}));
}

TEST_F(TweenTest, PunchSwingsBothWaysAndComesToRest) {
  GameObject* go = GameObject::Create("go");
  Transform& t = go->transform();
  t.SetLocalEulerAngles({0, 0, 30});
  // Four swings, the ones back past the start at half strength.
  Tween::PunchRotation(t, {0, 0, 10}, 1, 4, 0.5f).SetEase(Ease::Linear);
  // Largest swings to either side of the resting 30 degrees, sampled once a frame. Each swing
  // lasts a quarter second and the strength fades evenly to 0, so the first crest has 1 - 1/8 of
  // it left and the second 1 - 3/8, halved for going backwards: 8.75 and -3.125. The crests fall
  // near frames 7.5 and 22.5, between two samples, hence the wide tolerance.
  float lo = 0, hi = 0;
  for (int i = 0; i < 60; ++i) {
    Step();
    float z = Mathf::DeltaAngle(30, t.localEulerAngles().z);
    lo = std::min(lo, z);
    hi = std::max(hi, z);
  }
  EXPECT_NEAR(hi, 10 * 0.875f, 0.15f);        // first crest, an eighth in
  EXPECT_NEAR(lo, -10 * 0.5f * 0.625f, 0.15f);  // second crest, backwards
  EXPECT_TRUE(Near(Signed(t.localEulerAngles()), {0, 0, 30}));
}

TEST_F(TweenTest, AlphaTweenKeepsATintSetMeanwhile) {
  probe.color = {1, 1, 1, 1};
  Tween::ToAlpha(nullptr, [] { return probe.color; }, [](Color c) { probe.color = c; }, 0, 1)
      .SetEase(Ease::Linear);
  StepTo(0.5f);
  EXPECT_NEAR(probe.color.a, 0.5f, 1e-3f);
  // The tint changes halfway and keeps the alpha reached so far. The tween has to read the colour
  // afresh for each write; one that wrote back the white it began with would lose the red.
  probe.color = Color::red().WithAlpha(probe.color.a);
  StepTo(1.0f);
  EXPECT_EQ(probe.color, (Color{1, 0, 0, 0}));
}

// Writes into itself, so a tween that reached it after its death would be a use after free.
class Tinted : public Component {
 public:
  Color color{1, 1, 1, 1};
};

TEST_F(TweenTest, ATweenWhoseTargetDiedStopsQuietly) {
  GameObject* moved = GameObject::Create("moved");
  GameObject* tinted = GameObject::Create("tinted");
  auto* tint = tinted->AddComponent<Tinted>();
  Tween move = Tween::MoveLocal(moved->transform(), {10, 0, 0}, 1)
                   .OnUpdate([&] { log.push_back("move:update"); })
                   .OnComplete([&] { log.push_back("move:complete"); });
  // The getter and setter hold a bare pointer to the component, so only the target given first
  // tells the tween when to stop calling them.
  Tween fade = Tween::ToColor(
                   tint, [tint] { return tint->color; }, [tint](Color c) { tint->color = c; }, Color::clear(), 1)
                   .OnComplete([&] { log.push_back("fade:complete"); });
  Step(10);
  log.clear();
  // Destroy takes effect at the end of the frame, so the move still updates once in the next step.
  // Only the component of the second object goes, which shows that a component can be a target by
  // itself.
  Object::Destroy(moved);
  Object::Destroy(tint);
  Step(60);
  EXPECT_EQ(log, (Log_{"move:update"}));  // the frame it was destroyed in, before the end of that frame
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(fade.IsActive());
  EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, ATweenWhoseSetterThrowsStopsAloneAndTheOthersRunOn) {
  LogCapture capture;
  float value = 0;
  // Built before the good tween: an exception that left the update loop would keep the other from
  // advancing. One message after 30 frames shows that the setter was not tried again.
  Tween bad = Tween::To([] { return 0.0f; }, [](float) { throw std::runtime_error("no such bar"); }, 1.0f, 1);
  Tween good = Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f);
  Step(30);
  EXPECT_FALSE(bad.IsActive());
  EXPECT_FLOAT_EQ(value, 1);
  EXPECT_EQ(capture.Messages(LogType::Exception), (Log_{"Exception in tween; it is stopped: no such bar"}));
}

}  // namespace
}  // namespace engine
