/*
 * Exercises BubbleGrid through its public calls on a hexagonal board whose even rows have eleven
 * cells and odd rows ten. Most tests go the same way: the fixture makes an empty grid, Build turns
 * board text into Create calls, a test moves some bubbles to another state or lands a shot with
 * Set, and the result is compared as printed text, points or views. Views come from the shared
 * HFPool, so several tests also check who holds a view afterwards. Random draws, cell size and
 * region code are global settings, so they have to be set before the calls that read them.
 */
#include "puzzle/bubble_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/test_support.h"
#include "platform/hf_pool.h"
#include "puzzle/board_text.h"
#include "puzzle/bubble_handler.h"
#include "puzzle/bubble_type.h"
#include "puzzle/coordinate.h"
#include "sdk/device.h"

namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogType;
using engine::Vector3;
using Hollyfen::HFPool;

// Keeps the first line of each logged exception, cut to start at "BubbleGrid", so expectations
// hold no prefix or stack trace. A message without that word makes find return npos and substr
// throw, so an assertion from another class ends the test instead of slipping through.
std::vector<std::string> AssertLines(const LogCapture& logs) {
  std::vector<std::string> out;
  for (const std::string& m : logs.Messages(LogType::Exception)) {
    const std::string first = m.substr(0, m.find('\n'));
    out.push_back(first.substr(first.find("BubbleGrid")));
  }
  return out;
}

// A board object with its grid, views from the game's "Bubble" template with their effects, and
// assertions written to the log (their text with blanks as underscores).
class BubbleGridTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    sdk::Device::SetRegionCode(std::string());  // outside the consent region, so assertions are written
    BoardText::RegisterBubbleTemplate();
    board_ = GameObject::Create("board");
    grid_ = board_->AddComponent<BubbleGrid>();
    grid_->Init();
    engine::Random::InitState(7);
  }
  void TearDown() override {
    // The scripted source is dropped here because it would otherwise stay installed for the next
    // test.
    engine::Random::SetSource(nullptr);
    sdk::Device::SetRegionCode(std::nullopt);
    EngineTest::TearDown();
  }

  // Adds to whatever the grid holds, since it doesn't call Init; tests that want a fresh board do
  // that themselves. Bubbles are created in the order Parse returns them, which is also the order
  // in which they use up scripted draws.
  void Build(std::string_view text, std::vector<int32_t> colours = {0, 1, 2}, bool isEvent = false) {
    for (const Data::Bubble& b : BoardText::Parse(text)) grid_->Create(b, colours, isEvent);
  }
  // Scripted draws: Random::Range(0, n) answers each value mod n in turn.
  void ScriptDraws(std::vector<uint32_t> values) {
    // The position sits behind a shared pointer because the lambda's own captures are const and
    // copies of it must go on counting together. The list starts over at its end, and it must not
    // be empty, since its size is the divisor.
    auto next = std::make_shared<size_t>(0);
    engine::Random::SetSource([values, next] { return values[(*next)++ % values.size()]; });
  }
  // A shot view off the board, as the launcher holds it.
  BubbleHandler* Shot(int32_t c, BubbleType t = BubbleType::Normal) {
    BubbleHandler* shot = HFPool::GetItem<BubbleHandler>(BubbleHandler::kTemplateName);
    shot->SetData(std::make_shared<Data::Bubble>(Data::Bubble{0, 0, c, Code(t)}));
    // A name of its own lets a test tell a landed view, which Set renames to "bubble", from a
    // refused one, which keeps "shooter".
    shot->gameObject()->SetName("shooter");
    return shot;
  }
  void SetStates(const std::vector<Point>& cells, BubbleState state) {
    for (Point p : cells) grid_->Get(p)->state = state;
  }
  // Gathers the distinct states on the board, so one comparison shows whether a call left a stray
  // mark on some bubble.
  std::set<BubbleState> States() const {
    std::set<BubbleState> out;
    for (BubbleHandler* b : grid_->GetRemainBubbles()) out.insert(b->state);
    return out;
  }

  GameObject* board_ = nullptr;
  BubbleGrid* grid_ = nullptr;
};

