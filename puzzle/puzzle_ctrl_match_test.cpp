// Matching and the special bubbles: what a landed shot takes (colour groups, the areas of the special
// shots, the rainbow and the beam), the order of the pops, the reactions of each special kind, the moves
// of Plus and Minus bubbles, the weekend-quest reports, the landing markers' cells, and the in-flight
// set that the Match phase waits on, over seeded random boards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/hf_pool.h"
#include "puzzle/bubble_score.h"
#include "puzzle/cloud_pump.h"
#include "puzzle/match_pump.h"
#include "puzzle/puzzle_ctrl_test_fixture.h"
#include "puzzle/quest_helper.h"

namespace {

using engine::Vector3;
using puzzle_testing::Journal;
using puzzle_testing::PuzzleCtrlTest;

constexpr const char* kTopRow = "R R R R R R R R R R R";

// A board as BoardText prints it: every cell of a row, odd rows indented, down to the deepest filled row.
std::string Canon(std::string_view text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines{std::string(text)};
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream in(line);
    std::vector<std::string> row;
    for (std::string token; in >> token;) row.push_back(token);
    if (!row.empty() || !rows.empty()) rows.push_back(row);
  }
  auto empty = [](const std::vector<std::string>& r) {
    return std::all_of(r.begin(), r.end(), [](const std::string& t) { return t == "."; });
  };
  while (rows.size() > 1 && empty(rows.back())) rows.pop_back();
  if (rows.empty()) rows.emplace_back();
  std::string out;
  for (size_t y = 0; y < rows.size(); ++y) {
    if (y > 0) out += '\n';
    if (Coordinate::IsOddRow(static_cast<int32_t>(y))) out += ' ';
    const size_t width = std::max<size_t>(static_cast<size_t>(Coordinate::RowWidth(static_cast<int32_t>(y))), rows[y].size());
    for (size_t x = 0; x < width; ++x) {
      if (x > 0) out += ' ';
      out += x < rows[y].size() ? rows[y][x] : ".";
    }
  }
  return out;
}

// The weekend quest while it runs: every report is journalled as "Collect(kind,colour)"; it counts the
// reports it is told to (all of them unless told otherwise).
class QuestDouble : public IWeekendQuestEvent {
 public:
  QuestDouble(Journal* calls, std::function<void()> onCall) : calls_(calls), onCall_(std::move(onCall)) {}
  bool IsShowWeekendQuest() override { return true; }
  bool Collect(int blockNumber, int color) override {
    calls_->push_back("Collect(" + std::to_string(blockNumber) + "," + std::to_string(color) + ")");
    if (onCall_) onCall_();
    return takesAll || takes.count({blockNumber, color}) > 0;
  }
  bool takesAll = true;
  std::set<std::pair<int, int>> takes;

 private:
  Journal* calls_;
  std::function<void()> onCall_;
};

struct Pop {
  Point cell;
  float delay;
  bool operator==(const Pop& o) const { return cell == o.cell && std::abs(delay - o.delay) < 1e-4f; }
};

std::ostream& operator<<(std::ostream& os, const Pop& p) { return os << p.cell.ToString() << "@" << p.delay; }

class MatchTest : public PuzzleCtrlTest {
 protected:
  void SetUp() override {
    PuzzleCtrlTest::SetUp();
    questCalls.clear();
    remainAtReport.clear();
    pops.clear();
    auto quest = std::make_unique<QuestDouble>(&questCalls, [this] { remainAtReport.push_back(pc->remainCount); });
    this->quest = quest.get();
    QuestHelper::Install(std::move(quest));
    // Every pop the quest counts, in the order the pop queue takes them, with its cell and delay.
    pc->onQuestPoint.AddListener([this](int32_t, Vector3 at, float delay, engine::Color) {
      pops.push_back({Coordinate::WorldToPuzzle(pc->grid->transform().InverseTransformPoint(at)), delay});
    });
  }

