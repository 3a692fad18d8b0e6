/*
 * Exercises sequences through their public handle, stepping frames of fixed length and comparing
 * the object's local position or a log of events. Logged and Note stamp each log entry with the
 * frame number, so an expected entry such as cb1@10 pins down both the order and the time: ten
 * frames of 0.05 s make 0.5 s.
 */
#include "engine/tween/sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/test_support.h"
#include "engine/time.h"
#include "engine/tween/tween_manager.h"

namespace engine {
namespace {

using Log_ = std::vector<std::string>;

class SequenceTest : public testing::EngineTest {
 protected:
  static constexpr float kStep = 0.05f;  // 20 frames per second: the timeline falls on whole frames
  void SetUp() override {
    EngineTest::SetUp();
    go = GameObject::Create("go");
  }
  std::string At(const std::string& what) { return what + "@" + std::to_string(Time::frameCount()); }
  // A linear local move that logs its start and end.
  Tween Logged(const std::string& name, Vector3 to, float duration) {
    return Tween::MoveLocal(go->transform(), to, duration)
        .SetEase(Ease::Linear)
        .OnStart([this, name] { log.push_back(At(name + ":start")); })
        .OnComplete([this, name] { log.push_back(At(name + ":complete")); });
  }
  std::function<void()> Note(const std::string& what) {
    return [this, what] { log.push_back(At(what)); };
  }
  Vector3 pos() const { return go->transform().localPosition(); }

