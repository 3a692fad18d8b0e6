// Aiming and the shot: the aim's clamp, the guide dots with their reflections and the beam's, the
// flight path with its landing cell, the special shots' markers, the flight's pace and sounds, the
// beam shot, the landing bounce, and the touches that aim and shoot, or may not.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/input/input.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_catalogue.h"
#include "engine/sdl/offscreen_rasteriser.h"
#include "engine/sdl/png_image.h"
#include "engine/tween/tween_manager.h"
#include "platform/hf_pool.h"
#include "puzzle/guide_area.h"
#include "puzzle/puzzle_ctrl_test_fixture.h"
#include "puzzle/puzzle_play_area.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using puzzle_testing::Journal;

constexpr float kPi = 3.14159265358979f;
// Unit vector at an angle counted anticlockwise from straight right, so Deg(90) points up and
// Deg(170) nearly straight left. Cosine and sine of a float pi are inexact, which is why results
// are compared with a tolerance.
Vector3 Deg(float degrees) { return {std::cos(degrees * kPi / 180), std::sin(degrees * kPi / 180), 0}; }

constexpr engine::Color kGround{0.07f, 0.09f, 0.16f, 1};

// Row 0 full; the rest of the board empty.
constexpr const char* kTopRow = "R G B R G B R G B R G";

// Tests work at two levels. Some set the direction with Aim and call DirectionMove or
// SetDestPosition directly, others send Press, Drag and Release through the input and let the
// controller's own frame react.
class AimTest : public puzzle_testing::PuzzleCtrlTest {
 protected:
  void SetUp() override {
    PuzzleCtrlTest::SetUp();
    pc->viewCamera->SetOrthographicSize(10);  // the play screens' 20-unit band
  }

  // Starts the level and lets the launcher finish its slide in with the board.
  void StartOn(const char* rows, int moves = 20, bool isAddBeam = false) {
    // Expected positions are measured from Launcher() and BoardOrigin() at the moment of the
    // check, so both must have come to rest before a test aims.
    Start(MakeLevel(rows, moves), isAddBeam);
    Step(60);
  }

  // The same choice MouseTouch makes: a special shot, while there is one, stands before the
  // ordinary bubble.
  BubbleHandler* Front() const { return pc->itemShooter ? pc->itemShooter.get() : pc->shooter.get(); }
  Vector3 Launcher() const { return Front()->transform().position(); }
  Vector3 BoardOrigin() const { return pc->grid->transform().position(); }
  // Adds the cell's local offset to the board's world position, which holds only while the board
  // is neither scaled nor turned against the world.
  Vector3 Cell(Point p) const { return BoardOrigin() + Coordinate::PuzzleToWorld(p); }
  // Sets the direction past the clamp of SetShooterDirection and leaves prevShooterDirection
  // alone, so the dots and the path follow only once DirectionMove or SetDestPosition is called.
  void Aim(Vector3 direction) { pc->shooterDirection = direction.normalized(); }

  // The shown dots, from the launcher out.
  std::vector<Vector3> Dots() const {
    // DirectionActive shows the first directionCount dots of the list, so list order is also the
    // order along the guide. The last dot placed is hidden and therefore missing here.
    std::vector<Vector3> out;
    for (const auto& dot : pc->directions)
      if (dot->activeSelf()) out.push_back(dot->transform().position());
    return out;
  }
  std::string DotSprite() const {
    return pc->directions.front()->GetComponent<engine::SpriteRenderer>()->spriteName();
  }
  // Turns each marker's local position back into a cell, in the order CollectGuideCells left them.
  // Hidden markers are listed too, since only their places are read.
  std::vector<Point> Markers() const {
    std::vector<Point> out;
    for (const auto& m : pc->guideAreas) out.push_back(Coordinate::WorldToPuzzle(m->transform().localPosition()));
    return out;
  }

  // ----- touches, in the screen pixels of a world point -----
  Vector2 Px(Vector3 world) const { return pc->viewCamera->WorldToScreenPoint(world).xy(); }
  void Press(Vector3 at) {
    engine::Input::PushMouseButton(0, true, Px(at));
    Step();
  }
  void Drag(Vector3 to) {
    engine::Input::PushMouseMove(Px(to));
    Step();
  }
  // A release does not turn the aim: MouseTouch uses its position only to decide whether it is on
  // the area and above the launcher. The shot takes the direction of the last press or drag.
  void Release(Vector3 at) {
    engine::Input::PushMouseButton(0, false, Px(at));
    Step();
  }
  // Steps until the shot has been handed over and the launcher is free again.
  void UntilFree(int frames = 240) {
    // Gives up quietly after the given number of frames, so a launcher that never gets free shows
    // up in the caller's own expectations and not here.
    for (int i = 0; i < frames && !(pc->shooterState == ShooterState::Stay && pc->Pump() == pc->idlePump.get() &&
                                    pc->ballChangeState == BallChangeState::None);
         ++i)
      Step();
  }

