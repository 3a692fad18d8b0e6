// The popup slide: where the content starts and ends, the elastic curve it follows, and when it reports.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/test_support.h"
#include "engine/time.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "platform/debugger.h"
#include "platform/task_manager.h"
#include "scene/popup_animation.h"

namespace {

using engine::Vector3;
using Direction = PopupAnimation::DIRECTION;

class PopupAnimationTest : public engine::testing::EngineTest {
 protected:
  // Seconds per step: 14 steps make up the 0.7 s show and 6 the 0.3 s close.
  static constexpr float kStep = 0.05f;

  void SetUp() override {
    EngineTest::SetUp();
    Hollyfen::Debugger::SetEnableLocalLog(true);
    // A popup whose camera shows 5 x 10 units, its content resting at (1, 2, 0).
    popup = engine::GameObject::Create("Popup");
    // Kept inactive while it is put together, so the component wakes at the final SetActive with
    // cam, target and bg already assigned.
    popup->SetActive(false);
    auto* cam = engine::GameObject::Create("cam", popup)->AddComponent<engine::Camera>();
    // Half the view's height: 2 * 5 gives 10 units, and the aspect of 0.5 makes the width 5.
    cam->SetOrthographicSize(5);
    cam->SetAspect(0.5f);
    content = engine::GameObject::Create("content", popup);
    content->transform().SetLocalPosition({1, 2, 0});
    backdrop = engine::GameObject::Create("bg", popup);
    backdrop->SetActive(false);
    slide = popup->AddComponent<PopupAnimation>();
    slide->cam = cam;
    slide->target = content;
    slide->bg = backdrop;
    popup->SetActive(true);
  }

  Vector3 At() const { return content->transform().localPosition(); }