TEST_F(BubbleGridTest, CreateResolvesRandomMorphAndDuoColoursFromTheLevelList) {
  // Draws in order: the 99, the morph, the duo's two, the ice's 99.
  ScriptDraws({1, 0, 0, 0, 1});
  Build("0:99 4:0 11:99 2:99 R 1:99", {4, 1});
  // With the list {4, 1}, draw 1 gives the first bubble list[1] = 1, printed G, and draw 0 gives
  // the morph 4. The duo draws 0 twice and still gets 4 and then 1, because its second draw leaves
  // out the first colour; they are stored as 41. The ice's draw of 1 gives 1.
  EXPECT_EQ(BoardText::Print(*grid_), "G 4:4 41 2:1 R 1:1 . . . . .");

  ScriptDraws({0});
  grid_->Init();
  Build("R 1:0 0:99 3:5", {3}, /*isEvent=*/true);
  // With isEvent set, all four kinds turn into 50 while the colours stay: 0, 0 and 5 as written,
  // and 3 for the random one, the sole entry of the list.
  EXPECT_EQ(BoardText::Print(*grid_), "50:0 50:0 50:3 50:5 . . . . . . .");
}

TEST_F(BubbleGridTest, RandomColoursComeOnlyFromTheListAndDuosGetTwoDifferentOnes) {
  // Uses the seeded generator from SetUp, so the draws are the same on every run. The check on
  // single colours relies on 21 draws from three colours hitting each of them at least once.
  engine::Random::SetSource(nullptr);
  Build("0:99 0:99 0:99 0:99 0:99 0:99 0:99 0:99 0:99 0:99 0:99\n"
        "4:0 4:0 4:0 4:0 4:0 4:0 4:0 4:0 4:0 4:0\n"
        "11:0 11:0 11:0 11:0 11:0 11:0 11:0 11:0 11:0 11:0 11:0",
        {5, 2, 0});
  std::set<int32_t> single, duo;
  // Rows 0 and 1 hold the random normals and the morphs, row 2 the duos.
  for (BubbleHandler* b : grid_->GetRemainBubbles()) (b->y() < 2 ? single : duo).insert(b->c());
  EXPECT_EQ(single, std::set<int32_t>({0, 2, 5}));
  for (int32_t c : duo) {
    EXPECT_TRUE(c == 20 || c == 50 || c == 52) << c;  // smaller colour in the low digit, never twice the same
  }
  // A duo is turned into another kind as it is created, so none is left to find under its own
  // code.
  EXPECT_EQ(grid_->GetBubbles(Code(BubbleType::Duo)).size(), 0u);
}

TEST_F(BubbleGridTest, CreatePlacesNamesScalesAndListsTheViews) {
  // Has to come before Build, because Create places and scales each view by the cell size of that
  // moment.
  Coordinate::SetCellSize(0.5f);
  Build(". . 9:0\n"
        "1100:0 9:0 R");
  std::vector<std::string> seen;
  for (BubbleHandler* b : grid_->GetRemainBubbles()) {
    const Vector3 p = b->transform().localPosition();
    char line[160];
    std::snprintf(line, sizeof line, "%s %s (%.3f,%.3f,%.1f) x%.1f %s s%d/%d", b->gameObject()->name().c_str(),
                  BoardText::Token(*b).c_str(), p.x, p.y, p.z, b->transform().localScale().x,
                  b->gameObject()->parent() == board_ ? "on board" : "loose", b->matchScore, b->dropScore);
    seen.emplace_back(line);
    EXPECT_EQ(b->state, BubbleState::Stay);
  }
  // Views are listed row by row, left to right. At cell size 0.5, x = 2 in row 0 lies at (2 - 5) *
  // 0.5 = -1.5; odd rows shift right by half a cell, so x = 0 in row 1 lies at -2.5 + 0.25 =
  // -2.25. Rows are 0.5 * 0.866 = 0.433 apart. The first row prints -0.000 because the text keeps
  // the sign of a negative zero.
  EXPECT_EQ(seen, std::vector<std::string>({
                      "bubble[2,0] 9:0 (-1.500,-0.000,0.0) x0.5 on board s50/10",
                      "bubble[0,1] 1100:0 (-2.250,-0.433,-0.2) x0.5 on board s500/500",
                      "bubble[1,1] 9:0 (-1.750,-0.433,0.0) x0.5 on board s50/10",
                      "bubble[2,1] R (-1.250,-0.433,0.0) x0.5 on board s10/20",
                  }));
  EXPECT_EQ(grid_->initClouds(), std::vector<BubbleHandler*>({grid_->Get(2, 0), grid_->Get(1, 1)}));
}