  std::string Board() const { return BoardText::Print(*pc->grid); }
  int32_t Score() const { return pc->scoreInfo->score; }
  BubbleHandler* At(int32_t x, int32_t y) const { return pc->grid->Get(x, y); }

  // The turn's bookkeeping is closed: nothing in flight, no view left animating off the board.
  void ExpectSettled() const {
    EXPECT_TRUE(pc->scoreInfo->matchBubbles.empty());
    EXPECT_EQ(pc->OffBoardViewCount(), 0u);
  }

  Journal questCalls;
  std::vector<int32_t> remainAtReport;
  std::vector<Pop> pops;
  QuestDouble* quest = nullptr;
};

// ----- what a shot takes -----

struct TurnCase {
  const char* name;
  std::string board;
  Point shot;
  int32_t color;
  BubbleType kind;
  std::string after;
  int32_t score;
};

std::ostream& operator<<(std::ostream& os, const TurnCase& c) { return os << c.name; }

class TurnTest : public MatchTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TurnTest, TheShotTakesWhatItsKindTakes) {
  const TurnCase& c = GetParam();
  Start(MakeLevel(c.board, 10, {0, 1, 2}));
  Land(c.shot, c.color, c.kind);
  EXPECT_EQ(Board(), Canon(c.after));
  EXPECT_EQ(Score(), c.score);
  ExpectSettled();
  EXPECT_EQ(Only(Take(), {"assert:", "error:"}), Journal{});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TurnTest,
    ::testing::Values(
        // The two reds touch the shot but not each other: with the shot they are three.
        TurnCase{"FloodCountsTheShot", "R . B\n . R", {1, 0}, 0, BubbleType::Normal, ". . B", 30},
        TurnCase{"TwoReds", "R R B", {0, 1}, 0, BubbleType::Normal, ". . B", 30},
        TurnCase{"OneRedIsNoGroup", "R G B", {0, 1}, 0, BubbleType::Normal, "R G B\n R", 0},
        // A red-blue bubble belongs to the red group and to the blue one, and loses only that colour.
        TurnCase{"TwoColourInARedGroup", "R 20 B B", {0, 1}, 0, BubbleType::Normal, ". B B B", 30},
        TurnCase{"TwoColourInABlueGroup", "R 20 B B", {2, 1}, 2, BubbleType::Normal, "R R . .", 40},
        // A disabled ghost counts as a colour for nobody's group; after the turn it is solid.
        TurnCase{"DisabledGhostNeverJoins", "R 21:0 R", {1, 1}, 0, BubbleType::Normal, "R 20:0 R\n . R", 0},
        // The ice beside the group melts into the group's colour and does not carry the group on.
        TurnCase{"IceTakesTheColourAndStopsTheFlood", "R R 2:5 R R", {0, 1}, 0, BubbleType::Normal, ". . R R R",
                 30},
        TurnCase{"LightningTakesItsRowButNotMetal", std::string(kTopRow) + "\n G 1:0 B . G", {3, 1}, 0,
                 BubbleType::Lightning, std::string(kTopRow) + "\n . 1:0", 40},
        // Spike or wood beside a shot without a group: the first in neighbour order acts (upper left
        // before upper right); a wood touched by the shot always takes a hit.
        TurnCase{"SpikeSwallows", "3:0 R", {0, 1}, 1, BubbleType::Normal, "3:0 R", 0},
        TurnCase{"ActiveSwitchSpikeSwallowsAndRests", "30:0 R", {0, 1}, 1, BubbleType::Normal, "31:0 R", 0},
        TurnCase{"RestingSpikeLetsTheShotStay", "31:0 R", {0, 1}, 1, BubbleType::Normal, "30:0 R\n G", 0},
        TurnCase{"ShotBreaksOnWood", "10:2 R", {0, 1}, 1, BubbleType::Normal, "10:1 R", 10},
        // (A purple far off keeps the level from clearing when the shot leaves no other colour.)
        TurnCase{"WoodBeforeSpike", "10:2 3:0 . . . . . . . . P", {0, 1}, 1, BubbleType::Normal,
                 "10:1 3:0 . . . . . . . . P", 10},
        TurnCase{"SpikeBeforeWood", "3:0 10:2 . . . . . . . . P", {0, 1}, 1, BubbleType::Normal,
                 "3:0 10:1 . . . . . . . . P", 10},
        TurnCase{"AGroupIsNotSwallowed", "3:0 G G . . . . . . . P", {1, 1}, 1, BubbleType::Normal,
                 "3:0 . . . . . . . . . P", 30},
        // A chained bubble in a group loses its chain and stays, for 10.
        TurnCase{"ChainBreaksAndStays", "R 13:0 B", {0, 1}, 0, BubbleType::Normal, ". R B", 30},
        // Paint recolours the plain bubbles around it with the colours still standing, not its own.
        TurnCase{"PaintRecolours", "R R 62:0 G", {0, 1}, 0, BubbleType::Normal, ". . . R", 40}),
    [](const ::testing::TestParamInfo<TurnCase>& info) { return std::string(info.param.name); });