  // Returns the third word of each recorded "play" call, in order. In "play a b c" the search from
  // index 5 finds the space after "a", the rest is "b c", and "b" is kept.
  static std::vector<std::string> Sounds() {
    std::vector<std::string> out;
    for (const std::string& call : engine::Audio::Recorder()->calls())
      if (call.rfind("play ", 0) == 0) {
        const std::string rest = call.substr(call.find(' ', 5) + 1);
        out.push_back(rest.substr(0, rest.find(' ')));
      }
    return out;
  }
};

// Leaves z out on purpose: dots stand one unit in front of the bubbles, yet can be compared with
// points at the launcher's depth. A test that cares about depth checks z itself.
void ExpectNear(Vector3 a, Vector3 b, const char* what, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps) << what;
  EXPECT_NEAR(a.y, b.y, eps) << what;
}

// ----- direction -----

TEST_F(AimTest, TheAimIsClampedToTenAndOneHundredSeventyDegreesAndATouchBelowLeavesIt) {
  struct Row {
    Vector2 touch;  // from the launcher
    float expect;   // degrees; -1: the direction stays
  };
  // The clamp works on the size of the angle before its sign is looked at. A touch at (5, -0.3) is
  // about -3.4 degrees, whose size is under 10, so it becomes 10; (-5, -0.3) is about -176.6, over
  // 170, so it becomes 170. (3, -3) is -45, inside the limits and still negative, so the direction
  // stays.
  const Row rows[] = {
      {{5, 0}, 10},    {{-5, 0}, 170},   // level with the launcher
      {{5, -0.3f}, 10}, {{-5, -0.3f}, 170},  // slightly below: the nearer limit
      {{0, -5}, -1},   {{3, -3}, -1},    // below: unchanged
      {{1, 1}, 45},    {{0, 4}, 90},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.touch.x) + "," + std::to_string(r.touch.y));
    // 60 degrees is none of the expected results, so an aim left unchanged cannot be mistaken for
    // a computed one.
    const Vector3 before = Deg(60);
    pc->shooterDirection = before;
    // Both points are moved by (2, -7), which shows that only their difference counts.
    pc->SetShooterDirection(Vector3{r.touch.x + 2, r.touch.y - 7, 0}, Vector3{2, -7, 0});
    const Vector3 expect = r.expect < 0 ? before : Deg(r.expect);
    ExpectNear(pc->shooterDirection, expect, "direction", 1e-5f);
  }
}

// ----- guide dots -----

TEST_F(AimTest, GuideDotsRunTwoThirdsApartAndBounceOffTheWallFromThePointTheyMeetIt) {
  StartOn(kTopRow);
  Aim(Deg(50));
  pc->DirectionMove(Front());

  const std::vector<Vector3> dots = Dots();
  ASSERT_GT(dots.size(), 12u);
  EXPECT_EQ(pc->directionCount, static_cast<int32_t>(dots.size()));
  const Vector3 start = Launcher() + Vector3{0, 0, -1};
  const Vector3 step = Deg(50) * (2.0f / 3);
  size_t k = 0;
  // Counts the dots whose plain step still ends short of the right wall. The next one, dots[k],
  // must be the wall point, and the check after the loop keeps that index inside the list.
  for (; k < dots.size() && start.x + step.x * static_cast<float>(k + 1) < pc->maxX; ++k)
    ExpectNear(dots[k], start + step * static_cast<float>(k + 1), "before the wall");
  ASSERT_LT(k, dots.size());
  const Vector3 wall = dots[k];
  EXPECT_NEAR(wall.x, pc->maxX, 1e-4f) << "a dot on the wall";
  // Steps after the reflection are counted from the wall point, not from where the broken-off step
  // would have ended. The gap before the wall is therefore usually shorter than 2/3, and the gaps
  // after it are whole again.
  for (size_t j = k + 1; j < dots.size(); ++j)
    ExpectNear(dots[j], wall + Vector3{-step.x, step.y, 0} * static_cast<float>(j - k), "after the wall");
  EXPECT_EQ(DotSprite(), std::string(PuzzleCtrl::normalSpriteNames[static_cast<size_t>(Front()->c())]));
  // The guide ends before it would touch row 0, well below the top.
  EXPECT_LT(dots.back().y, BoardOrigin().y - 0.5f);
}