TEST_F(BubbleGridTest, CreateRefusesCellsOffTheBoardAndMendsBadColourLists) {
  LogCapture logs;
  for (Data::Bubble off : {Data::Bubble{11, 0, 0, 0}, Data::Bubble{-1, 2, 0, 0}, Data::Bubble{0, -1, 0, 0},
                           Data::Bubble{3, 100, 0, 0}, Data::Bubble{3, 2147483600, 0, 0}})
    EXPECT_EQ(grid_->Create(off, std::vector<int32_t>{0}, false), nullptr);
  // Level data keeps to the first 100 rows: nothing beyond them is made or stored, and the table stays.
  EXPECT_EQ(grid_->cols(), 100);
  EXPECT_EQ(grid_->GetLastCols(), 0);
  // The pool doesn't even know the template yet, which shows that cells are checked before a view
  // is taken.
  EXPECT_FALSE(HFPool::Contains(BubbleHandler::kTemplateName));
  ASSERT_NE(grid_->Create({3, 99, 1, 0}, std::vector<int32_t>{0}, false), nullptr);
  EXPECT_EQ(grid_->GetLastCols(), 100);
  EXPECT_EQ(grid_->Get(3, 99)->c(), 1);
  // A single colour makes a one-colour bubble of a duo; no colour at all keeps the code.
  EXPECT_EQ(grid_->Create({0, 0, 0, Code(BubbleType::Duo)}, std::vector<int32_t>{3}, false)->c(), 3);
  // The duo with one colour to choose from became a normal bubble, and the log list below shows
  // that this raises no assertion, unlike an empty list.
  EXPECT_EQ(grid_->Get(0, 0)->t(), Code(BubbleType::Normal));
  EXPECT_EQ(grid_->Create({1, 0, 99, 0}, std::vector<int32_t>{}, false)->c(), 99);
  EXPECT_EQ(AssertLines(logs), std::vector<std::string>({"BubbleGrid.Create_:_bubble_off_the_board_[11,0]",
                                                         "BubbleGrid.Create_:_bubble_off_the_board_[-1,2]",
                                                         "BubbleGrid.Create_:_bubble_off_the_board_[0,-1]",
                                                         "BubbleGrid.Create_:_bubble_below_the_100_rows_of_level_data_[3,100]",
                                                         "BubbleGrid.Create_:_bubble_below_the_100_rows_of_level_data_[3,2147483600]",
                                                         "BubbleGrid.Create_:_the_level_has_no_colours"}));
}

TEST_F(BubbleGridTest, TheSameCellTwiceGivesTheEarlierViewBack) {
  Build("9:0");
  BubbleHandler* first = grid_->Get(0, 0);
  // Creating on a taken cell replaces the bubble there. The old view must go back to the pool and,
  // being a cloud, also leave initClouds, or that list would point at a view no longer on the
  // board.
  grid_->Create({0, 0, 2, 0}, std::vector<int32_t>{0}, false);
  EXPECT_FALSE(HFPool::IsOccupied(first->gameObject()));
  EXPECT_TRUE(grid_->initClouds().empty());
  EXPECT_EQ(BoardText::Print(*grid_), "B . . . . . . . . . .");
}