TEST_F(MatchTest, APassThatTakesNothingStartsNoPopAndMovesOnAtTheNextStep) {
  Start(MakeLevel("R G B", 10));
  pc->shooter->SetData(std::make_shared<Data::Bubble>());
  pc->parkingStateInfo.destPoint = {1, 1};
  pc->shooterState = ShooterState::Move;
  for (int i = 0; i < 10 && !pc->matchPump->isWait; ++i) Step();
  ASSERT_TRUE(pc->matchPump->isWait) << "the match ran";
  EXPECT_TRUE(pc->scoreInfo->matchBubbles.empty());
  EXPECT_EQ(pc->OffBoardViewCount(), 0u);
  Step();
  EXPECT_EQ(pc->Pump(), pc->cloudPump.get());
}

// ----- the order of the pops -----

TEST_F(MatchTest, PopsGoInOrderOfDelayEqualDelaysInQueueOrderAMagicTheShotTouchesFirst) {
  // A magic bubble beside a green shot whose group reaches a step further.
  Start(MakeLevel(std::string(kTopRow) + "\n B 22:0 . G G", 10));
  Land({2, 1}, 1);
  EXPECT_EQ(pops, (std::vector<Pop>{{{1, 1}, -0.1f},
                                    {{2, 1}, 0},
                                    {{3, 1}, 0},
                                    // the magic's own area, at its delay plus 0.1
                                    {{0, 1}, 0},
                                    {{1, 0}, 0},
                                    {{2, 0}, 0},
                                    {{4, 1}, 0.1f}}));
  ExpectSettled();
}

TEST_F(MatchTest, AFireInALightningRowSetsOffItsTwoRingsAtTheLightningsDelay) {
  Start(MakeLevel(std::string(kTopRow) + "\n G 7:0 G\nB B B B", 10));
  Land({4, 1}, 0, BubbleType::Lightning);
  std::set<Point, bool (*)(const Point&, const Point&)> popped(
      [](const Point& a, const Point& b) { return std::make_pair(a.y, a.x) < std::make_pair(b.y, b.x); });
  for (const Pop& p : pops) {
    EXPECT_EQ(p.delay, 0.0f) << p;
    popped.insert(p.cell);
  }
  // The row, and beyond it what lies within two steps of the fire: row 0 above, row 2 below.
  for (Point p : {Point{0, 1}, Point{1, 1}, Point{2, 1}, Point{4, 1}, Point{0, 0}, Point{3, 0}, Point{0, 2},
                  Point{3, 2}})
    EXPECT_EQ(popped.count(p), 1u) << p.ToString();
  EXPECT_EQ(popped.count({4, 0}), 0u) << "three steps from the fire";
  ExpectSettled();
}

// ----- the rainbow and the beam -----