TEST_F(AimTest, ABeamGuideGoesThroughBubblesAndStopsAtTheFirstWallOrTheTop) {
  StartOn("R G B R G B R G B R G\n. . . . . . . . . .\n. . . . . R . . . . .");
  pc->BallBeam(false);
  Settle();
  ASSERT_EQ(Front()->t(), Code(BubbleType::Beam));

  Aim({0, 1, 0});  // straight up through the bubble at (5, 2) and row 0
  pc->DirectionMove(Front());
  std::vector<Vector3> dots = Dots();
  ASSERT_FALSE(dots.empty());
  // A beam's dots end when the next step would pass one row above row 0. The last dot placed is
  // then less than 2/3 below that limit, and the last one shown, a step earlier, less than 4/3
  // below it, which is still higher than 1.5 under row 0.
  EXPECT_GT(dots.back().y, BoardOrigin().y - 1.5f) << "past the bubble in the way and up to row 0";
  EXPECT_LE(dots.back().y, BoardOrigin().y + Coordinate::sizeY) << "not past the top";
  EXPECT_EQ(DotSprite(), "obj_guideline_beam");

  Aim(Deg(30));  // the right wall first
  pc->DirectionMove(Front());
  dots = Dots();
  ASSERT_FALSE(dots.empty());
  // For a beam the loop breaks before it places the wall point, where an ordinary shot would set a
  // dot and turn back.
  for (const Vector3& d : dots) EXPECT_LT(d.x, pc->maxX) << "no dot on or past the wall";
}

TEST_F(AimTest, AnUnchangedAimRecomputesNothingUntilTheGuideHasGone) {
  StartOn(kTopRow);
  Aim(Deg(80));
  pc->DirectionMove(Front());
  ASSERT_TRUE(pc->IsGuideShowing());
  ASSERT_FALSE(pc->movePaths.empty());
  // Emptying the path is the probe: SetDestPosition would fill it again, so a path that stays
  // empty proves that DirectionMove returned early.
  pc->movePaths.clear();
  pc->DirectionMove(Front());
  EXPECT_TRUE(pc->movePaths.empty()) << "the same direction with the guide showing: nothing new";

  // Once the guide is gone (a shot, a touch off the area) the same aim shows it again.
  pc->SetAimDisable();
  // The direction still equals the previous one, but the early return also asks for a showing
  // guide, so this call computes everything anew.
  pc->DirectionMove(Front());
  EXPECT_TRUE(pc->IsGuideShowing());
  EXPECT_FALSE(pc->movePaths.empty());
}

// ----- path and landing cell -----

TEST_F(AimTest, AShotStraightUpAnEmptyColumnLandsInRowZero) {
  StartOn("R G B R G . R G B R G");
  Aim({0, 1, 0});
  pc->SetDestPosition(Front());
  EXPECT_EQ(pc->parkingStateInfo.destPoint, (Point{5, 0}));
  EXPECT_EQ(pc->reflectCount, 0);
  const float half = Coordinate::sizeY / 2;
  // The impact point lies half a row beyond the cell's centre along the final direction. For a
  // shot straight up that is directly above the centre.
  ExpectNear(pc->parkingStateInfo.destPosition, Cell({5, 0}) + Vector3{0, half, 0}, "centre + d x sizeY/2");
  // Steps of half a row, straight up from the launcher, until half a row below row 0's centre.
  ASSERT_FALSE(pc->movePaths.empty());
  for (size_t i = 0; i < pc->movePaths.size(); ++i)
    ExpectNear(pc->movePaths[i], Launcher() + Vector3{0, half * static_cast<float>(i + 1), 0}, "step");
  // The path's loop runs until a point reaches half a row below row 0's centre, so the last point
  // is at or above that height.
  EXPECT_GE(pc->movePaths.back().y, BoardOrigin().y - half);
}

TEST_F(AimTest, APathAlongTheRightWallLandsInColumnNineOfAnOddRow) {
  StartOn(kTopRow);
  // At the wall in row 1, where the nearest odd-row column would be 10.
  pc->SetShooterDirection(BoardOrigin() + Vector3{pc->maxX, -0.8f * Coordinate::sizeY, 0}, Launcher());
  pc->SetDestPosition(Front());
  EXPECT_EQ(pc->reflectCount, 1);
  ASSERT_EQ(pc->bounceSound.size(), 1u);
  // bounceSound stores the size of movePaths just before the wall point is added, which is the
  // index that point then gets.
  const Vector3 wall = pc->movePaths[static_cast<size_t>(pc->bounceSound[0])];
  EXPECT_NEAR(wall.x, pc->maxX, 1e-4f);
  // Odd rows hold 10 cells against 11 in even ones, so a column of 10 is clamped to 9. Without the
  // clamp the shot would land outside the row.
  EXPECT_EQ(pc->parkingStateInfo.destPoint, (Point{9, 1}));
  // The impact point follows the reflected direction.
  const Vector3 d = pc->shooterDirection;
  ExpectNear(pc->parkingStateInfo.destPosition, Cell({9, 1}) + Vector3{-d.x, d.y, 0} * (Coordinate::sizeY / 2),
             "reflected");
  // The step that starts on the wall point is not reflected again.
  for (size_t i = 1; i < pc->movePaths.size(); ++i) EXPECT_LE(pc->movePaths[i].x, pc->maxX + 1e-4f);
}