TEST_F(BubbleGridTest, ALandingOnAGhostDisplacesItUntilItsCellIsFreeAgain) {
  for (bool shotPops : {true, false}) {
    SCOPED_TRACE(shotPops ? "the shot pops" : "the shot stays");
    grid_->Init();
    Build("R 21:2 R");
    BubbleHandler* ghost = grid_->Get(1, 0);
    BubbleHandler* shot = Shot(1);
    // The ghost doesn't block the landing: the shot gets the cell, and the ghost waits in
    // remainGhostBubbles, still taken from the pool.
    ASSERT_TRUE(grid_->Set({1, 0}, shot));
    EXPECT_EQ(grid_->remainGhostBubbles(), std::vector<BubbleHandler*>{ghost});
    EXPECT_EQ(grid_->Get(1, 0), shot);
    EXPECT_EQ(shot->gameObject()->name(), "bubble");
    EXPECT_EQ(shot->gameObject()->parent(), board_);
    EXPECT_TRUE(shot->transform().localPosition() == Coordinate::PuzzleToWorld(1, 0));
    EXPECT_EQ(Point(shot->x(), shot->y()), Point(1, 0));

    if (shotPops) grid_->Destroy({1, 0});
    // Runs after the popping is done, because it decides by what the cell holds now: an empty cell
    // gets its ghost back, while a taken one sends the ghost to the pool. Either way the waiting
    // list ends up empty.
    grid_->SetRemainGhost();
    EXPECT_TRUE(grid_->remainGhostBubbles().empty());
    EXPECT_EQ(grid_->Get(1, 0), shotPops ? ghost : shot);
    EXPECT_EQ(HFPool::IsOccupied(ghost->gameObject()), shotPops);
  }
}

TEST_F(BubbleGridTest, TwoGhostsDisplacedInOneTurnBothWaitForTheirCells) {
  Build("R 21:2 R 21:3 R");
  BubbleHandler* first = grid_->Get(1, 0);
  BubbleHandler* second = grid_->Get(3, 0);
  BubbleHandler* popping = Shot(1);
  BubbleHandler* staying = Shot(4);
  ASSERT_TRUE(grid_->Set({1, 0}, popping));
  ASSERT_TRUE(grid_->Set({3, 0}, staying));
  // Both wait in landing order; a second displaced ghost must not push the first one out of the
  // list.
  EXPECT_EQ(grid_->remainGhostBubbles(), std::vector<BubbleHandler*>({first, second}));

  grid_->Destroy({1, 0});  // the first shot popped, the second stays
  // Each ghost is judged by its own cell, so one call puts the first back and gives up the second.
  grid_->SetRemainGhost();
  EXPECT_TRUE(grid_->remainGhostBubbles().empty());
  EXPECT_EQ(grid_->Get(1, 0), first);
  EXPECT_TRUE(HFPool::IsOccupied(first->gameObject()));
  EXPECT_EQ(grid_->Get(3, 0), staying);
  EXPECT_FALSE(HFPool::IsOccupied(second->gameObject()));
}

TEST_F(BubbleGridTest, ALandingBelowTheTableExtendsItUpToTheMostRows) {
  Build("R");
  BubbleHandler* shot = Shot(2);
  // Despite its name, cols counts rows. Init makes 100 of them, so row 100 is the first one past
  // the table; landing there grows it to 150, more than the single row needed.
  ASSERT_TRUE(grid_->Set({4, 100}, shot));
  EXPECT_EQ(grid_->cols(), 150);
  EXPECT_EQ(grid_->Get(4, 100), shot);
  // GetLastCols is a count and GetHighY an index, hence 101 and 100 for the same deepest row.
  EXPECT_EQ(grid_->GetLastCols(), 101);
  EXPECT_EQ(grid_->GetHighY(), 100);

  BubbleHandler* deepest = Shot(1);
  ASSERT_TRUE(grid_->Set({0, BubbleGrid::kMaxCols - 1}, deepest));
  EXPECT_EQ(grid_->cols(), BubbleGrid::kMaxCols);
  EXPECT_EQ(grid_->Get(0, BubbleGrid::kMaxCols - 1), deepest);

  // Past the most rows: refused, and the table does not grow (a row near INT32_MAX used to overflow it).
  LogCapture logs;
  // Row 1000 is the first one refused, as the last valid index is kMaxCols - 1 = 999.
  for (int32_t row : {BubbleGrid::kMaxCols, 2147483600}) {
    BubbleHandler* lost = Shot(3);
    EXPECT_FALSE(grid_->Set({2, row}, lost));
    EXPECT_NE(lost->gameObject()->parent(), board_);
  }
  EXPECT_FALSE(grid_->ExtendGrid());
  EXPECT_EQ(grid_->cols(), BubbleGrid::kMaxCols);
  EXPECT_EQ(grid_->GetLastCols(), BubbleGrid::kMaxCols);
  EXPECT_EQ(AssertLines(logs), std::vector<std::string>({"BubbleGrid.Set_:_cell_below_the_1000_rows_of_the_board_[2,1000]",
                                                         "BubbleGrid.Set_:_cell_below_the_1000_rows_of_the_board_[2,2147483600]",
                                                         "BubbleGrid.ExtendGrid_:_the_board_holds_at_most_1000_rows"}));
}