TEST_F(MatchTest, ARainbowTakesTheGroupsOfItsNeighboursATwoColourBubbleByOneColourOrWhole) {
  struct Row {
    const char* board;
    const char* after;
  };
  for (const Row& r : {// through the red group only: the red-blue bubble keeps blue
                       Row{"R R 20 B B", ". . B B B"},
                       // the red-blue bubble beside the rainbow is reached through both of its colours
                       // (its own groups, taken last): it pops whole with both groups
                       Row{"R 20 B . . G", ". . . . . G"}}) {
    SCOPED_TRACE(r.board);
    Start(MakeLevel(r.board, 10));
    Land({0, 1}, 0, BubbleType::Rainbow);
    EXPECT_EQ(Board(), Canon(r.after));
    ExpectSettled();
    TearDown();
    SetUp();
  }
}

TEST_F(MatchTest, TheBeamDistanceIsExactOnTheLineAndTheBeamTakesABubbleLyingOnIt) {
  // Far along a skew line the area-from-sides form loses everything to rounding; the cross product
  // does not.
  const Vector3 a{0.3f, -7.35f, 0};
  const Vector3 dir = Vector3{0.37f, 0.93f, 0}.normalized();
  const Vector3 b = a + dir * 20;
  const Vector3 side{-dir.y, dir.x, 0};
  struct Row {
    float along, off;
  };
  for (Row r : {Row{15.3f, 0}, Row{19.9f, 0}, Row{4, 0.69f}, Row{4, 0.71f}, Row{-3, 0.2f}})
    EXPECT_NEAR(PuzzleCtrl::CalcDistance(a, b, a + dir * r.along + side * r.off), r.off, 1e-4f) << r.along;
  EXPECT_NEAR(PuzzleCtrl::CalcDistance(a, a, {3.3f, -3.35f, 0}), 5, 1e-5f) << "no line: the distance to its point";

  Start(MakeLevel(std::string(kTopRow) + "\n G G G G G G G G G G\nB B B B B B B B B B B", 10));
  const Vector3 from = pc->currentPosition->transform().position();
  for (Point target : {Point{0, 0}, Point{9, 1}, Point{8, 2}}) {
    SCOPED_TRACE(target.ToString());
    pc->shooterDirection = (At(target.x, target.y)->transform().position() - from).normalized();
    const std::vector<Point> area = pc->GetBeamArea();
    EXPECT_NE(std::find(area.begin(), area.end(), target), area.end());
  }
  Take();
  pc->shooterDirection = (At(9, 1)->transform().position() - from).normalized();
  Land({0, 0}, 0, BubbleType::Beam);
  EXPECT_EQ(At(9, 1), nullptr);
  EXPECT_EQ(At(10, 2), nullptr);
  EXPECT_EQ(pc->grid->GetRemainCount(), 32 - 3 - 1)
      << "the beam takes its line: here one bubble of each row; the blue at the end of the last row falls";
  ExpectSettled();
}

// ----- moves, quest -----

struct MovesCase {
  BubbleType kind;
  int32_t duringPass;
  int32_t after;
  Journal events;
};

class PlusMinusTest : public MatchTest, public ::testing::WithParamInterface<MovesCase> {};

TEST_P(PlusMinusTest, OnTheLastMoveTheCountChangesDuringThePassAndIsShownAfterwards) {
  const MovesCase& c = GetParam();
  const std::string board = "R R " + std::to_string(Code(c.kind)) + ":0 B";
  Start(MakeLevel(board, 1));
  Take();
  Land({0, 1}, 0);
  ASSERT_EQ(questCalls.size(), 4u);
  EXPECT_EQ(questCalls[3], "Collect(" + std::to_string(Code(c.kind)) + ",0)");
  EXPECT_EQ(remainAtReport[3], c.duringPass);
  EXPECT_EQ(pc->remainCount, c.after);
  EXPECT_EQ(Only(Take(), {"onRemainCount", "onPuzzleFail"}), c.events);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PlusMinusTest,
    ::testing::Values(MovesCase{BubbleType::Minus, -2, 0, {"onRemainCount(0)", "onRemainCount(0)", "onPuzzleFail"}},
                      MovesCase{BubbleType::Plus, 2, 2, {"onRemainCount(0)", "onRemainCount(2)"}}));