TEST_F(AimTest, APathEndsAtItsTwentyFirstWall) {
  Coordinate::SetCellSize(0.5f);  // walls 5 units apart
  StartOn(kTopRow);
  pc->grid->transform().SetLocalPosition({0, 12, 0});  // far above: a long climb at 10 degrees
  Aim(Deg(10));
  pc->SetDestPosition(Front());
  EXPECT_EQ(pc->reflectCount, 21);
  ASSERT_EQ(pc->bounceSound.size(), 21u);
  // The wall that exceeds the limit is counted and its sound index stored before the loop breaks,
  // but its point is never added. The last index therefore equals the path's length, and only the
  // first 20 indices may be used to look up points.
  EXPECT_EQ(pc->bounceSound.back(), static_cast<int32_t>(pc->movePaths.size())) << "the 21st wall is not reached";
  for (int k = 0; k < 20; ++k)
    EXPECT_NEAR(std::abs(pc->movePaths[static_cast<size_t>(pc->bounceSound[static_cast<size_t>(k)])].x), pc->maxX,
                1e-4f);
}

TEST_F(AimTest, ADisabledGhostIsPassedAndLandedOn) {
  StartOn("R G B R G 21:2 R G B R G");
  Aim({0, 1, 0});
  pc->DirectionMove(Front());
  // The landing search treats a cell with a disabled ghost as free, just like an empty one, so the
  // path is not walked back below row 0.
  EXPECT_EQ(pc->parkingStateInfo.destPoint, (Point{5, 0})) << "the ghost's cell";
  EXPECT_GT(Dots().back().y, BoardOrigin().y - Coordinate::sizeY * 0.59f) << "the dots go on past it too";
}

TEST_F(AimTest, APathThroughTakenCellsOnlyLandsInAFreeOne) {
  // Every cell from the launcher up is taken by bubbles being popped, which never stop a path; the
  // one free cell is beside the top of the column.
  std::string rows;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < Coordinate::RowWidth(y); ++x) rows += (y == 0 && x == 6) ? ". " : "R ";
    rows += "\n";
  }
  StartOn(rows.c_str());
  for (BubbleHandler* b : pc->grid->GetRemainBubbles()) b->state = BubbleState::Match;
  pc->grid->transform().SetLocalPosition({0, -12, 0});  // the launcher inside the board
  // A leftover value that would be wrong to keep: if the fallback found nothing new, this taken
  // cell would still stand as the landing cell.
  pc->parkingStateInfo.destPoint = {2, 3};               // a taken cell from an earlier aim
  Aim({0, 1, 0});
  pc->SetDestPosition(Front());
  // Walking back drops a point together with its cell for each taken cell, so a column without a
  // free one leaves no path. The landing cell then comes from FindFreeCellNear, starting where the
  // climb stopped.
  EXPECT_TRUE(pc->movePaths.empty());
  EXPECT_EQ(pc->parkingStateInfo.destPoint, (Point{6, 0}));
}

// ----- markers -----

TEST_F(AimTest, MarkersShowTheLightningRowAndTheFireRingsFilledWhereABubbleStands) {
  StartOn("R G B R G B R G B R G\nR . . . . . . . . .\n. . R . . . . . . . .");
  pc->BallLightning(false);
  Settle();
  pc->ShowGuideArea({3, 2}, Front());
  std::vector<Point> expect;
  for (int x = 0; x < 11; ++x) expect.push_back({x, 2});
  // The comparison includes the order: the row's cells come from left to right, which lets the
  // loop below use the marker's index as its column.
  EXPECT_EQ(Markers(), expect);
  for (size_t j = 0; j < pc->guideAreas.size(); ++j) {
    GuideArea& m = *pc->guideAreas[j];
    // Only (2, 2) holds a bubble in that row, so marker 2 alone is filled and the other ten are
    // empty ones.
    EXPECT_EQ(m.guideArea->activeSelf(), j == 2) << j;
    EXPECT_EQ(m.guideAreaEmpty->activeSelf(), j != 2) << j;
    EXPECT_FLOAT_EQ(m.transform().localPosition().z, -1);
    EXPECT_FLOAT_EQ(m.transform().localScale().x, Coordinate::sizeX);
  }

  pc->ItemCancel();
  Settle();
  pc->BallFire(false);
  Settle();
  pc->ShowGuideArea({5, 4}, Front());
  // 19 is the landing cell with its two rings, 1 + 6 + 12. ShowGuideArea keeps the markers already
  // made and fetches only those still lacking.
  EXPECT_EQ(Markers(), Coordinate::GetNeighbor2Points({5, 4}, 2)) << "19 cells, the same markers reused";
  pc->ShowGuideArea({0, 1}, Front());
  for (Point p : Markers()) EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x < Coordinate::RowWidth(p.y)) << p.ToString();
  // Counts the cells on the board independently of the controller, because around (0, 1) part of
  // both rings falls beyond the left wall or above the top row.
  size_t onBoard = 0;
  for (Point p : Coordinate::GetNeighbor2Points({0, 1}, 2)) onBoard += p.x >= 0 && p.y >= 0 && p.x < Coordinate::RowWidth(p.y);
  EXPECT_EQ(Markers().size(), onBoard) << "only the cells on the board";
  EXPECT_LT(onBoard, 19u);

  pc->ShowGuideArea({5, 4}, pc->shooter.get());
  EXPECT_TRUE(pc->guideAreas.empty()) << "an ordinary bubble marks nothing";
  Step();
  EXPECT_TRUE(Hollyfen::HFPool::GetUsingItems(GuideArea::kTemplateName).empty());
}

