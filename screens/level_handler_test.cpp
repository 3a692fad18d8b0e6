// The level ball: what it shows for a level's record, drawn again on one pooled ball as it is reused.
#include "screens/level_handler.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/game_object.h"
#include "screens/screens_test_fixture.h"

namespace {

using screens_testing::ScreensTest;

// The record fields a case sets; what it leaves out keeps these defaults, an unlocked level not
// yet cleared.
struct Record {
  bool locked = false;
  bool isClear = false;
  bool isGainReward = false;
  int stars = 0;
};

// Everything checked on the ball gathered in one value, so a case needs a single comparison.
struct Shown {
  std::string label;
  float fontSize;
  bool lock;
  std::string ball;  // the ball sprite's object, when unlocked
  std::string stars;  // "110": the first two shown
  bool box;
  bool current;

  bool operator==(const Shown&) const = default;
};

// GoogleTest prints both sides through this when a comparison fails.
std::ostream& operator<<(std::ostream& os, const Shown& s) {
  return os << s.label << " " << s.fontSize << (s.lock ? " lock " : " ") << s.ball << " stars " << s.stars
            << (s.box ? " box" : "") << (s.current ? " current" : "");
}

// Reads the ball back through its bound parts. The sprite name is left empty while locked, because
// a locked redraw keeps the previous sprite.
Shown Read(const LevelHandler& ball) {
  Shown s{ball.levelnum->text(), ball.levelnum->fontSize(), ball.lockObj->activeSelf(),
          ball.unlockObj->activeSelf() ? ball.btnSprite->spriteName() : "", "", ball.box->activeSelf(),
          ball.curEffect->activeSelf()};
  // One digit per star object, so an expected "110" also demands exactly three of them.
  for (const auto& star : ball.star) s.stars += star->activeSelf() ? "1" : "0";
  // Checked for locked balls as well, and the first case is locked, so the template must start
  // with matching names.
  EXPECT_EQ(ball.btnSprite->gameObject()->name(), ball.btnSprite->spriteName());
  EXPECT_NE(ball.lockObj->activeSelf(), ball.unlockObj->activeSelf());
  return s;
}

class LevelHandlerTest : public ScreensTest {};

TEST_F(LevelHandlerTest, TheBallShowsTheLevelsNumberLockStarsBoxAndWhetherItIsNext) {
  struct Case {
    int package, level;
    Record record;
    Shown shown;
  };
  // Running numbers follow from twenty levels a package: package 4, level 19 is 4 * 20 + 19 = 99,
  // shown as 100. Font sizes are written as the same float products the ball computes, because
  // operator== compares them exactly.
  const Case cases[] = {
      {0, 0, {.locked = true}, {"1", 6.5f * 0.9f, true, "", "000", false, false}},
      {0, 3, {}, {"4", 6.5f, false, "obj_levelball_green", "000", true, true}},  // the box at levels 4, 12, 20, ...
      {0, 3, {.isClear = true, .isGainReward = true, .stars = 3}, {"4", 6.5f, false, "obj_levelball_green", "111", false, false}},
      {0, 11, {.isClear = true, .stars = 2}, {"12", 6.5f, false, "obj_levelball_green", "110", true, false}},
      {0, 19, {.locked = true}, {"20", 6.5f * 0.9f, true, "", "000", true, false}},
      {1, 0, {.isClear = true, .stars = 1}, {"21", 6.5f, false, "obj_levelball_sky", "100", false, false}},
      {4, 19, {}, {"100", 6, false, "obj_levelball_red", "000", true, true}},
      {5, 0, {.locked = true}, {"101", 6 * 0.9f, true, "", "000", false, false}},
      {5, 0, {.isClear = true, .stars = 3}, {"101", 6, false, "obj_levelball_orange", "111", false, false}},
      {6, 3, {}, {"124", 6, false, "obj_levelball_green", "000", true, true}},  // package 7: the colours again
  };
  UseData(7, 20);
  auto* ball = engine::GameObject::Instantiate(LevelHandler::kTemplateName)->GetComponent<LevelHandler>();
  ASSERT_NE(ball, nullptr);
  // One ball goes through the cases in order, so anything left over from the case before, such as
  // stars or the ring, shows up as a mismatch.
  for (const Case& c : cases) {
    Data::LevelRecord& r = Level(c.package, c.level).record();
    r.locked = c.record.locked;
    r.isClear = c.record.isClear;
    r.isGainReward = c.record.isGainReward;
    r.starCount = c.record.stars;
    ball->SetData(&Package(c.package), &Level(c.package, c.level));
    EXPECT_EQ(Read(*ball), c.shown) << c.package << " " << c.level;
  }
  ExpectNoErrors();
}

}  // namespace