TEST_F(MatchTest, QuestReportsGoInPopOrderSpecialsWithoutColourTwoColoursLowThenHigh) {
  struct Row {
    const char* board;
    Point shot;
    BubbleType kind;
    std::set<std::pair<int, int>> takes;
    Journal calls;
    size_t points;
  };
  for (const Row& r : {
           // A fire beside a magic (which goes first) and a green-blue bubble, with a red beyond.
           Row{"R 21 22:0", {1, 1}, BubbleType::Fire, {{0, 2}, {7, -1}},
               {"Collect(22,-1)", "Collect(7,-1)", "Collect(0,1)", "Collect(0,2)", "Collect(0,0)"}, 2},
           // A red group through a red-blue bubble: it reports the colour it loses.
           Row{"R 20 B", {0, 1}, BubbleType::Normal, {{0, 0}}, {"Collect(0,0)", "Collect(0,0)", "Collect(0,0)"}, 3},
       }) {
    SCOPED_TRACE(r.board);
    Start(MakeLevel(r.board, 10));
    quest->takesAll = false;
    quest->takes = r.takes;
    Take();
    Land(r.shot, 0, r.kind);
    EXPECT_EQ(questCalls, r.calls);
    EXPECT_EQ(pops.size(), r.points);
    EXPECT_EQ(Only(Take(), {"onQuestPoint"}).size(), r.points);
    TearDown();
    SetUp();
  }
}

// ----- the reactions of the special kinds -----

TEST_F(MatchTest, WoodTakesAHitPerPassScoringAtOnceAndBreaksOnTheThird) {
  Start(MakeLevel("10:2 R R", 10));
  struct Step {
    const char* after;
    int32_t score;
  };
  for (Step s : {Step{"10:1 R R", 10}, Step{"10:0 R R", 20}, Step{". R R", 30}}) {
    Land({0, 1}, 1);
    EXPECT_EQ(Board(), Canon(s.after));
    EXPECT_EQ(Score(), s.score);
    ExpectSettled();
  }
}

TEST_F(MatchTest, AChainedBubbleFreedByAGroupCanBePoppedByTheNextOne) {
  Start(MakeLevel("R 13:0 B", 10));
  Land({0, 1}, 0);
  ASSERT_EQ(Board(), Canon(". R B"));
  EXPECT_EQ(At(1, 0)->t(), Code(BubbleType::Normal));
  Land({0, 0}, 0);  // beside it: two, no group yet
  ASSERT_EQ(Board(), Canon("R R B"));
  Land({0, 1}, 0);
  EXPECT_EQ(Board(), Canon(". . B"));
  EXPECT_EQ(Score(), 30 + 30);
}

TEST_F(MatchTest, AWaterBalloonRecoloursThePlainBubblesWithinTwoStepsToOneColour) {
  Start(MakeLevel("R R 32:0 G B B", 10));
  Land({2, 1}, 1);  // touches the balloon; one green beside it is no group
  EXPECT_EQ(At(2, 0), nullptr) << "the balloon popped";
  std::set<int32_t> colours;
  for (Point p : {Point{0, 0}, Point{1, 0}, Point{3, 0}, Point{4, 0}, Point{2, 1}}) colours.insert(At(p.x, p.y)->c());
  EXPECT_EQ(colours.size(), 1u);
  EXPECT_EQ(At(5, 0)->c(), 2) << "three steps away";
  ExpectSettled();
}