TEST_F(AimTest, TheDotsTakeTheLookOfTheShot) {
  StartOn(kTopRow);
  struct Row {
    void (PuzzleCtrl::*pick)(bool);
    const char* sprite;
  };
  for (Row r : {Row{&PuzzleCtrl::BallFire, "obj_guideline_bomb"}, Row{&PuzzleCtrl::BallLightning, "obj_guideline_lightning"},
                Row{&PuzzleCtrl::BallRainbow, "obj_guideline_rainbow"}, Row{&PuzzleCtrl::BallBeam, "obj_guideline_beam"}}) {
    (pc.get()->*r.pick)(false);
    Settle();
    // Each round aims at the same 70 degrees, so with a guide still showing DirectionMove would
    // return early and the dots would keep the look of the round before.
    pc->SetAimDisable();
    Aim(Deg(70));
    pc->DirectionMove(Front());
    EXPECT_EQ(DotSprite(), r.sprite);
    EXPECT_TRUE(engine::SpriteCatalogue::Has(r.sprite)) << r.sprite << " is drawn";
    pc->ItemCancel();
    Settle();
  }
}

// The play area drawn by the software renderer while a fire bomb is aimed off the left wall: the
// dots and the 19 markers around the landing cell stand out from the backdrop, filled over the
// bubbles and as rings on empty cells. GW_AIM_PICTURE names a file to keep the picture in.
TEST_F(AimTest, AFireBombsGuideAndMarkersAreDrawn) {
  StartOn("R G B R G B R G B R G\nG B R G B R G B R G\nB . . . . . . . . . R");
  pc->BallFire(false);
  Settle();
  engine::sdl::OffscreenRasteriser::Install();
  engine::Camera* cam = pc->viewCamera.get();
  cam->SetBackgroundColor(kGround);
  cam->SetFarClipPlane(500);
  cam->SetTargetTexture(std::make_shared<engine::RenderTexture>(640, 960, 16));
  pc->SetShooterDirection(Launcher() + Vector3{-3, 6, 0}, Launcher());
  pc->DirectionMove(Front());
  ASSERT_EQ(pc->guideAreas.size(), 19u);
  ASSERT_TRUE(cam->Render());
  const engine::RenderTexture& shot = *cam->targetTexture();
  if (const char* path = std::getenv("GW_AIM_PICTURE")) {
    engine::sdl::PngImage png(640, 960);
    // The picture's rows run from the top down and the texture's from the bottom up, so picture
    // row 0 is read from texture row 959.
    for (int y = 0; y < 960; ++y)
      for (int x = 0; x < 640; ++x) png.Set(x, y, shot.GetPixel32(x, 959 - y));
    EXPECT_TRUE(png.Save(path));
  }
  // Adds up the differences of the three colour channels from the backdrop. A pixel 20 off in each
  // gives 60 and counts as drawn, one 10 off in each gives 30 and does not.
  auto drawnAt = [&](Vector3 world) {
    const Vector3 px = cam->WorldToScreenPoint(world);
    const engine::Color32 c = shot.GetPixel32(static_cast<int>(px.x), static_cast<int>(px.y));
    const engine::Color32 g = kGround.ToColor32();
    return std::abs(c.r - g.r) + std::abs(c.g - g.g) + std::abs(c.b - g.b) > 40;
  };
  for (const Vector3& dot : Dots()) EXPECT_TRUE(drawnAt(dot)) << "a dot";
  for (const auto& marker : pc->guideAreas) {
    const Point cell = Coordinate::WorldToPuzzle(marker->transform().localPosition());
    // A bubble covers the backdrop by itself, so a drawn pixel there would say nothing about the
    // marker.
    if (pc->grid->Get(cell)) continue;
    // An empty cell's marker is a ring: drawn near its edge, clear in the middle.
    EXPECT_TRUE(drawnAt(Cell(cell) + Vector3{0.45f * Coordinate::sizeX, 0, 0})) << cell.ToString();
  }
}

// ----- flight -----

struct PaceCase {
  float dt;
  int pointsPerFrame;  // about
};
class FlightPaceTest : public AimTest, public ::testing::WithParamInterface<PaceCase> {};