TEST_F(BubbleGridTest, ALandingOnAStandingBubbleTakesTheFreeCellNearestTheShot) {
  Build("R R R");
  BubbleHandler* held = grid_->Get(1, 0);
  BubbleHandler* shot = Shot(1);
  // The shot stands a little right of and below the held cell, nearest to (1, 1).
  shot->transform().SetPosition(board_->transform().TransformPoint(Coordinate::PuzzleToWorld(1, 0) + Vector3{0.3f, -0.5f, 0}));
  // The view's world position must be set before this call, since it decides between the free
  // neighbours. At cell size 1 the shot is about 0.42 from (1, 1) and 0.88 from (0, 1), so (1, 1)
  // wins.
  ASSERT_TRUE(grid_->Set({1, 0}, shot));
  EXPECT_EQ(grid_->Get(1, 0), held);
  EXPECT_EQ(BoardText::Print(*grid_), "R R R . . . . . . . .\n . G . . . . . . . .");
  EXPECT_EQ(Point(shot->x(), shot->y()), Point(1, 1));
}

TEST_F(BubbleGridTest, ALandingWithTheRingFullTakesTheSecondRingOrIsRefused) {
  // Rows 0 to 6 are full but for (3, 3) and (7, 3): the ring around (5, 3) is taken, and of the second
  // ring only those two are free.
  std::string crowded;
  for (int32_t y = 0; y <= 6; ++y) {
    for (int32_t x = 0; x < Coordinate::RowWidth(y); ++x)
      crowded += (y == 3 && (x == 3 || x == 7)) ? ". " : "R ";
    crowded += "\n";
  }
  Build(crowded);
  BubbleHandler* shot = Shot(1);
  // Nearer to the right side of the held cell.
  shot->transform().SetPosition(board_->transform().TransformPoint(Coordinate::PuzzleToWorld(5, 3) + Vector3{0.4f, 0, 0}));
  // Both free cells are two steps from (5, 3). The shot stands 0.4 to the right, so at cell size 1
  // it is 1.6 from (7, 3) and 2.4 from (3, 3).
  ASSERT_TRUE(grid_->Set({5, 3}, shot));
  EXPECT_EQ(Point(shot->x(), shot->y()), Point(7, 3));
  EXPECT_EQ(grid_->Get(7, 3), shot);

  // With the last cells of both rings taken, nothing is stored and the view stays the caller's.
  grid_->Set({3, 3}, Shot(2));
  BubbleHandler* refused = Shot(4);
  const Vector3 before = refused->transform().position();
  // Position and parent are noted before the call, to show that a refused landing changes nothing
  // on the view.
  GameObject* holder = refused->gameObject()->parent();
  // Opened only now, so the log holds nothing but the refusal.
  LogCapture logs;
  const int count = grid_->GetRemainCount();
  EXPECT_FALSE(grid_->Set({5, 3}, refused));
  EXPECT_EQ(AssertLines(logs), std::vector<std::string>{"BubbleGrid.Set_:_no_free_cell_near_[5,3]"});
  EXPECT_EQ(grid_->GetRemainCount(), count);
  EXPECT_EQ(refused->gameObject()->parent(), holder);
  EXPECT_EQ(refused->gameObject()->name(), "shooter");
  EXPECT_TRUE(refused->transform().position() == before);
  EXPECT_EQ(Point(refused->x(), refused->y()), Point(0, 0));
  EXPECT_TRUE(HFPool::IsOccupied(refused->gameObject()));  // the caller gives it back
}