TEST_F(MatchTest, MorphBubblesAndGhostsChangeEveryTurnSpikesInTheSpikePhase) {
  Start(MakeLevel("R 4:0 20:1 21:2 30:0 31:0 3:0", 10, {2}));
  At(1, 0)->bubbleInfo->c = 0;
  Land({0, 1}, 1);  // no group
  EXPECT_EQ(Board(), Canon("R 4:2 21:1 20:2 31:0 30:0 3:0\n G"));
  float morph = -1, ghost = -1, spike = -1;
  pc->ChangeMorphBubble([&](float t) { morph = t; });
  pc->ChangeGhostBubble([&](float t) { ghost = t; });
  pc->ChangeSpikeBubble([&](float t) { spike = t; });
  EXPECT_EQ(std::vector<float>({morph, ghost, spike}), std::vector<float>({0.3f, 0.3f, 0.3f}));
  Step(60);

  Start(MakeLevel("R G B", 10));
  pc->ChangeMorphBubble([&](float t) { morph = t; });
  pc->ChangeGhostBubble([&](float t) { ghost = t; });
  pc->ChangeSpikeBubble([&](float t) { spike = t; });
  EXPECT_EQ(std::vector<float>({morph, ghost, spike}), std::vector<float>({0, 0, 0}));
}

TEST_F(MatchTest, ACloudLeftAloneByThePassPopsInTheCloudPhaseWhichThenWaitsHalfASecond) {
  struct Row {
    const char* board;
    bool pops;
  };
  // (The purple far off keeps the level from clearing once the cloud has gone.)
  for (Row r : {Row{"R R . R 9:0 . . . . . P", true}, Row{"R R . R 9:0 G", false}}) {
    SCOPED_TRACE(r.board);
    Start(MakeLevel(r.board, 10));
    auto data = std::make_shared<Data::Bubble>();
    pc->shooter->SetData(data);
    pc->parkingStateInfo.destPoint = {2, 0};
    pc->shooterState = ShooterState::Move;
    int cloudFrames = 0;
    for (int i = 0; i < 200; ++i) {
      Step();
      if (pc->Pump() == pc->cloudPump.get()) ++cloudFrames;
      if (pc->Pump() == pc->idlePump.get() && i > 5) break;
    }
    Step(30);
    EXPECT_EQ(At(4, 0) == nullptr, r.pops);
    if (r.pops) {
      EXPECT_GE(cloudFrames, 30);
      EXPECT_EQ(Score(), 40 + 50) << "the cloud scores without a combo";
    } else {
      EXPECT_LE(cloudFrames, 3);
    }
    ExpectSettled();
    TearDown();
    SetUp();
  }
}

// ----- faults the rules leave open -----

TEST_F(MatchTest, AWaterBalloonWhosePassTakesEveryStandingColourDrawsFromTheLevelsColours) {
  Start(MakeLevel("R 32:0 G", 10));
  Take();
  Land({1, 1}, 0, BubbleType::Fire);  // every bubble burns: none stands to give a colour
  EXPECT_EQ(pc->grid->GetRemainCount(), 0);
  ExpectSettled();
  EXPECT_EQ(Only(Take(), {"assert:", "error:"}), Journal{});
}

TEST_F(MatchTest, PaintOnATwoColourBubbleWithOneColourOfferedKeepsItsColours) {
  // The painted bubble hangs high; the colours offered come from the ten rows above the deepest one.
  std::string board = "R . B 62:2 10";
  for (int y = 1; y <= 12; ++y) board += "\nR";
  Start(MakeLevel(board, 10));
  Take();
  Land({2, 1}, 2);  // a blue group with the blue paint
  EXPECT_EQ(At(3, 0), nullptr) << "the paint popped";
  EXPECT_EQ(At(4, 0)->c(), 10);
  EXPECT_EQ(Only(Take(), {"assert:", "error:"}), Journal{});
  ExpectSettled();
}