  engine::GameObject* popup = nullptr;
  engine::GameObject* content = nullptr;
  engine::GameObject* backdrop = nullptr;
  PopupAnimation* slide = nullptr;
};

TEST_F(PopupAnimationTest, WakingMeasuresTheViewAndTheRestPosition) {
  EXPECT_EQ(slide->screenSize(), (engine::Vector2{5, 10}));
  EXPECT_EQ(slide->originalPos(), (Vector3{1, 2, 0}));
  EXPECT_FLOAT_EQ(slide->AdjustedShowTime(), 0.4375f);
  EXPECT_FLOAT_EQ(slide->AdjustedCloseTime(), 0.4875f);
}

// UP over a view 10 high: in from (0, -10, 0) to rest on an out-elastic of period 0.4375, out to
// (0, 10, 0) on an in-elastic of period 0.4875, both of amplitude 0.8.
TEST_F(PopupAnimationTest, UpSlidesFromBelowAndLeavesThroughTheTopOnTheElasticCurves) {
  slide->showDirection = Direction::UP;
  slide->closeDirection = Direction::UP;
  bool shown = false;
  slide->AnimateShow([&] { shown = true; });
  EXPECT_TRUE(backdrop->activeSelf());
  // Checked before any Step, because the content jumps to its start inside the call.
  EXPECT_EQ(At(), (Vector3{0, -10, 0}));
  const Vector3 from{0, -10, 0}, rest{1, 2, 0};
  for (int frame = 1; frame <= 14; ++frame) {
    Step(1, kStep);
    const float t = frame * kStep;
    const float e = engine::Easing::Evaluate(engine::Ease::OutElastic, t / 0.7f, 0.7f, 0.8f, 0.4375f);
    // The path runs from x 0, not from the rest position's x, so x covers 1 unit while y covers
    // 12.
    const Vector3 expected = from + (rest - from) * e;
    EXPECT_NEAR(At().x, expected.x, 1e-3f) << t;
    EXPECT_NEAR(At().y, expected.y, 1e-3f) << t;
  }
  // Exact, unlike the checks on the way: the last frame must land on the rest position itself.
  EXPECT_EQ(At(), rest);
  EXPECT_TRUE(shown);

  bool closed = false;
  slide->AnimateClose([&] { closed = true; });
  EXPECT_FALSE(backdrop->activeSelf());
  const Vector3 to{0, 10, 0};
  for (int frame = 1; frame <= 6; ++frame) {
    Step(1, kStep);
    const float t = frame * kStep;
    const float e = engine::Easing::Evaluate(engine::Ease::InElastic, t / 0.3f, 0.3f, 0.8f, 0.4875f);
    const Vector3 expected = rest + (to - rest) * e;
    EXPECT_NEAR(At().y, expected.y, 1e-3f) << t;
  }
  EXPECT_EQ(At(), to);
  EXPECT_TRUE(closed);
}

TEST_F(PopupAnimationTest, EachDirectionStartsAndEndsAtItsEdge) {
  struct Row {
    Direction direction;
    Vector3 start, end;
  };
  // Each start is the edge opposite to the direction of travel, one whole view away: 10 units in y
  // or 5 in x. Both ends are measured from the origin, not from the rest position (1, 2, 0).
  const std::vector<Row> rows = {
      {Direction::UP, {0, -10, 0}, {0, 10, 0}},
      {Direction::DOWN, {0, 10, 0}, {0, -10, 0}},
      {Direction::LEFT, {5, 0, 0}, {-5, 0, 0}},
      {Direction::RIGHT, {-5, 0, 0}, {5, 0, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.direction));
    slide->showDirection = row.direction;
    slide->closeDirection = row.direction;
    slide->AnimateShow({});
    EXPECT_EQ(At(), row.start);
    // 20 steps are 1 s, past the 0.7 s show, so the close starts from rest; the 10 steps after it
    // are 0.5 s, past the 0.3 s close.
    Step(20, kStep);
    slide->AnimateClose({});
    Step(10, kStep);
    EXPECT_EQ(At(), row.end);
  }
}

TEST_F(PopupAnimationTest, RandomPicksEachOfTheFourEdges) {
  std::set<std::vector<float>> seen;
  // With even odds, 200 draws miss a given edge with a chance of 0.75^200, about 1e-25, so a
  // failure here is not bad luck.
  for (int i = 0; i < 200; ++i) {
    Vector3 d = slide->GetRandomDestination();
    seen.insert({d.x, d.y, d.z});
  }
  EXPECT_EQ(seen, (std::set<std::vector<float>>{{0, 10, 0}, {0, -10, 0}, {-5, 0, 0}, {5, 0, 0}}));
}

// The directions keep their defaults and no Step runs, so both callbacks must have fired before
// their calls returned.
TEST_F(PopupAnimationTest, WithoutAMotionItReportsInsideTheCall) {
  bool shown = false, closed = false;
  slide->AnimateShow([&] { shown = true; });
  slide->AnimateClose([&] { closed = true; });
  EXPECT_TRUE(shown);
  EXPECT_TRUE(closed);
  EXPECT_EQ(At(), (Vector3{1, 2, 0}));
}

// Content left far from rest (by something else moving it) is given two frames before the report.
TEST_F(PopupAnimationTest, ContentEndingFarFromRestReportsTwoFramesLate) {
  engine::LogCapture log;
  struct Row {
    Vector3 at;
    int framesLate;
  };
  // A tenth of the view's diagonal (5 x 10) is about 1.118.
  const std::vector<Row> rows = {{{1, 2, 0}, 0}, {{2, 2, 0}, 0}, {{1, 3.2f, 0}, 2}, {{0, 100, 0}, 2}};
  // The rows lie 0, 1, 1.2 and about 98 units from rest, so the second and third fall on either
  // side of the 1.118 limit.
  for (const Row& row : rows) {
    content->transform().SetLocalPosition(row.at);
    // Stays -1 if the report never comes, which tells that apart from 0, a report inside the call.
    int late = -1;
    const int start = engine::Time::frameCount();
    slide->CompleteShow([&late, start] { late = engine::Time::frameCount() - start; });
    // One step more than the longest expected wait, so the report arrives while `late`, captured
    // by reference, still exists.
    Step(3, kStep);
    EXPECT_EQ(late, row.framesLate) << row.at.y;
  }
  EXPECT_EQ(log.Messages(engine::LogType::Log),
            (std::vector<std::string>{"FIXME : PopupAnimation Wait 2 frame", "FIXME : PopupAnimation Wait 2 frame"}));
}

// A motion stopped by the next one never reports, but the routine waiting on it still ends.
TEST_F(PopupAnimationTest, AStoppedMotionEndsItsWaitingRoutine) {
  slide->showDirection = Direction::UP;
  slide->closeDirection = Direction::UP;
  engine::RoutineHandle showing = Hollyfen::TaskManager::StartRoutine(slide->CoShowAnimation());
  // 0.15 s into the 0.7 s show, so its routine must still be waiting.
  Step(3, kStep);
  EXPECT_TRUE(showing.IsRunning());
  engine::RoutineHandle hiding = Hollyfen::TaskManager::StartRoutine(slide->CoHideAnimation());
  // One step is enough for the stopped show's routine to end, while the 0.3 s close is still under
  // way.
  Step(1, kStep);
  EXPECT_FALSE(showing.IsRunning());
  EXPECT_TRUE(hiding.IsRunning());
  Step(10, kStep);
  EXPECT_FALSE(hiding.IsRunning());
  EXPECT_EQ(At(), (Vector3{0, 10, 0}));
}

}  // namespace