  GameObject* go = nullptr;
  Log_ log;
};

TEST_F(SequenceTest, StepsRunInTimelineOrder) {
  Sequence::Create()
      .Append(Logged("A", {1, 0, 0}, 0.5f))      // 0 .. 0.5
      .AppendCallback(Note("cb1"))               // 0.5
      .AppendInterval(0.25f)                     // .. 0.75
      .Append(Logged("B", {1, 1, 0}, 0.5f))      // 0.75 .. 1.25
      .Join(Logged("C", {1, 1, 0}, 0.25f))       // 0.75 .. 1.0
      .Insert(0.1f, Logged("D", {1, 0, 0}, 0.2f))  // 0.1 .. 0.3
      .InsertCallback(1.0f, Note("cb2"))
      .OnComplete(Note("sequence:complete"));
  // 30 frames are 1.5 s, enough to pass the end of the timeline at 1.25 s.
  Step(30, kStep);
  // D, inserted at 0.1 s, starts on frame 2, and B at 0.75 s on frame 15. Entries that share a
  // frame follow the order of the steps, so A completes before cb1 and B starts before C.
  EXPECT_EQ(log, (Log_{"A:start@1", "D:start@2", "D:complete@6", "A:complete@10", "cb1@10", "B:start@15",
                       "C:start@15", "C:complete@20", "cb2@20", "B:complete@25", "sequence:complete@25"}));
}

TEST_F(SequenceTest, ANestedTweenReadsItsStartWhenReached) {
  // The second move must start where the first one ended, as a fade-in after a fade-out must start at 0.
  Sequence::Create()
      .Append(Tween::MoveLocal(go->transform(), {4, 0, 0}, 0.5f).SetEase(Ease::Linear))
      .Append(Tween::MoveLocal(go->transform(), {0, 8, 0}, 0.5f).SetEase(Ease::Linear));
  Step(15, kStep);
  // At 0.75 s the second move is halfway from (4,0,0) to (0,8,0). Had it read its start when it
  // was created, x would be 0 here.
  EXPECT_EQ(pos(), (Vector3{2, 4, 0}));
}

TEST_F(SequenceTest, CompletingEarlyReachesTheEndButSkipsCallbackStepsNotReached) {
  Sequence seq = Sequence::Create()
                     .SetId("popup")
                     .Append(Logged("move", {10, 0, 0}, 1.0f))
                     .InsertCallback(0.2f, Note("early"))
                     .AppendCallback(Note("late"))
                     .Append(Logged("rise", {10, 5, 0}, 0.5f))
                     .AppendCallback(Note("later"))
                     .OnComplete(Note("sequence:complete"));
  // Half a second in, the move is halfway and only the callback at 0.2 s has been passed.
  Step(10, kStep);
  EXPECT_EQ(TweenManager::CompleteById("popup"), 1);
  // The extra frames show that nothing more is logged or moved once the sequence has completed.
  Step(40, kStep);
  EXPECT_EQ(pos(), (Vector3{10, 5, 0}));
  // Both tweens log their completion on frame 10, while "late" at 1.0 s and "later" at 1.5 s are
  // absent because the playhead had not reached them.
  EXPECT_EQ(log, (Log_{"move:start@1", "early@4", "move:complete@10", "rise:start@10", "rise:complete@10",
                       "sequence:complete@10"}));
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, ASequenceOfOnlyCallbacksRunsThemInsidePlay) {
  // Played: done before Play() returns, so a popup without motion opens in the same frame.
  Sequence::Create().AppendCallback(Note("cb")).OnComplete(Note("complete")).Play();
  // The frame number is still 0 because no frame has been stepped yet.
  EXPECT_EQ(log, (Log_{"cb@0", "complete@0"}));
  // Not played: at the next tween update.
  log.clear();
  Sequence::Create().AppendCallback(Note("cb")).OnComplete(Note("complete"));
  EXPECT_TRUE(log.empty());
  Step(1, kStep);
  EXPECT_EQ(log, (Log_{"cb@1", "complete@1"}));
}

TEST_F(SequenceTest, TheSequenceEaseShapesItsWholeTimeline) {
  Sequence::Create()
      .SetEase(Ease::InQuad)
      .Append(Tween::MoveLocal(go->transform(), {10, 0, 0}, 1.0f).SetEase(Ease::Linear));
  Step(10, kStep);
  // Halfway through, InQuad gives 0.5 * 0.5 = 0.25 of the timeline, and the linear move inside
  // shows 2.5 of 10.
  EXPECT_EQ(pos(), (Vector3{2.5f, 0, 0}));
}

TEST_F(SequenceTest, RestartLoopsRunEveryStepAgain) {
  int calls = 0;
  Sequence::Create()
      .SetLoops(3)
      .Append(Tween::MoveLocal(go->transform(), {10, 0, 0}, 0.5f).SetEase(Ease::Linear))
      .AppendCallback([&] { ++calls; })
      .OnComplete(Note("complete"));
  Step(25, kStep);  // a quarter into the third cycle
  // 1.25 s is two and a half cycles of 0.5 s: the callback at the end of a cycle has run twice,
  // and the move is halfway again.
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(pos(), (Vector3{5, 0, 0}));
  Step(10, kStep);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(pos(), (Vector3{10, 0, 0}));
  // Completion is logged once, after the third cycle at 1.5 s, and not at the end of each loop.
  EXPECT_EQ(log, (Log_{"complete@30"}));
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
  Sequence::Create()
      .SetLoops(2, LoopType::Yoyo)
      .Append(Tween::MoveLocal(go->transform(), {10, 0, 0}, 0.5f).SetEase(Ease::Linear))
      .Append(Tween::MoveLocal(go->transform(), {10, 10, 0}, 0.5f).SetEase(Ease::Linear));
  Step(25, kStep);  // sequence time 0.75 on the way back
  // At 0.75 the second move is half undone while the first still stands at its end.
  EXPECT_EQ(pos(), (Vector3{10, 5, 0}));
  Step(10, kStep);  // sequence time 0.25
  EXPECT_EQ(pos(), (Vector3{5, 0, 0}));
  Step(10, kStep);
  // 45 frames are 2.25 s, past both one-second cycles, so the object rests where it began.
  EXPECT_EQ(pos(), (Vector3{0, 0, 0}));
  EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(SequenceTest, ATweenJoinsOneSequenceOnly) {
  LogCapture capture;
  Tween move = Tween::MoveLocal(go->transform(), {10, 0, 0}, 0.5f).SetEase(Ease::Linear);
  Sequence first = Sequence::Create().Append(move);
  // The refused move adds no length, so the second sequence consists of its two-second interval
  // alone.
  Sequence second = Sequence::Create().Append(move).AppendInterval(2);
  EXPECT_TRUE(capture.Contains(LogType::Warning, "already in a sequence"));
  Step(10, kStep);
  EXPECT_EQ(pos(), (Vector3{10, 0, 0}));
  // The first sequence lasts 0.5 s, which is exactly the ten frames stepped.
  EXPECT_FALSE(first.IsActive());
  EXPECT_TRUE(second.IsActive());  // its interval still runs
}

TEST_F(SequenceTest, ADelayedCallRunsOnceItsTimeHasPassed) {
  Sequence::DelayedCall(0.5f, Note("called"));
  Step(20, kStep);
  // 0.5 s is reached on frame 10; the ten frames after it show that the call is not repeated.
  EXPECT_EQ(log, (Log_{"called@10"}));
}

}  // namespace
}  // namespace engine