TEST_F(MatchTest, TheRainbowGuideWritesNothingSoALaterGroupTakesTheRightColour) {
  Start(MakeLevel("R R 20 B B", 10));
  BubbleHandler* duo = At(2, 0);
  ASSERT_EQ(duo->matchedColor, -1);
  std::vector<Point> cells;
  // Aimed beside the blues, the preview reaches the red-blue bubble through blue.
  pc->GetGuideAreaCells(Code(BubbleType::Rainbow), {3, 1}, cells);
  EXPECT_EQ(cells, (std::vector<Point>{{3, 0}, {2, 0}, {4, 0}, {4, 0}, {3, 0}, {2, 0}}));
  pc->GetColorTypeStepMatchBubbles(false, At(3, 0), 0.5f);
  for (BubbleHandler* b : pc->grid->GetRemainBubbles()) {
    EXPECT_EQ(b->matchedColor, b->c() < 10 ? b->c() : -1);
    EXPECT_EQ(b->effectTime, 0.0f);
    EXPECT_EQ(b->state, BubbleState::Stay);
  }
  Land({0, 1}, 0);  // then a red group
  EXPECT_EQ(Board(), Canon(". . B B B")) << "it lost red, not the blue the preview reached it by";
}

TEST_F(MatchTest, TheLandingMarkersCoverTheCellsEachSpecialShotTakes) {
  Start(MakeLevel(std::string(kTopRow) + "\n 10:1 . 2:0 G", 10));
  std::vector<Point> cells;
  pc->GetGuideAreaCells(Code(BubbleType::Lightning), {4, 3}, cells);
  ASSERT_EQ(cells.size(), 11u);
  EXPECT_EQ(cells.front(), (Point{0, 3}));
  EXPECT_EQ(cells.back(), (Point{10, 3}));
  pc->GetGuideAreaCells(Code(BubbleType::Fire), {4, 3}, cells);
  EXPECT_EQ(cells.size(), 19u);
  // Wood and ice beside a rainbow mark their own cells; the top row is its neighbours' red group.
  pc->GetGuideAreaCells(Code(BubbleType::Rainbow), {1, 1}, cells);
  ASSERT_EQ(cells.size(), 2u + 11u + 11u);
  EXPECT_EQ(cells[0], (Point{0, 1}));
  EXPECT_EQ(cells[1], (Point{2, 1}));
  pc->shooterDirection = {0, 1, 0};
  pc->GetGuideAreaCells(Code(BubbleType::Beam), {5, 1}, cells);
  EXPECT_EQ(cells, pc->GetBeamArea());
  EXPECT_EQ(cells, (std::vector<Point>{{5, 0}}));
  pc->GetGuideAreaCells(Code(BubbleType::Normal), {4, 3}, cells);
  EXPECT_TRUE(cells.empty());
}

// ----- the turn's bookkeeping -----

TEST_F(MatchTest, ALevelLoadedWhilePopsRunGivesTheirViewsBackAndHearsNoMoreOfThem) {
  Data::Level& level = MakeLevel("R R B B G", 10);
  Start(level);
  pc->shooter->SetData(std::make_shared<Data::Bubble>());
  pc->parkingStateInfo.destPoint = {0, 1};
  pc->shooterState = ShooterState::Move;
  for (int i = 0; i < 10 && pc->OffBoardViewCount() == 0; ++i) Step();
  ASSERT_GT(pc->OffBoardViewCount(), 0u) << "pops are running";
  pc->LoadLevel(&level, false, false);
  EXPECT_EQ(pc->OffBoardViewCount(), 0u);
  Step();  // what was given back is free from the next frame
  EXPECT_EQ(Hollyfen::HFPool::GetUsingItems(BubbleHandler::kTemplateName).size(), 5u + 2u) << "board and queue only";
  Step(120);
  EXPECT_EQ(Score(), 0) << "no pop of the old board reports into the new one";
  EXPECT_EQ(Hollyfen::HFPool::GetUsingItems(BubbleHandler::kTemplateName).size(), 5u + 2u);
}

