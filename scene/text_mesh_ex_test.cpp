// The label count-up on a stepped clock: which numbers show in which frame, how a label's text reads
// as a number, and how counting to the unlimited count still ends on time.
#include "scene/text_mesh_ex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/test_support.h"
#include "platform/debugger.h"

namespace {

using engine::LogCapture;
using engine::LogType;

class TextMeshExTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    director = engine::GameObject::Create("Director");
    counter = director->AddComponent<TextMeshEx>();
  }
  // The label's text right after the call and after each of `frames` frames of `dt` seconds. The call
  // comes inside a frame of `dt`, as in the game, on a fresh label.
  std::vector<std::string> Count(const std::string& from, int goal, float duration, float dt, int frames) {
    Step(1, dt);
    label = engine::GameObject::Create("coinText")->AddComponent<engine::TextMesh>();
    label->SetText(from);
    TextMeshEx::IncreaseNumberWithAnimation(label, goal, duration);
    std::vector<std::string> seen{label->text()};
    for (int i = 0; i < frames; ++i) {
      Step(1, dt);
      seen.push_back(label->text());
    }
    return seen;
  }

  engine::GameObject* director = nullptr;
  TextMeshEx* counter = nullptr;
  engine::TextMesh* label = nullptr;
};

using Texts = std::vector<std::string>;

TEST_F(TextMeshExTest, CountsOneUnitPerScheduledStepAndEndsOnTheGoal) {
  // 1,000 to 1010 in 1 s: step k at 0.1 k s, so 1,001 at once and 1,010 at 0.9 s.
  EXPECT_EQ(Count("1,000", 1010, 1, 0.1f, 10),
            (Texts{"1,001", "1,002", "1,003", "1,004", "1,005", "1,006", "1,007", "1,008", "1,009", "1,010", "1,010"}));
  EXPECT_EQ(Count("5", 2, 0.3f, 0.1f, 3), (Texts{"4", "3", "2", "2"}));
  // Long frames show several steps at once.
  EXPECT_EQ(Count("0", 10, 1, 0.5f, 2), (Texts{"1", "6", "10"}));
  // No time to spread over: the goal at once.
  EXPECT_EQ(Count("10", -1234, 0, 0.1f, 1), (Texts{"-1,234", "-1,234"}));
}

TEST_F(TextMeshExTest, ALabelAtTheGoalIsLeftAloneAndOneWithoutDigitsCountsFromZero) {
  EXPECT_EQ(Count("7 coins", 7, 1, 0.1f, 1), (Texts{"7 coins", "7 coins"}));
  LogCapture log;
  EXPECT_EQ(Count("coins", 3, 0.3f, 0.1f, 2), (Texts{"1", "2", "3"}));
  EXPECT_EQ(log.Messages(LogType::Error), std::vector<std::string>{"Error : TrimToNumber"});
}

TEST_F(TextMeshExTest, TrimToNumberKeepsOnlyDigitsAndRefusesWhatDoesNotFit) {
  struct Case {
    const char* text;
    int number;
    bool error;
  };
  const Case cases[] = {
      {"12,345 coins", 12345, false}, {"-5", 5, false},         {"0007", 7, false},
      {"2147483647", 2147483647, false}, {"2147483648", 0, true}, {"12345678901", 0, true},
      {"", 0, true},
  };
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_EQ(TextMeshEx::TrimToNumber(c.text), c.number) << c.text;
    EXPECT_EQ(log.Contains(LogType::Error, "Error : TrimToNumber"), c.error) << c.text;
  }
}

TEST_F(TextMeshExTest, TheCountRunsOnTheLastWokenInstanceAndStopsWithItsObject) {
  engine::GameObject* other = engine::GameObject::Create("Popup");
  other->AddComponent<TextMeshEx>();
  ASSERT_EQ(TextMeshEx::instance(), other->GetComponent<TextMeshEx>());
  Count("0", 100, 1, 0.1f, 2);  // 1, 11, 21
  other->SetActive(false);
  Step(5, 0.1f);
  EXPECT_EQ(label->text(), "21");

  // With no live instance the label shows the goal at once.
  engine::Object::DestroyImmediate(other);
  engine::Object::DestroyImmediate(director);
  LogCapture log;
  EXPECT_EQ(Count("0", 5000, 1, 0.1f, 0), (Texts{"5,000"}));
  EXPECT_TRUE(log.Contains(LogType::Warning, "no TextMeshEx to count on"));
}

TEST_F(TextMeshExTest, ALabelDestroyedMidCountEndsTheCount) {
  Count("0", 100, 1, 0.1f, 1);
  engine::Object::DestroyImmediate(label->gameObject());
  Step(20, 0.1f);
  EXPECT_FALSE(counter->routine.IsRunning());
}

TEST_F(TextMeshExTest, CountingToTheUnlimitedCountEndsOnTimeWritingOncePerFrame) {
  constexpr float kDt = 1.0f / 60;
  // 0.5 s at 60 frames a second: the last step is due in frame 30.
  Texts seen = Count("0", 2147483647, 0.5f, kDt, 30);
  EXPECT_EQ(seen.back(), "2,147,483,647");
  EXPECT_FALSE(counter->routine.IsRunning());
  EXPECT_EQ(TextMeshEx::labelWrites(), 31);
  // Each frame shows the value the schedule has reached: step k at 0.5 s x k / 2147483647.
  EXPECT_EQ(seen[0], "1");
  // After 15 frames (0.25 s in float): the last k with 0.25 >= 0.5 / 2147483647 x k, reckoned in
  // float as a unit-step loop would, plus one.
  EXPECT_EQ(seen[15], "1,073,741,889");
}

TEST(TextMeshExSchedule, StepsDueFollowsTheUnitStepComparison) {
  EXPECT_EQ(TextMeshEx::StepsDue(0, 1, 10), 1);
  EXPECT_EQ(TextMeshEx::StepsDue(0.09f, 1, 10), 1);
  EXPECT_EQ(TextMeshEx::StepsDue(0.1f, 1, 10), 2);
  EXPECT_EQ(TextMeshEx::StepsDue(0.9f, 1, 10), 9);  // 0.9f falls just short of 0.1f x 9
  EXPECT_EQ(TextMeshEx::StepsDue(0.91f, 1, 10), 10);
  EXPECT_EQ(TextMeshEx::StepsDue(5, 1, 10), 10);
  EXPECT_EQ(TextMeshEx::StepsDue(0.3f, 0.3f, 3), 3);
  EXPECT_EQ(TextMeshEx::StepsDue(0, 0, 3), 3);
  EXPECT_EQ(TextMeshEx::StepsDue(0, -1, 3), 3);
}

}  // namespace