TEST_P(FlightPaceTest, FiftySevenPointsLandOnTheFirstFrameAtOrAfterFiftySixHundredths) {
  const float dt = GetParam().dt;
  StartOn(kTopRow);
  // A path made by hand replaces the aimed one, so the number of points, their places and the
  // bounces at 10 and 40 are known exactly.
  pc->movePaths.clear();
  for (int i = 0; i < 57; ++i) pc->movePaths.push_back(Launcher() + Vector3{0, 0.1f * static_cast<float>(i + 1), 0});
  pc->bounceSound = {10, 40};
  pc->parkingStateInfo.destPoint = {5, 1};
  engine::Audio::Recorder()->ClearCalls();
  BubbleHandler* shot = pc->shooter.get();
  pc->shooterState = ShooterState::Move;

  // Each frame shows the first point whose time (0.01 s apart) has not come yet.
  const float interval = 0.57f / 57;
  // The first index whose time is still ahead, held at the last point, 56. At t = 0 point 0 is
  // already due, so the answer is 1; at t = 1/60, about 0.0167 s, points 0 and 1 are due and the
  // answer is 2.
  auto shown = [&](float t) {
    size_t i = 0;
    while (i < 56 && !(t < interval * static_cast<float>(i))) ++i;
    return i;
  };
  Step(1, dt);  // the shot leaves, and the flight's first step runs at once
  EXPECT_EQ(pc->shooterState, ShooterState::None);
  EXPECT_TRUE(shot->HasTail());
  ExpectNear(shot->transform().position(), pc->movePaths[1], "the second point: the first one's time has come");
  float t = 0;
  int frames = 1;
  while (frames < 200) {
    Step(1, dt);
    // The clock starts after the frame in which the shot left, so that frame counts among the
    // frames but adds no time.
    t += dt;
    ++frames;
    if (pc->shooterState != ShooterState::None) break;
    ExpectNear(shot->transform().position(), pc->movePaths[shown(t)], "on pace");
  }
  EXPECT_EQ(pc->shooterState, ShooterState::Park);
  EXPECT_FALSE(t < interval * 56) << "not before 0.56 s";
  EXPECT_TRUE(t - dt < interval * 56) << "on the first frame at or after it";
  EXPECT_EQ(pc->grid->Get(5, 1), shot);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"bubble_shoot", "bubble_bounce", "bubble_bounce", "bubble_join"}));
  EXPECT_FALSE(shot->HasTail()) << "the trail ends with the flight";
  // At 60 frames a second 0.56 s takes 34 steps, with the leaving frame 35, and 57 / 35 is about
  // 1.6 points a frame. At 30 it is 17 + 1 = 18 frames and about 3.2. The tolerance of 0.7 covers
  // both roundings.
  EXPECT_NEAR(57.0f / static_cast<float>(frames), static_cast<float>(GetParam().pointsPerFrame), 0.7f);
}
INSTANTIATE_TEST_SUITE_P(Rates, FlightPaceTest, ::testing::Values(PaceCase{1.0f / 60, 2}, PaceCase{1.0f / 30, 3}));

TEST_F(AimTest, ABeamPlaysItsBeamAtOnceAndNeverJoinsTheBoard) {
  StartOn(kTopRow, 20, /*isAddBeam=*/true);
  BubbleHandler* beam = Front();
  ASSERT_EQ(beam->t(), Code(BubbleType::Beam));
  ASSERT_TRUE(pc->hasBeamBubble);
  // Held from before the shot, because firing moves the animator away from the bubble to under the
  // controller, where the checks below follow it.
  engine::Animator* animator = beam->animator.get();
  ASSERT_NE(animator, nullptr);
  Aim(Deg(60));
  pc->SetDestPosition(beam);
  const Vector3 at = beam->transform().position();
  engine::Audio::Recorder()->ClearCalls();
  // Throws away what the journal gathered so far, so that the comparison below sees only the calls
  // of this shot.
  Take();
  pc->shooterState = ShooterState::Move;
  Step();
  EXPECT_EQ(pc->shooterState, ShooterState::Park) << "no flight";
  EXPECT_EQ(Only(Take(), {"onFireReset", "onUseItem"}), (Journal{"onUseItem(Beam,false)", "onFireReset(false)"}));
  EXPECT_EQ(Sounds(), std::vector<std::string>{"bubble_beam"});
  EXPECT_FALSE(pc->hasBeamBubble);
  EXPECT_EQ(pc->scoreInfo->boosterPopCombo, -1);
  EXPECT_EQ(beam->x(), -1);
  EXPECT_EQ(beam->y(), -1);
  EXPECT_EQ(animator->gameObject()->parent(), screen) << "under the controller";
  ExpectNear(animator->transform().position(), at, "at the launcher");
  EXPECT_FLOAT_EQ(animator->transform().position().z, at.z - 5);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("play"));
  // The animation is turned by the aim less 90 degrees. For 60 that is -30, which is read back as
  // 330.
  EXPECT_NEAR(animator->transform().eulerAngles().z, 60 - 90 + 360, 1e-3f);
  for (int i = 0; i < 90; ++i) Step();
  EXPECT_FALSE(Hollyfen::HFPool::IsOccupied(animator->gameObject())) << "back in the pool once played";
  UntilFree();
  EXPECT_EQ(pc->grid->GetRemainCount(), 11) << "the beam did not join";
}

// ----- landing bounce -----