TEST_F(BubbleGridTest, UnlinkedBubblesAreThoseNoAnchorHolds) {
  struct Case {
    const char* name;
    const char* board;
    std::vector<Point> popping;  // state Match
    const char* marks;           // x: collected, o: kept
  };
  const Case cases[] = {
      {"a board hanging only from clouds",
       ".\n.\n.\n.\n.\n.\n.\n.\n.\n.\n"
       ". . 9:0 . . . . . . . .\n"
       " . . R . . . . . . .\n"
       ". . . G . . . . . B .\n"
       " . . . R . . . . . .",
       {},
       ". . . . . . . . . . .\n . . . . . . . . . .\n. . . . . . . . . . .\n . . . . . . . . . .\n"
       ". . . . . . . . . . .\n . . . . . . . . . .\n. . . . . . . . . . .\n . . . . . . . . . .\n"
       ". . . . . . . . . . .\n . . . . . . . . . .\n"
       ". . o . . . . . . . .\n . . o . . . . . . .\n. . . o . . . . . x .\n . . . o . . . . . ."},
      {"a row-0 bubble being popped", ". G . R\n B\nO", {Point(1, 0)},
       ". o . o . . . . . . .\n x . . . . . . . . .\nx . . . . . . . . . ."},
      {"an empty row above the deepest one", "R\n.\n.\n G", {},
       "o . . . . . . . . . .\n . . . . . . . . . .\n. . . . . . . . . . .\n x . . . . . . . . ."},
  };
  // In the first board the cloud in row 10 is the anchor, with nothing in row 0: the chain below
  // it is kept and the lone B is collected. In the second, B and O hang on the popping G, which no
  // longer holds them but isn't collected itself. In the third, the search must get across two
  // empty rows to reach the G.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid_->Init();
    Build(c.board);
    SetStates(c.popping, BubbleState::Match);
    const std::vector<BubbleHandler*> dropped = grid_->GetUnLinkBubble(0);
    EXPECT_EQ(BoardText::Marks(*grid_, dropped), c.marks);
    // The marks are cleared; only a bubble being popped keeps its state.
    std::set<BubbleState> expected{BubbleState::Stay};
    if (!c.popping.empty()) expected.insert(BubbleState::Match);
    EXPECT_EQ(States(), expected);
  }
}

