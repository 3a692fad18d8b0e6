/*
 * Checks how HFTool turns points, rectangles and block lists into textured band meshes, along with
 * the grid helpers for labelling and edge walking. The tests go from single steps to whole
 * results: line meshes and corner cutting, then labels, neighbour reads and the edge walk, and
 * last the block outlines, whose expected vertex counts follow from the earlier rules. Grids are
 * written as rows of digits; Parse and Printed convert between that form and ByteGrid. Spine and
 * Tripled let an outline test compare the path under a band instead of its separate vertices.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/render/mesh.h"
#include "engine/test_support.h"
#include "platform/hf_tool.h"
#include "sdk/device.h"

namespace Hollyfen {
namespace {

using engine::LogCapture;
using engine::LogType;
using engine::Vector2;
using engine::Vector3;
using LineOffset = HFTool::LineOffset;

class HFToolMeshTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    sdk::Device::SetRegionCode(std::string());  // assertions are written outside the EU
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp, before the engine fixture itself is taken down.
    sdk::Device::SetRegionCode(std::nullopt);
    EngineTest::TearDown();
  }

  // A grid from rows of digits written top row first, as Print writes it.
  static ByteGrid Parse(const std::vector<std::string>& rows) {
    // Row r of the text lands at y = h - 1 - r, because y grows upwards in a grid: of three rows,
    // the first becomes y = 2. The width is taken from the first row, so the rows must be equally
    // long, and a cell holds a single digit, 0 to 9. An empty list gives a 0 x 0 grid.
    const int h = static_cast<int>(rows.size());
    const int w = h ? static_cast<int>(rows[0].size()) : 0;
    ByteGrid g(w, h);
    for (int r = 0; r < h; ++r)
      for (int x = 0; x < w; ++x) g.Set(x, h - 1 - r, static_cast<uint8_t>(rows[r][x] - '0'));
    return g;
  }
  static std::vector<std::string> Printed(const ByteGrid& g) {
    // The capture lives only for this call, so the result holds the lines of this one Print and
    // nothing logged earlier by the test.
    LogCapture logs;
    HFTool::Print(g);
    return logs.Messages(LogType::Log);
  }
  // The middle of each vertex pair: the polyline a centred band was built along.
  static std::vector<Vector3> Spine(const engine::Mesh& m, int firstPair, int pairs) {
    // Vertices 2i and 2i + 1 belong to point i. With LineOffset::Centered they lie equally far on
    // either side of it, so their mean cancels the offset, at corners too. For Outer or Inner the
    // mean would lie half a width off the line.
    std::vector<Vector3> out;
    for (int i = firstPair; i < firstPair + pairs; ++i)
      out.push_back((m.vertices()[2 * i] + m.vertices()[2 * i + 1]) * 0.5f);
    return out;
  }
  // The path MakeRound leaves when the rounding is 0: a right-angled corner still becomes three
  // points, but they coincide. Valid only for paths in which each point is such a corner.
  static std::vector<Vector3> Tripled(const std::vector<Vector3>& corners) {
    std::vector<Vector3> out;
    for (const Vector3& c : corners) out.insert(out.end(), 3, c);
    return out;
  }
};

// Each point gives two vertices, the one on the right of the direction of travel first. With width
// 1 the pair sits at -0.5 and +0.5 along the normal when centred, 0 and +1 for Outer, -1 and 0 for
// Inner. FlipY swaps v within the pair and leaves positions and triangles alone. In the last row
// the line runs along +y, so the normal is -x, and 2.5 rounds to 3, not to the even 2: u ends at 3
// x 0.5 = 1.5.
TEST_F(HFToolMeshTest, TwoPointLineGivesFourVerticesTwoTrianglesAndWholeTextureRepeats) {
  struct Row {
    const char* what;
    Vector3 end;
    LineOffset offset;
    bool flipY;
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
  };
  // Along +x the normal is +y. Length 2.4 rounds to 2, so the last u is 2 x uvScale 0.5.
  const Row rows[] = {
      {"centred", {2.4f, 0, 0}, LineOffset::Centered, false,
       {{0, -0.5f, 0}, {0, 0.5f, 0}, {2.4f, -0.5f, 0}, {2.4f, 0.5f, 0}}, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
      {"outer", {2.4f, 0, 0}, LineOffset::Outer, false,
       {{0, 0, 0}, {0, 1, 0}, {2.4f, 0, 0}, {2.4f, 1, 0}}, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
      {"inner, flipped", {2.4f, 0, 0}, LineOffset::Inner, true,
       {{0, -1, 0}, {0, 0, 0}, {2.4f, -1, 0}, {2.4f, 0, 0}}, {{0, 1}, {0, 0}, {1, 1}, {1, 0}}},
      {"length 2.5 rounds up", {0, 2.5f, 0}, LineOffset::Centered, false,
       {{0.5f, 0, 0}, {-0.5f, 0, 0}, {0.5f, 2.5f, 0}, {-0.5f, 2.5f, 0}}, {{0, 0}, {0, 1}, {1.5f, 0}, {1.5f, 1}}},
  };
  for (const Row& row : rows) {
    auto mesh = HFTool::CreateLineMesh({{0, 0, 0}, row.end}, 1.0f, 0.5f, row.flipY, false, row.offset);
    EXPECT_EQ(mesh->vertices(), row.vertices) << row.what;
    EXPECT_EQ(mesh->uv(), row.uv) << row.what;
    EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 3, 2, 0, 1, 3})) << row.what;
    EXPECT_EQ(mesh->subMeshCount(), 1);
  }
}

TEST_F(HFToolMeshTest, CornersTakeTheMeanNormalWithoutWideningAndAClosedLineStartsFromItsLastSegment) {
  // Each component of a unit diagonal, about 0.707. The normals (0, 1) and (-1, 0) average to (-h,
  // h) once normalised, so the corner's outer vertex is (1 - h, h). A mitred corner would need an
  // offset of length 1.414 to keep the width.
  const float h = std::sqrt(0.5f);
  // Right, then up: the corner's offset is the unit diagonal, so the band narrows there.
  auto open = HFTool::CreateLineMesh({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 1, 1, false, false, LineOffset::Outer);
  EXPECT_EQ(open->vertices(),
            (std::vector<Vector3>{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1 - h, h, 0}, {1, 1, 0}, {0, 1, 0}}));
  // The second quad repeats the first with 2 added to each index, so neighbouring quads share the
  // vertex pair of the point between them.
  EXPECT_EQ(open->triangles(), (std::vector<int>{0, 3, 2, 0, 1, 3, 2, 5, 4, 2, 3, 5}));

  // Closed: the first point also leans on the segment that ends the line; the last point does not.
  auto closed = HFTool::CreateLineMesh({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}}, 1, 1, false, true,
                                       LineOffset::Outer);
  // The closing segment runs from (1, 1) to (0, 0), which makes its normal (h, -h). The first
  // point uses the normalised sum of that and its own segment's normal (0, 1). Vertex 7 is the
  // outer vertex of the last point, index 3, and shows the closing normal alone.
  const Vector3 first = (Vector3(0, 1, 0) + Vector3(h, -h, 0)).normalized();
  EXPECT_EQ(closed->vertices()[1], first);
  EXPECT_EQ(closed->vertices()[7], Vector3(h, -h, 0));
}

// Fewer than two points raise an assertion, yet the call still returns a mesh, so callers get an
// empty object and not null.
TEST_F(HFToolMeshTest, DegenerateLinesGiveAnEmptyMeshOrNoTextureRunNeverNaN) {
  for (size_t n : {0u, 1u}) {
    LogCapture logs;
    auto mesh = HFTool::CreateLineMesh(std::vector<Vector3>(n), 1, 1, false, false, LineOffset::Centered);
    EXPECT_EQ(mesh->vertexCount(), 0);
    ASSERT_EQ(logs.Count(LogType::Exception), 1);
    // The assertion text is followed by a newline and the stack, so only the first line is
    // compared. Spaces arrive as underscores.
    EXPECT_EQ(logs.Messages(LogType::Exception)[0].substr(0, logs.Messages(LogType::Exception)[0].find('\n')),
              "[ASSERT]_HFTool.CreateLineMesh_pos_lenth_fail_:_" + std::to_string(n));
  }
  // Two equal points have length 0, and a share of that length would be 0 / 0. NaN never equals
  // itself, so the comparison would fail if one reached the texture coordinates.
  auto still = HFTool::CreateLineMesh({{1, 1, 0}, {1, 1, 0}}, 1, 1, false, false, LineOffset::Centered);
  EXPECT_EQ(still->uv(), (std::vector<Vector2>{{0, 0}, {0, 1}, {0, 0}, {0, 1}}));
}

TEST_F(HFToolMeshTest, MakeRoundCutsOnlyRightAngles) {
  // A square: every corner is cut; the first corner stands at both ends.
  std::vector<Vector3> square = {{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0}, {0, 0, 0}};
  // A cut corner becomes a point 0.5 back along the incoming side, a middle point, and a point 0.5
  // along the outgoing side. The middle one lies 0.3 x 0.5 = 0.15 in from both sides, close to the
  // 0.146 of a true quarter circle. The start corner is cut identically at both ends, which keeps
  // the path closed.
  std::vector<Vector3> cut = {{0.5f, 0, 0}, {0.15f, 0.15f, 0}, {0, 0.5f, 0},
                              {0, 1.5f, 0}, {0.15f, 1.85f, 0}, {0.5f, 2, 0},
                              {1.5f, 2, 0}, {1.85f, 1.85f, 0}, {2, 1.5f, 0},
                              {2, 0.5f, 0}, {1.85f, 0.15f, 0}, {1.5f, 0, 0},
                              {0.5f, 0, 0}, {0.15f, 0.15f, 0}, {0, 0.5f, 0}};
  EXPECT_EQ(HFTool::MakeRound(square, 0.5f), cut);
  // A triangle has no right angle; a point on a straight run stays too.
  std::vector<Vector3> triangle = {{0, 0, 0}, {2, 0, 0}, {1, 3, 0}, {0, 0, 0}};
  EXPECT_EQ(HFTool::MakeRound(triangle, 0.5f), triangle);
  std::vector<Vector3> run = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 0, 0}};
  EXPECT_EQ(HFTool::MakeRound(run, 0.5f)[1], Vector3(1, 0, 0));
  EXPECT_TRUE(HFTool::MakeRound({}, 1).empty());
}

TEST_F(HFToolMeshTest, RectangleFrameWithOuterLiesOutsideTheRectangle) {
  auto mesh = HFTool::CreateBoundMeshFromRect(engine::Rect(0, 0, 4, 2), 0.5f, 0.25f, 1, LineOffset::Outer);
  ASSERT_EQ(mesh->vertexCount(), 30);  // 5 corners cut into 3 points each, two vertices per point
  // Allows for float rounding where a vertex lies exactly on a side of the rectangle.
  const float e = 1e-5f;
  for (int i = 0; i < mesh->vertexCount(); i += 2) {
    const Vector3 in = mesh->vertices()[i];  // on the rounded rectangle
    const Vector3 out = mesh->vertices()[i + 1];
    EXPECT_TRUE(in.x >= -e && in.x <= 4 + e && in.y >= -e && in.y <= 2 + e) << i;
    // Outside means not strictly inside, so a vertex on the border passes as well.
    EXPECT_FALSE(out.x > e && out.x < 4 - e && out.y > e && out.y < 2 - e) << i;
  }
}

// The scan starts at the top left and goes down row by row, which fixes who gets which number. In
// the U the arms start as 1 and 2 and become 1 when the row below joins them; the number 2 is not
// given out again, so the lower cell becomes 3. The answer is therefore the highest label handed
// out, 3, although only two regions remain.
TEST_F(HFToolMeshTest, LabellingMergesTouchingRunsAndLeavesGapsForMergedLabels) {
  struct Row {
    const char* what;
    std::vector<std::string> data;
    bool use8Way;
    int answer;
    std::vector<std::string> labels;
  };
  const Row rows[] = {
      {"diagonal blocks, 8-way", {"01", "10"}, true, 1, {"01", "10"}},
      {"diagonal spaces, 4-way", {"10", "01"}, false, 2, {"10", "02"}},
      {"a U merges its arms; the next region keeps label 3", {"101", "111", "000", "010"}, false, 3,
       {"101", "111", "000", "030"}},
      {"upper right counts only with 8-way", {"01", "10"}, false, 2, {"01", "20"}},
      {"nothing", {"00", "00"}, true, 0, {"00", "00"}},
  };
  for (const Row& row : rows) {
    const ByteGrid data = Parse(row.data);
    ByteGrid labels;
    EXPECT_EQ(HFTool::ConnectedComponentLabeling(data, labels, data.width(), data.height(), row.use8Way), row.answer)
        << row.what;
    EXPECT_EQ(Printed(labels), row.labels) << row.what;
  }
}

TEST_F(HFToolMeshTest, MoreThan255RegionsLeaveTheRestUnlabelledInsteadOfWrapping) {
  // Cells two apart do not touch even diagonally, so 16 x 16 of them are 256 regions under the
  // 8-way rule. A label is one byte and 0 means unlabelled, which leaves 255 usable numbers. The
  // scan ends in row 0, where x = 28 takes the last one and x = 30 gets none.
  ByteGrid data(32, 32);
  for (int x = 0; x < 32; x += 2)
    for (int y = 0; y < 32; y += 2) data.Set(x, y, 1);  // 256 single cells
  ByteGrid labels;
  LogCapture logs;
  EXPECT_EQ(HFTool::ConnectedComponentLabeling(data, labels, 32, 32, true), 255);
  EXPECT_EQ(logs.Count(LogType::Error), 1);
  EXPECT_EQ(labels.Get(0, 30), 1);     // the first cell scanned, top row
  EXPECT_EQ(labels.Get(30, 0), 0);     // the 256th
  EXPECT_EQ(labels.Get(28, 0), 255);
}

TEST_F(HFToolMeshTest, NeighboursGridReadsAndFirstOccurrence) {
  const ByteGrid g = Parse({"456", "300", "021"});  // (1,0)=2, (2,0)=1, (0,1)=3, row 2 = 4 5 6
  // The cells read are the ones a scan from the top left has already passed: left, upper left,
  // above and upper right here, only left and above in the next check. The cell's own value is not
  // included: (0, 2) holds 4, yet its set is empty.
  EXPECT_EQ(HFTool::Get5Neighbors(g, Point(1, 1)), (std::set<uint8_t>{3, 4, 5, 6}));
  EXPECT_EQ(HFTool::Get3Neighbors(g, Point(1, 1)), (std::set<uint8_t>{3, 5}));
  EXPECT_EQ(HFTool::Get5Neighbors(g, Point(0, 2)), (std::set<uint8_t>{}));  // all outside
  EXPECT_EQ(HFTool::Grid(g, -1, 0), 0);
  EXPECT_EQ(HFTool::Grid(g, Point(2, 2)), 6);
  // The value adds a bit for each cell of a 2 x 2 square that equals the label, with (x, y) at its
  // lower left. That cell counts 1 and the one diagonally opposite counts 4, so a diagonal pair
  // gives 5 and a full square 15.
  EXPECT_EQ(HFTool::MarchingSquareVal(g, 1, 0, 2), 1);
  EXPECT_EQ(HFTool::MarchingSquareVal(Parse({"11", "11"}), 0, 0, 1), 15);
  EXPECT_EQ(HFTool::MarchingSquareVal(Parse({"01", "10"}), 0, 0, 1), 5);
  EXPECT_EQ(HFTool::FindFirstOccurance(g, 1), Point(2, 0));
  EXPECT_EQ(HFTool::FindFirstOccurance(g, 5), Point(1, 2));
  EXPECT_EQ(HFTool::FindFirstOccurance(g, 9), Point(-1, -1));
}

TEST_F(HFToolMeshTest, EdgeWalkCirclesTheRegionAndCrossesAtDiagonalJoins) {
  struct Row {
    const char* what;
    std::vector<std::string> labels;
    uint8_t label;
    std::vector<Point> points;
  };
  // A point names a 2 x 2 square by its lower left cell, so (-1, -1) stands for the lower left
  // corner of cell (0, 0). The walk runs counter-clockwise and repeats its start at the end. At
  // the diagonal join (0, 0) is met twice: arriving upwards it leaves to the right, arriving
  // downwards it leaves to the left, so the direction of arrival decides.
  const Row rows[] = {
      {"one cell", {"1"}, 1, {{-1, -1}, {0, -1}, {0, 0}, {-1, 0}, {-1, -1}}},
      {"two cells joined at a corner", {"01", "10"}, 1,
       {{-1, -1}, {0, -1}, {0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {-1, 0}, {-1, -1}}},
      {"a bar of two", {"11"}, 1, {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {0, 0}, {-1, 0}, {-1, -1}}},
      {"only the named label", {"12"}, 2, {{0, -1}, {1, -1}, {1, 0}, {0, 0}, {0, -1}}},
  };
  for (const Row& row : rows) {
    auto points = HFTool::CreateEdgePointsForLabel(Parse(row.labels), row.label);
    ASSERT_TRUE(points) << row.what;
    EXPECT_EQ(*points, row.points) << row.what;
  }

  LogCapture logs;
  EXPECT_FALSE(HFTool::CreateEdgePointsForLabel(Parse({"1"}), 3));  // absent: no message
  EXPECT_EQ(logs.Entries().size(), 0u);
  // Label 0 is found in the grid, but cells outside read as 0 too, so the four cells of the
  // starting square match. That gives 15, a square with no edge to follow, and the result is empty
  // with an error logged.
  EXPECT_FALSE(HFTool::CreateEdgePointsForLabel(Parse({"0"}), 0));
  EXPECT_EQ(logs.Messages(LogType::Error),
            std::vector<std::string>{"CreateBoundMeshFromBlocks initialVal(15) is out of range [-1,-1]"});
}

TEST_F(HFToolMeshTest, SingleBlockOutlineRunsAlongItsEdgesAndHasNoHole) {
  struct Row {
    Point block;
    Vector3 centre;
  };
  // A block at a negative cell is outlined where it stands.
  for (const Row& row : {Row{{0, 0}, {0, 0, 0}}, Row{{-1, -2}, {-2, -4, 0}}, Row{{2, 1}, {4, 2, 0}}}) {
    auto mesh = HFTool::CreateBoundMeshFromBlocks({row.block}, 2.0f, 0, 0, 0.2f, 1, LineOffset::Centered,
                                                  LineOffset::Centered);
    ASSERT_EQ(mesh->vertexCount(), 30) << row.block.ToString();
    // A block is centred on its cell times the size: cell (-1, -2) at size 2 has its centre at
    // (-2, -4) and its sides 1 away.
    const Vector3 c = row.centre;
    // Counter-clockwise from the lower left; with no rounding each corner point is there three times.
    EXPECT_EQ(Spine(*mesh, 0, 15), Tripled({c + Vector3(-1, -1, 0), c + Vector3(1, -1, 0), c + Vector3(1, 1, 0),
                                            c + Vector3(-1, 1, 0), c + Vector3(-1, -1, 0)}))
        << row.block.ToString();
    EXPECT_EQ(mesh->uv()[0], Vector2(0, 0));
  }
  EXPECT_EQ(HFTool::CreateBoundMeshFromBlocks({}, 1, 0, 0, 1, 1, LineOffset::Outer, LineOffset::Inner)->vertexCount(),
            0);
}

TEST_F(HFToolMeshTest, RingOfEightHasOneHoleOutlinedWithSwappedTextureRows) {
  std::vector<Point> ring;
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y)
      if (x != 1 || y != 1) ring.emplace_back(x, y);
  auto mesh = HFTool::CreateBoundMeshFromBlocks(ring, 1.0f, 0, 0, 0.1f, 1, LineOffset::Centered, LineOffset::Centered);
  // The region walk: 12 squares round the 3 x 3 and back (13 points, 5 of them corners, tripled); then the hole.
  ASSERT_EQ(mesh->vertexCount(), 2 * (13 + 2 * 5) + 30);
  const int hole = 13 + 2 * 5;
  EXPECT_EQ(Spine(*mesh, hole, 15), Tripled({{0.5f, 0.5f, 0}, {1.5f, 0.5f, 0}, {1.5f, 1.5f, 0}, {0.5f, 1.5f, 0},
                                             {0.5f, 0.5f, 0}}));
  EXPECT_EQ(mesh->uv()[0], Vector2(0, 0));         // the region band
  EXPECT_EQ(mesh->uv()[2 * hole], Vector2(0, 1));  // the hole band, flipped
  // The outline runs at -0.5 and half of the 0.1 band width lies outside it.
  EXPECT_EQ(mesh->bounds().min(), Vector3(-0.55f, -0.55f, 0));
  EXPECT_EQ(mesh->subMeshCount(), 1);
  // A band of n points has n - 1 quads of six indices. Both bands share one sub-mesh, but no quad
  // connects the end of the first to the start of the second.
  EXPECT_EQ(mesh->triangles().size(), static_cast<size_t>((hole - 1) * 6 + 14 * 6));

  // Blocks touching only at a corner: one region, and the spaces between them are open, not holes.
  auto diagonal = HFTool::CreateBoundMeshFromBlocks({{0, 0}, {1, 1}}, 1.0f, 0, 0, 0.1f, 1, LineOffset::Centered,
                                                    LineOffset::Centered);
  EXPECT_EQ(diagonal->vertexCount(), 2 * 9 * 3);  // a figure of eight through the shared corner, every point a corner
}

}  // namespace
}  // namespace Hollyfen