TEST_F(AimTest, TheNeighboursOfTheLandingBounceAwayAfterTheirDistanceExceptSpikes) {
  StartOn("R G 3:0 R G B R G B R G");
  pc->parkingStateInfo.destPoint = {1, 1};
  pc->parkingStateInfo.destPosition = Cell({1, 1}) + Vector3{0, Coordinate::sizeY / 2, 0};
  BubbleHandler* left = pc->grid->Get(1, 0);  // upper left of (1, 1)
  BubbleHandler* spike = pc->grid->Get(2, 0);  // upper right
  const Vector3 rest = left->transform().localPosition();
  const Vector3 spikeRest = spike->transform().localPosition();
  // Measured from the impact point, half a row above the cell's centre, and not from the centre
  // itself, as BounceBubbles does.
  const Vector3 away = left->transform().position() - pc->parkingStateInfo.destPosition;
  const float dist = away.magnitude();
  pc->BounceBubbles();

  // Out along the impact direction after dist / 20 s, furthest 0.1 s later, home after 0.3 s more.
  const Vector3 push = away.normalized() * (Coordinate::sizeX / dist / 0.8f) * 0.1f;
  const float delay = dist / 20;
  float t = 0, firstMove = -1, peakAt = -1, peak = 0;
  // The movement lasts 0.4 s after the delay, so 0.6 s leaves room to see the bubble at rest
  // again.
  while (t < delay + 0.6f) {
    Step();
    t += kDt;
    const Vector3 off = left->transform().localPosition() - rest;
    if (firstMove < 0 && off.magnitude() > 1e-6f) firstMove = t;
    if (off.magnitude() > peak) {
      peak = off.magnitude();
      peakAt = t;
    }
    if (off.magnitude() > 1e-6f) {
      EXPECT_NEAR(Vector3::Dot(off.normalized(), push.normalized()), 1, 1e-3f);
    }
    ExpectNear(spike->transform().localPosition(), spikeRest, "a spike does not bounce");
  }
  // Positions are sampled once a frame, so a start or a peak may be noticed a little late; two
  // frames are allowed for that.
  EXPECT_NEAR(firstMove, delay, 2 * kDt);
  EXPECT_NEAR(peakAt, delay + 0.1f, 2 * kDt);
  EXPECT_NEAR(peak, push.magnitude(), 1e-3f);
  ExpectNear(left->transform().localPosition(), rest, "home again");
}

TEST_F(AimTest, ASecondBounceFinishesTheFirstSoTheBubbleComesBackToItsCell) {
  StartOn(kTopRow);
  BubbleHandler* b = pc->grid->Get(4, 0);
  const Vector3 rest = b->transform().localPosition();
  // A distance of 0 means no delay, so a few frames are enough to catch the bubble on its way, up
  // to 0.1 units to the right.
  pc->Bounce(b->gameObject(), {1, 0, 0}, 0, 0.1f, 0);
  Step(4);
  ASSERT_GT(b->transform().localPosition().x, rest.x + 1e-3f);
  // Bounce completes the running sequence before it reads the rest position. Otherwise the
  // displaced place would be taken for home and the bubble would stay beside its cell.
  pc->Bounce(b->gameObject(), {1, 0, 0}, 0, 0.1f, 0);
  Step(40);
  ExpectNear(b->transform().localPosition(), rest, "home, not where the first bounce left it");
  EXPECT_FALSE(engine::TweenManager::IsTweeningId(BubbleHandler::BounceId(*b->gameObject())));
}

// ----- touches -----

TEST_F(AimTest, PressingAndDraggingAimsAndReleasingShootsAlongTheGuide) {
  StartOn(kTopRow);
  const Vector3 target = BoardOrigin() + Vector3{-2, -6, 0};
  Press(Launcher() + Vector3{0, 3, 0});
  EXPECT_TRUE(pc->IsGuideShowing());
  ExpectNear(pc->shooterDirection, Deg(90), "straight up first");
  Drag(target);
  const Vector3 aimed = (target - Launcher()).normalized();
  ExpectNear(pc->shooterDirection, aimed, "then at the finger", 5e-3f);
  // Copied before the release, so the shot is held to the cell the player was shown, although the
  // release computes the path once more.
  const Point dest = pc->parkingStateInfo.destPoint;
  const size_t points = pc->movePaths.size();
  Release(target);
  EXPECT_FALSE(pc->IsGuideShowing());
  EXPECT_TRUE(pc->guideAreas.empty() || !pc->guideAreas.front()->gameObject()->activeSelf());
  EXPECT_EQ(pc->shooterState, ShooterState::Move);
  // Taken before the flight, since the launcher holds another bubble once the shot has been handed
  // over.
  BubbleHandler* shot = pc->shooter.get();
  Step();
  EXPECT_EQ(pc->shooterState, ShooterState::None) << "in flight";
  for (int i = 0; i < 120 && pc->shooterState == ShooterState::None; ++i) Step();
  EXPECT_EQ(pc->grid->Get(dest), shot);
  Step();  // handed over
  EXPECT_EQ(dest.y, 1);
  EXPECT_EQ(pc->moveCount, 1);
  EXPECT_GT(points, 20u);
}