// Seeded random boards of every kind, shot at by ordinary and item bubbles: after each pass and all its
// animations nothing is in flight, every view taken from the pool is the board's (one per cell, at its
// own cell) or the launcher's, and nothing was asserted.
TEST_F(MatchTest, RandomBoardsCloseEveryPassWithNothingInFlightAndOneBubblePerCell) {
  const std::vector<std::string> specials = {"1:0",  "2:1",  "3:0",  "4:0",  "5:0",  "7:0",  "8:0",  "9:0",
                                             "10:1", "10:2", "13:2", "20:1", "21:3", "22:0", "30:0", "31:0",
                                             "32:0", "60:1", "61:2", "62:0", "1000:1", "1100:0", "1200:0"};
  const std::vector<std::string> twoColours = {"10", "20", "21", "31", "32"};
  int turns = 0;
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    engine::Random::InitState(seed);
    auto chance = [&rng](int percent) { return static_cast<int>(rng() % 100) < percent; };
    std::string board;
    const int rows = 3 + static_cast<int>(rng() % 6);
    for (int y = 0; y < rows; ++y) {
      if (y > 0) board += '\n';
      for (int x = 0; x < Coordinate::RowWidth(y); ++x) {
        std::string token = ".";
        if (y == 0 || !chance(20)) {
          if (chance(22))
            token = specials[rng() % specials.size()];
          else if (chance(6))
            token = twoColours[rng() % twoColours.size()];
          else
            token = std::string(1, "RGBO"[rng() % 4]);
        }
        board += token + " ";
      }
    }
    Start(MakeLevel(board, 12, {0, 1, 2, 3}));
    for (int shot = 0; shot < 8 && pc->State() == GAMESTATE::PLAY; ++shot) {
      const std::vector<Point> vacant = pc->grid->GetVacantPoints();
      if (vacant.empty() || !pc->shooter) break;
      const Point cell = vacant[rng() % vacant.size()];
      pc->shooterDirection = Vector3{static_cast<float>(static_cast<int>(rng() % 200) - 100) / 100.0f, 1, 0}.normalized();
      const int roll = static_cast<int>(rng() % 100);
      if (roll < 12) {
        const BubbleType items[] = {BubbleType::Fire, BubbleType::Lightning, BubbleType::Rainbow, BubbleType::Beam};
        const BubbleType item = items[rng() % 4];
        switch (item) {
          case BubbleType::Fire: pc->BallFire(true); break;
          case BubbleType::Lightning: pc->BallLightning(true); break;
          case BubbleType::Rainbow: pc->BallRainbow(true); break;
          default: pc->BallBeam(true); break;
        }
        Settle();
        ShootAt(cell);
      } else {
        auto data = std::make_shared<Data::Bubble>();
        data->c = static_cast<int32_t>(rng() % 4);
        pc->shooter->SetData(data);
        ShootAt(cell);
      }
      SettleViews();
      ++turns;

      SCOPED_TRACE("shot " + std::to_string(shot) + " at " + cell.ToString() + "\n" + Board());
      ExpectSettled();
      std::set<const BubbleHandler*> held;
      for (int32_t y = 0; y < pc->grid->cols(); ++y)
        for (int32_t x = 0; x < pc->grid->rows(); ++x)
          if (BubbleHandler* b = At(x, y)) {
            EXPECT_TRUE(held.insert(b).second) << "twice on the board: " << Point(x, y).ToString();
            EXPECT_EQ(Point(b->x(), b->y()), Point(x, y));
            EXPECT_TRUE(b->gameObject()->activeSelf());
          }
      for (const engine::Ref<BubbleHandler>* slot :
           {&pc->shooter, &pc->nextShooter, &pc->thirdShooter, &pc->fourthShooter, &pc->itemShooter})
        if (*slot) held.insert(slot->get());
      std::set<const BubbleHandler*> taken;
      for (BubbleHandler* b : Hollyfen::HFPool::GetUsingItems<BubbleHandler>(BubbleHandler::kTemplateName))
        taken.insert(b);
      EXPECT_EQ(taken, held) << "every pooled view is the board's or the launcher's";
      EXPECT_TRUE(pc->grid->remainGhostBubbles().empty());
      EXPECT_EQ(Only(Take(), {"assert:", "error:"}), Journal{});
      if (HasFailure()) return;
    }
  }
  EXPECT_GT(turns, 250);
}

}  // namespace