TEST_F(BubbleGridTest, RemainingColoursLookAtTheDeepRowsFirstThenUpward) {
  struct Case {
    const char* name;
    std::vector<Data::Bubble> bubbles;
    std::vector<Point> popping;
    std::vector<int32_t> colours;
  };
  // The deepest row here is 20, so with an argument of 9 the first scan starts at 20 - 9 = 11.
  // That leaves out orange10, just one row above. The metal has no colour, yet still counts for
  // the deepest row.
  const Data::Bubble red5{0, 5, 0, 0}, orange10{1, 10, 3, 0}, green11{2, 11, 1, 0}, pinkBlue20{3, 20, 42, 0};
  const Data::Bubble metal20{3, 20, 0, Code(BubbleType::Metal)}, chain4{4, 4, 5, Code(BubbleType::Chain)};
  const Case cases[] = {
      {"rows 11 and below first, both digits", {red5, orange10, green11, pinkBlue20}, {}, {1, 2, 4}},
      {"nothing standing below: the rows above", {red5, orange10, green11, metal20}, {{2, 11}}, {0, 3}},
      {"a shallow board is scanned whole", {chain4, red5}, {}, {5, 0}},
      {"nothing at all", {metal20}, {}, {}},
      // Codes written over after the build, as edited or downloaded data can hold them.
      {"only colours 0 to 5 are offered",
       {Data::Bubble{0, 12, 99, 0}, Data::Bubble{1, 12, 9, 0}, Data::Bubble{2, 12, 120, 0},
        Data::Bubble{3, 12, 16, 0}, Data::Bubble{4, 12, -3, 0}, Data::Bubble{5, 20, 66, 0}},
       {},
       {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid_->Init();
    // Create would replace a random code with one from the list, so the raw code is written into
    // the record afterwards.
    for (const Data::Bubble& b : c.bubbles) grid_->Create(b, std::vector<int32_t>{0}, false)->bubbleInfo->c = b.c;
    SetStates(c.popping, BubbleState::Match);
    // Order matters: colours come in the order they are met from the top row down, low digit
    // before high, so 1 and 42 give {1, 2, 4}. In the last case 16 still offers its valid digit 1,
    // while 66 offers nothing.
    EXPECT_EQ(grid_->GetRemainColor(9), c.colours);
  }
}

TEST_F(BubbleGridTest, AShotStepCollidesWithinTheRateOfTheCellWidth) {
  for (float size : {1.0f, 0.6f}) {
    Coordinate::SetCellSize(size);
    grid_->Init();
    // The board is moved off the origin so that mixing up local and world coordinates would show.
    board_->transform().SetPosition({0.3f, 2.0f, 0.0f});
    Build(".\n.\n.\n. . . . . R . . . . .\n . . . . 21:0 . . . . .");
    const Vector3 centre = board_->transform().position() + Coordinate::PuzzleToWorld(5, 3);
    const Vector3 ghost = board_->transform().position() + Coordinate::PuzzleToWorld(4, 4);
    // A step collides when it passes within 0.59 of a cell width from a bubble's centre; the first
    // two rows test 0.001 on either side of that limit.
    const float reach = 0.59f * size;
    auto vertical = [](Vector3 at, float from, float to) { return std::pair{at + Vector3{0, from, 0}, at + Vector3{0, to, 0}}; };
    struct Row {
      const char* name;
      std::pair<Vector3, Vector3> step;
      bool collides;
    };
    // The last row ends 0.35 of a cell from the centre, well within reach, but doesn't collide:
    // the point of its line nearest to the centre must lie on the step itself.
    const Row rows[] = {
        {"just inside", vertical(centre + Vector3{reach - 0.001f, 0, 0}, -0.2f, 0.2f), true},
        {"just outside", vertical(centre + Vector3{-reach - 0.001f, 0, 0}, -0.2f, 0.2f), false},
        {"through the ghost", vertical(ghost, -0.2f, 0.2f), false},
        {"ending short of the foot", vertical(centre, -0.7f * size, -0.35f * size), false},
    };
    for (const Row& r : rows) EXPECT_EQ(grid_->IsCollidingBubble(r.step.first, r.step.second), r.collides) << r.name << " size " << size;
    grid_->Get(5, 3)->state = BubbleState::Match;
    EXPECT_FALSE(grid_->IsCollidingBubble(rows[0].step.first, rows[0].step.second)) << "a popping bubble is no wall";
  }
  // A board shrunk to nothing has no cells to touch.
  Coordinate::SetCellSize(0.0f);
  // The cell size is still zero for both of these checks, the second of which adds a coordinate
  // that is not a number.
  EXPECT_FALSE(grid_->IsCollidingBubble({0, 0, 0}, {0, 1, 0}));
  EXPECT_FALSE(grid_->IsCollidingBubble({std::nanf(""), 0, 0}, {0, 1, 0}));
}

TEST_F(BubbleGridTest, CountsAndTheDeepestRow) {
  EXPECT_EQ(grid_->GetHighY(), 0);
  Build("R 1:0 G");
  EXPECT_EQ(grid_->GetHighY(), 0);
  // Added to the first board, not replacing it: the leading dots only skip rows 0 and 1.
  Build(".\n.\n 13:2 . 22:0");
  SetStates({Point(0, 0)}, BubbleState::Match);
  EXPECT_EQ(grid_->GetHighY(), 2);
  // The popping R is still counted here, though not among the coloured bubbles below.
  EXPECT_EQ(grid_->GetRemainCount(), 5);
  EXPECT_EQ(grid_->GetRemainColorBubbleCount(), 2);  // G and the chain; R is being popped, metal and magic have no colour
  EXPECT_TRUE(grid_->GetNeighborBubbles(-1, 0).empty());
  // The cell asked about may be empty itself. From (1, 1), an odd row, the cells above are (1, 0)
  // and (2, 0) and those below (1, 2) and (2, 2); empty ones are left out.
  const BubbleNeighbors around = grid_->GetNeighborBubbles(1, 1);
  EXPECT_EQ(std::vector<BubbleHandler*>(around.begin(), around.end()),
            std::vector<BubbleHandler*>({grid_->Get(2, 2), grid_->Get(1, 0), grid_->Get(2, 0)}));
}

TEST_F(BubbleGridTest, IceShinesInTheTenRowsEndingAtTheGivenOne) {
  std::string text;
  for (int y = 0; y <= 12; ++y) text += "2:0\n";
  Build(text);
  grid_->SetIceShine(12);
  std::string shining;
  for (int y = 0; y <= 12; ++y) shining += grid_->Get(0, y)->HasIceShine() ? '*' : '.';
  // The range is 12 - 9 = 3 to 12, both included, so rows 0 to 2 stay dark.
  EXPECT_EQ(shining, "...**********");
}

TEST_F(BubbleGridTest, CloudsWithoutAStandingNeighbourAreUnlinked) {
  Build("9:0 . . . R 9:0 . . G 9:0");
  SetStates({Point(8, 0)}, BubbleState::Match);
  // The cloud at 0 has no neighbour at all, and the one at 9 touches only the popping G, which
  // doesn't count. The one at 5 is held by the R.
  EXPECT_EQ(grid_->GetUnLinkCloud(), std::vector<BubbleHandler*>({grid_->Get(0, 0), grid_->Get(9, 0)}));
  // GetCloudBubbles goes by state, not by kind: all three are clouds, but only this one is
  // returned.
  grid_->Get(9, 0)->state = BubbleState::Cloud;
  EXPECT_EQ(grid_->GetCloudBubbles(), std::vector<BubbleHandler*>({grid_->Get(9, 0)}));
  grid_->RemoveCloud(grid_->Get(0, 0));
  EXPECT_EQ(grid_->initClouds(), std::vector<BubbleHandler*>({grid_->Get(5, 0), grid_->Get(9, 0)}));
}

TEST_F(BubbleGridTest, VacantCellsSkipRowZeroAndTheEndOfOddRows) {
  Build(". . . . . . . . . . R\n . . . . . . . . . G");
  // R at (10, 0) and G at (9, 1) would also touch (9, 0) and (10, 1), but the first is in row 0
  // and the second doesn't exist in a row of ten.
  EXPECT_EQ(grid_->GetVacantPoints(), std::vector<Point>({{8, 1}, {9, 2}, {10, 2}}));
}

TEST_F(BubbleGridTest, TheOpenEdgeSearchGoesPastTenRowsUntilARowGivesACell) {
  EXPECT_TRUE(grid_->GetEdgeBubblePointsInScreen().empty());
  // Only row 0 stands; rows 2 to 12 are all falling, so rows 12..2 give nothing and row 1 answers.
  std::string text = "R\n.\n";
  for (int y = 2; y <= 12; ++y) text += "R\n";
  Build(text);
  std::vector<Point> falling;
  for (int y = 2; y <= 12; ++y) falling.emplace_back(0, y);
  SetStates(falling, BubbleState::Drop);
  // Falling bubbles open no cells around them. From (0, 0) the only cell below is (0, 1), as x =
  // -1 is off the board.
  EXPECT_EQ(grid_->GetEdgeBubblePointsInScreen(), std::vector<Point>({{0, 1}}));
  // A standing bubble in the ten rows ends it there.
  grid_->Get(0, 7)->state = BubbleState::Stay;
  // Cells (0, 8) and (0, 6) still hold falling bubbles and count as open all the same. Row 0's
  // cell (0, 1) is gone from the answer, since the search stopped earlier.
  EXPECT_EQ(grid_->GetEdgeBubblePointsInScreen(), std::vector<Point>({{0, 8}, {1, 8}, {1, 7}, {0, 6}, {1, 6}}));
}

TEST_F(BubbleGridTest, InitGivesEveryViewBack) {
  Build("R G\n 21:0");
  BubbleHandler* ghost = grid_->Get(0, 1);
  BubbleHandler* shot = Shot(0);
  // The landing moves the ghost off the grid into the waiting list, so Init must empty that list
  // as well as the cells.
  grid_->Set({0, 1}, shot);
  std::vector<GameObject*> views{grid_->Get(0, 0)->gameObject(), grid_->Get(1, 0)->gameObject(), shot->gameObject(),
                                 ghost->gameObject()};
  grid_->Init();
  for (GameObject* v : views) EXPECT_FALSE(HFPool::IsOccupied(v)) << v->name();
  EXPECT_TRUE(grid_->remainGhostBubbles().empty());
  EXPECT_EQ(grid_->GetRemainCount(), 0);
  EXPECT_EQ(grid_->GetLastCols(), 0);
  EXPECT_EQ(grid_->cols(), 100);
}

}  // namespace