TEST_F(AimTest, TwoTapsAtOnePixelShootTwice) {
  StartOn(kTopRow);
  const Vector3 at = Launcher() + Vector3{1, 5, 0};
  // The second tap gives exactly the direction of the first. It still gets a guide, and so may
  // shoot, because the first release hid the dots and DirectionMove skips an unchanged aim only
  // while they show.
  for (int tap = 1; tap <= 2; ++tap) {
    Press(at);
    Release(at);
    UntilFree();
    EXPECT_EQ(pc->moveCount, tap);
  }
}

TEST_F(AimTest, NoShotFromAReleaseOffTheAreaBelowTheLauncherOrWithoutAGuide) {
  StartOn(kTopRow);
  const Vector3 above = Launcher() + Vector3{1, 5, 0};
  // Dragged below the launcher: the guide goes, and the release there does not shoot.
  Press(above);
  ASSERT_TRUE(pc->IsGuideShowing());
  Drag(Launcher() + Vector3{2, -0.5f, 0});
  EXPECT_FALSE(pc->IsGuideShowing());
  Release(Launcher() + Vector3{2, -0.5f, 0});
  EXPECT_EQ(pc->shooterState, ShooterState::Stay);
  // Off the touch area (beside the screen).
  Press(above);
  Release(Launcher() + Vector3{6.9f, 5, 0});
  EXPECT_EQ(pc->shooterState, ShooterState::Stay);
  // Pressed below and released above in one move: no guide was ever shown.
  Press(Launcher() + Vector3{0, -1, 0});
  // This release is on the area and above the launcher, so only the check for a showing guide
  // holds the shot back.
  Release(above);
  EXPECT_EQ(pc->shooterState, ShooterState::Stay);
  // A shot leaves a frame after the release, so the extra frames would reveal one that was still
  // waiting.
  Step(2);
  EXPECT_EQ(pc->moveCount, 0);
}

TEST_F(AimTest, ACurtainInFrontOfThePlayAreaKeepsTheTouchFromAiming) {
  StartOn(kTopRow);
  const Vector3 above = Launcher() + Vector3{1, 5, 0};
  // MouseTouch looks at the tag of the first hit only, so a collider in front of the play area
  // hides it from the touch even though the area is hit as well.
  Scene::SetCurtain(screen, true);
  Press(above);
  EXPECT_FALSE(pc->IsGuideShowing());
  Release(above);
  EXPECT_EQ(pc->shooterState, ShooterState::Stay);
  Scene::SetCurtain(screen, false);
  Press(above);
  EXPECT_TRUE(pc->IsGuideShowing());
}

// ----- helpers -----

TEST_F(AimTest, TheTutorialAimsAtAPointGivenFromTheCameraAndFindsTheLaunchersBubbles) {
  StartOn("R G B R G B R G B R G\nR . . . . . . . . .");
  const Vector3 camera = pc->viewCamera->transform().position();
  // TutorialGuide adds the camera's position to its argument, so it is taken off here to name a
  // world point. Three right and three up from the launcher is 45 degrees.
  pc->TutorialGuide(Launcher() + Vector3{3, 3, 0} - camera);
  ExpectNear(pc->shooterDirection, Deg(45), "towards the point", 1e-5f);
  EXPECT_TRUE(pc->IsGuideShowing());

  // Cells without a bubble are left out and not returned as null, so four points give three
  // objects and the result cannot be matched to the points by index.
  const std::vector<Point> points{{-1, -1}, {0, 1}, {5, 1}, {2, 0}};
  EXPECT_EQ(pc->GetGridPointsSceneObject(points),
            (std::vector<engine::GameObject*>{pc->shooter->gameObject(), pc->grid->Get(0, 1)->gameObject(),
                                              pc->grid->Get(2, 0)->gameObject()}))
      << "the launcher for (-1, -1); nothing for an empty cell";
}

TEST_F(AimTest, TheBeamDistanceIsExactForPointsOnTheLine) {
  const Vector3 a{0.3f, -7.35f, 0}, b = a + Deg(73) * 20;
  for (float s : {0.5f, 3.7f, 11.1f}) EXPECT_NEAR(PuzzleCtrl::CalcDistance(a, b, a + Deg(73) * s), 0, 1e-5f);
  // Deg(163) is at right angles to Deg(73), so the step of 0.7 along it is exactly the distance
  // from the line.
  EXPECT_NEAR(PuzzleCtrl::CalcDistance(a, b, a + Deg(73) * 5 + Deg(163) * 0.7f), 0.7f, 1e-4f);
  // With both ends in one place there is no direction to measure against, and the result is the
  // distance to that point: 5 for (3, 4).
  EXPECT_NEAR(PuzzleCtrl::CalcDistance({0, 0, 0}, {0, 0, 0}, {3, 4, 0}), 5, 1e-6f);
  EXPECT_FLOAT_EQ(PuzzleCtrl::Vector2ToDegree({-1, 1}), 135);
}

}  // namespace
