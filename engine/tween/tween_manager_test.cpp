/*
 * Checks the ways to steer running tweens from outside: by id, by target, by handle, all at once,
 * or by awaiting one in a routine. The fixture gives each test two objects and a log; tests start
 * slides, step whole frames, act between two frames, then mostly step on to see what ended and
 * what still runs. Sixty steps make one second, so a 1 s slide to 10 gains 2.5 in 15 steps.
 */
#include "engine/tween/tween_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/test_support.h"
#include "engine/time.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

namespace engine {
namespace {

using Log_ = std::vector<std::string>;

std::string At(const std::string& what) { return what + "@" + std::to_string(Time::frameCount()); }

class TweenControlTest : public testing::EngineTest {
 protected:
  // Table tests call this again for each row, so it must leave nothing of the row before, or old
  // tweens would add to the counts.
  void SetUp() override {
    EngineTest::SetUp();
    go = GameObject::Create("go");
    other = GameObject::Create("other");
    log.clear();
  }
  // The callback holds a copy of the name, so it does not need obj when it runs.
  Tween Slide(GameObject* obj, TweenId id, float duration = 1) {
    std::string name = obj->name();
    return Tween::MoveLocal(obj->transform(), {10, 0, 0}, duration)
        .SetEase(Ease::Linear)
        .SetId(std::move(id))
        .OnComplete([this, name] { log.push_back(name + ":complete"); });
  }
  float x(GameObject* obj) const { return obj->transform().localPosition().x; }

  GameObject* go = nullptr;
  GameObject* other = nullptr;
  Log_ log;
};

struct ControlRow {
  const char* name;
  std::function<int(Tween&, Transform&)> act;  // answers how many tweens it reached
  int reached;
  float x;  // where `go` rests afterwards
  Log_ log;
  float otherX;  // where the 2 s slide of `other` stands afterwards
};

TEST_F(TweenControlTest, CompleteJumpsToTheEndAndCallsBackKillStopsWhereItStands) {
  // Each row acts at 0.5 s, where go is at 5 and other, half as fast, at 2.5. By 1.25 s other has
  // reached 6.25 unless the row ended it too. With an id nobody has, go runs out by itself and so
  // still logs its completion.
  const std::vector<ControlRow> rows = {
      {"kill by id", [](Tween&, Transform&) { return TweenManager::KillById("slide"); }, 1, 5, {}, 6.25f},
      {"kill by target", [](Tween&, Transform& t) { return TweenManager::KillByTarget(&t); }, 1, 5, {}, 6.25f},
      {"kill by handle", [](Tween& h, Transform&) { h.Kill(); return 1; }, 1, 5, {}, 6.25f},
      {"kill all", [](Tween&, Transform&) { return TweenManager::KillAll(); }, 2, 5, {}, 2.5f},
      {"complete by id", [](Tween&, Transform&) { return TweenManager::CompleteById("slide"); }, 1, 10,
       {"go:complete"}, 6.25f},
      {"complete by target", [](Tween&, Transform& t) { return TweenManager::CompleteByTarget(&t); }, 1, 10,
       {"go:complete"}, 6.25f},
      {"complete by handle", [](Tween& h, Transform&) { h.Complete(); return 1; }, 1, 10, {"go:complete"}, 6.25f},
      {"kill by id, completing", [](Tween&, Transform&) { return TweenManager::KillById("slide", true); }, 1, 10,
       {"go:complete"}, 6.25f},
      {"complete all", [](Tween&, Transform&) { return TweenManager::CompleteAll(); }, 2, 10,
       {"go:complete", "other:complete"}, 10},
      {"an id nobody has", [](Tween&, Transform&) { return TweenManager::CompleteById("slider"); }, 0, 10,
       {"go:complete"}, 6.25f},
  };
  for (const ControlRow& row : rows) {
    SetUp();
    Tween slide = Slide(go, "slide");
    Slide(other, "other", 2);
    Step(30);
    EXPECT_EQ(row.act(slide, go->transform()), row.reached) << row.name;
    Step(45);
    EXPECT_FLOAT_EQ(x(go), row.x) << row.name;
    EXPECT_FLOAT_EQ(x(other), row.otherX) << row.name;
    EXPECT_EQ(log, row.log) << row.name;
    EXPECT_FALSE(slide.IsActive()) << row.name;
  }
}

TEST_F(TweenControlTest, IntAndStringIdsAreKeptApart) {
  Slide(go, 7);
  Slide(other, "7");
  EXPECT_EQ(TweenManager::KillById(7), 1);
  EXPECT_FALSE(TweenManager::IsTweeningId(7));
  EXPECT_TRUE(TweenManager::IsTweeningId("7"));
}

struct EndlessRow {
  LoopType type;
  float x;  // after completing 1.25 s in
};

TEST_F(TweenControlTest, CompletingAnEndlessLoopEndsItsCurrentCycle) {
  // At 1.25 s the second cycle is a quarter done. Restart ends it at 10, Yoyo is on its way back
  // and ends at 0, and Incremental adds a second 10 to the first.
  const EndlessRow rows[] = {{LoopType::Restart, 10}, {LoopType::Yoyo, 0}, {LoopType::Incremental, 20}};
  for (const EndlessRow& row : rows) {
    SetUp();
    Tween t = Slide(go, "loop").SetLoops(-1, row.type);
    Step(75);
    t.Complete();
    Step(60);
    EXPECT_FLOAT_EQ(x(go), row.x) << static_cast<int>(row.type);
    EXPECT_EQ(log, (Log_{"go:complete"})) << static_cast<int>(row.type);
  }
}

TEST_F(TweenControlTest, CompletingDuringTheDelayStartsAndEndsTheTween) {
  go->transform().SetLocalPosition({3, 0, 0});
  Slide(go, "late").SetRelative().SetDelay(1).OnStart([this] { log.push_back("go:start"); });
  Step(30);
  TweenManager::CompleteById("late");
  // No step lies between the call and these checks: completing works at once. The start is read as
  // 3, so the relative 10 ends at 13.
  EXPECT_FLOAT_EQ(x(go), 13);
  EXPECT_EQ(log, (Log_{"go:start", "go:complete"}));
}

TEST_F(TweenControlTest, ASequenceWithoutATargetAnswersForItsTweensTargets) {
  // The sequence counts as one, though it is found through its tween. Completing it skips the
  // appended callback, so "step" is not in the log.
  Sequence seq = Sequence::Create().Append(Slide(go, {})).AppendCallback([this] { log.push_back("step"); });
  Step(30);
  EXPECT_TRUE(TweenManager::IsTweeningTarget(&go->transform()));
  EXPECT_EQ(TweenManager::CompleteByTarget(&go->transform()), 1);
  EXPECT_FLOAT_EQ(x(go), 10);
  EXPECT_EQ(log, (Log_{"go:complete"}));
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenControlTest, PausedTweensHoldAndPlayOnFromThere) {
  Tween a = Slide(go, "a");
  Slide(other, "b");
  Step(15);
  EXPECT_EQ(TweenManager::PauseAll(), 2);
  // Paused frames are not made up for later: go continues from 2.5 and needs 15 more frames to
  // reach 5.
  Step(30);
  EXPECT_FLOAT_EQ(x(go), 2.5f);
  EXPECT_FALSE(a.IsPlaying());
  EXPECT_TRUE(a.IsActive());
  TweenManager::PlayById("a");
  Step(15);
  EXPECT_FLOAT_EQ(x(go), 5);
  EXPECT_FLOAT_EQ(x(other), 2.5f);
}

class Host : public Component {};

// Takes the handle by value, so the coroutine frame keeps its own copy; log is a bare pointer and
// must outlive the routine.
Routine AwaitTween(Log_* log, Tween tween) {
  co_await tween.WaitForCompletion();
  log->push_back(At("resumed"));
}

struct AwaitRow {
  const char* name;
  std::function<void(Tween&)> afterFrame10;
  Log_ log;
};

TEST_F(TweenControlTest, ARoutineAwaitingATweenResumesInTheFrameItEnds) {
  const std::vector<AwaitRow> rows = {
      {"runs out", [](Tween&) {}, {"complete@30", "resumed@30"}},
      // Ended outside a frame: the next routine pass goes on.
      {"completed", [](Tween& t) { t.Complete(); }, {"complete@10", "resumed@11"}},
      {"killed", [](Tween& t) { t.Kill(); }, {"resumed@11"}},
      {"target destroyed", [this](Tween&) { Object::DestroyImmediate(go); }, {"resumed@11"}},
  };
  for (const AwaitRow& row : rows) {
    SetUp();
    // The routine lives on other, because one row destroys go and the routine must survive that to
    // resume.
    auto* host = other->AddComponent<Host>();
    Tween t = Tween::MoveLocal(go->transform(), {1, 0, 0}, 0.5f).OnComplete([this] { log.push_back(At("complete")); });
    host->StartRoutine(AwaitTween(&log, t));
    Step(10);
    row.afterFrame10(t);
    Step(30);
    EXPECT_EQ(log, row.log) << row.name;
  }
}

TEST_F(TweenControlTest, ARoutineStoppedWhileAwaitingIsNotResumed) {
  auto* host = other->AddComponent<Host>();
  Tween t = Tween::MoveLocal(go->transform(), {1, 0, 0}, 0.5f);
  host->StartRoutine(AwaitTween(&log, t));
  Step(10);
  // Takes the routine away with its host at frame 10, while the tween on go still runs out at
  // frame 30.
  Object::DestroyImmediate(other);
  Step(30);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenControlTest, AResetDropsEveryTweenAndTheNextWorldRunsItsOwn) {
  int oldCalls = 0;
  float value = 0;
  // The reset comes before any step, so this setter must not be called even once.
  Tween::To([] { return 0.0f; }, [&](float) { ++oldCalls; }, 1.0f, 1);
  Engine::Reset();
  EXPECT_EQ(TweenManager::ActiveCount(), 0);
  Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f);
  Step(30);
  EXPECT_EQ(oldCalls, 0);
  EXPECT_FLOAT_EQ(value, 1);
}

}  // namespace
}  // namespace engine
