// HFTool: band meshes along polylines, rounded rectangle frames and the outlines of grid blocks, with
// the byte-grid labelling and the marching-squares walk behind them.

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/log.h"
#include "engine/render/mesh.h"
#include "platform/debugger.h"
#include "platform/hf_tool.h"

namespace Hollyfen {
namespace {

using engine::Vector2;
using engine::Vector3;

// Cross with (0, 0, -1) turns the direction a quarter left: along (0, 1) the normal is (-1, 0). A
// flipped sign would swap Inner and Outer.
Vector3 SegmentNormal(Vector3 from, Vector3 to) {
  return Vector3::Cross(to - from, Vector3(0, 0, -1)).normalized();
}

// b points left of the direction, so each case pushes the right-hand vertex first; CreateLineMesh
// counts on that order for its triangles and for v.
void PlacePair(std::vector<Vector3>& verts, Vector3 p, Vector3 b, float lineWidth, HFTool::LineOffset offset) {
  switch (offset) {
    case HFTool::LineOffset::Outer:
      verts.push_back(p);
      verts.push_back(p + b * lineWidth);
      break;
    case HFTool::LineOffset::Inner:
      verts.push_back(p - b * lineWidth);
      verts.push_back(p);
      break;
    case HFTool::LineOffset::Centered:
    default:
      verts.push_back(p - b * (lineWidth / 2));
      verts.push_back(p + b * (lineWidth / 2));
      break;
  }
}

// Provisional labels can pass 255 before they are merged, so the first pass works on ints.
struct IntGrid {
  int width, height;
  std::vector<int> cells;
  IntGrid(int w, int h) : width(w), height(h), cells(static_cast<size_t>(w) * static_cast<size_t>(h), 0) {}
  // Outside cells read as 0, so labelling can look past the top row and side columns unchecked; At
  // needs a cell inside.
  int Get(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height ? cells[static_cast<size_t>(y) * width + x] : 0;
  }
  int& At(int x, int y) { return cells[static_cast<size_t>(y) * width + x]; }
};

// Looks only at cells that a scan from the top row down, left to right, has already passed, which
// the first labelling pass needs.
template <class Grid, class Set>
void CollectNeighbors(const Grid& grid, Point cur, bool fiveWay, Set& out) {
  auto add = [&](int x, int y) {
    if (auto v = grid.Get(x, y); v != 0) out.insert(v);
  };
  add(cur.x - 1, cur.y);
  if (fiveWay) add(cur.x - 1, cur.y + 1);
  add(cur.x, cur.y + 1);
  if (fiveWay) add(cur.x + 1, cur.y + 1);
}

enum class Dir { None, Up, Right, Down, Left };

}  // namespace

std::shared_ptr<engine::Mesh> HFTool::CreateLineMesh(const std::vector<Vector3>& pos, float lineWidth, float uvScale,
                                                     bool flipY, bool closed, LineOffset Loffset) {
  auto mesh = std::make_shared<engine::Mesh>();
  const int n = static_cast<int>(pos.size());
  if (!Debugger::Assert(n > 1, "HFTool.CreateLineMesh pos lenth fail : " + std::to_string(n))) return mesh;

  std::vector<int> triangles;
  triangles.reserve(static_cast<size_t>(n - 1) * 6);
  // Two triangles per segment, sharing the diagonal from a to a + 3, both clockwise with y up; k =
  // 1 gives 2, 5, 4 and 2, 3, 5.
  for (int k = 0; k < n - 1; ++k) {
    const int a = 2 * k;
    triangles.insert(triangles.end(), {a, a + 3, a + 2, a, a + 1, a + 3});
  }

  std::vector<float> dist(n, 0.0f);
  for (int k = 1; k < n; ++k) dist[k] = dist[k - 1] + Vector3::Distance(pos[k], pos[k - 1]);
  // With uvScale 1, a length of 7.4 gives floor(7.9) = 7, so u ends at 7; a length below 0.5
  // rounds to 0 and leaves u at 0.
  const float length = dist[n - 1];
  // Scaled so the texture repeats a whole number of times; a band of no length has nothing to repeat.
  const float uPerUnit = length > 0 ? std::floor(length + 0.5f) * uvScale / length : 0.0f;
  const float v0 = flipY ? 1.0f : 0.0f;
  const float v1 = flipY ? 0.0f : 1.0f;

  std::vector<Vector3> verts;
  std::vector<Vector2> uv;
  verts.reserve(static_cast<size_t>(n) * 2);
  uv.reserve(static_cast<size_t>(n) * 2);
  // An open band has no segment before its first point, and the zero vector leaves just the first
  // segment's normal in the sum below. A closed band starts on the bisector with its last segment.
  Vector3 prevNormal = closed ? SegmentNormal(pos[n - 2], pos[n - 1]) : Vector3::zero();
  for (int k = 0; k < n - 1; ++k) {
    const Vector3 normal = SegmentNormal(pos[k], pos[k + 1]);
    PlacePair(verts, pos[k], (prevNormal + normal).normalized(), lineWidth, Loffset);
    const float u = dist[k] * uPerUnit;
    uv.emplace_back(u, v0);
    uv.emplace_back(u, v1);
    prevNormal = normal;
  }
  PlacePair(verts, pos[n - 1], prevNormal, lineWidth, Loffset);
  const float uLast = dist[n - 1] * uPerUnit;
  uv.emplace_back(uLast, v0);
  uv.emplace_back(uLast, v1);

  mesh->SetVertices(std::move(verts));
  mesh->SetUV(std::move(uv));
  mesh->SetTriangles(std::move(triangles));
  mesh->RecalculateBounds();
  return mesh;
}

// A dot product near 0 marks a right angle; a straight run gives -1 and keeps its point. Each cut
// takes radius off both edges, so cuts overlap once radius passes half the edge between two
// corners.
std::vector<Vector3> HFTool::MakeRound(const std::vector<Vector3>& vec, float radius) {
  const int s = static_cast<int>(vec.size());
  if (s < 3) return vec;
  std::vector<Vector3> out;
  out.reserve(static_cast<size_t>(s) * 3);
  for (int i = 0; i < s; ++i) {
    const Vector3 p = vec[i];
    // The last point repeats the first, so the ends skip over the duplicate; taking it as a
    // neighbour would give a zero direction.
    const Vector3 pred = vec[i == 0 ? s - 2 : i - 1];
    const Vector3 succ = vec[i == s - 1 ? 1 : i + 1];
    const Vector3 n1 = (pred - p).normalized();
    const Vector3 n2 = (succ - p).normalized();
    if (std::fabs(Vector3::Dot(n1, n2)) < 0.1f) {
      out.push_back(p + n1 * radius);
      // Approximates a quarter circle: with p at the origin, radius 1, n1 = (1, 0) and n2 = (0,
      // 1), the middle point is (0.3, 0.3), where a true arc passes about (0.293, 0.293).
      out.push_back(p + (n1 + n2) * (0.3f * radius));
      out.push_back(p + n2 * radius);
    } else {
      out.push_back(p);
    }
  }
  return out;
}

std::shared_ptr<engine::Mesh> HFTool::CreateBoundMeshFromRect(engine::Rect rc, float lineWidth, float radius,
                                                              float uvScale, LineOffset Loffset) {
  // Clockwise, so the normals point out of the rectangle.
  const std::vector<Vector3> corners = {{rc.xMin(), rc.yMin(), 0},
                                        {rc.xMin(), rc.yMax(), 0},
                                        {rc.xMax(), rc.yMax(), 0},
                                        {rc.xMax(), rc.yMin(), 0},
                                        {rc.xMin(), rc.yMin(), 0}};
  return CreateLineMesh(MakeRound(corners, radius), lineWidth, uvScale, false, true, Loffset);
}

// Outlines the labelled block regions, then the enclosed regions of the inverted grid. Blocks
// connect 8-way and space 4-way so that the two agree: blocks touching at a corner are one region,
// and space does not leak between them. The walk keeps its label on the left, so an Outer band
// lies over the blocks along a region's outline but inside the hole along a hole's.
std::shared_ptr<engine::Mesh> HFTool::CreateBoundMeshFromBlocks(const std::vector<Point>& blks, float blockSize,
                                                                float /*border*/, float round, float lineWidth,
                                                                float lineUVScale, LineOffset outsideLineOffset,
                                                                LineOffset insideLineOffset) {
  auto combined = std::make_shared<engine::Mesh>();
  if (blks.empty()) return combined;

  // The grids start at cell 0; blocks left of or below it shift the grids, not the outline.
  int minX = 0, minY = 0, maxX = 0, maxY = 0;
  // The bounds start at 0, so cell (0, 0) is always included: x from -2 to 1 gives minX = -2 and
  // xmax = 4, x from 3 to 5 gives xmax = 6.
  for (const Point& b : blks) {
    minX = std::min(minX, b.x);
    minY = std::min(minY, b.y);
    maxX = std::max(maxX, b.x);
    maxY = std::max(maxY, b.y);
  }
  std::vector<Point> cells;
  cells.reserve(blks.size());
  for (const Point& b : blks) cells.emplace_back(b.x - minX, b.y - minY);
  const int xmax = maxX - minX + 1;
  const int ymax = maxY - minY + 1;

  auto outline = [&](const std::vector<Point>& edge) {
    std::vector<Vector3> pts;
    pts.reserve(edge.size());
    // Edge point c lies midway between cell centres c and c + 1, hence the 0.5: with blockSize 1
    // and no shift, (-1, -1) becomes (-0.5, -0.5). Adding minX and minY undoes the shift.
    for (const Point& c : edge)
      pts.emplace_back(blockSize * (static_cast<float>(c.x + minX) + 0.5f),
                       blockSize * (static_cast<float>(c.y + minY) + 0.5f), 0.0f);
    return MakeRound(pts, round);
  };

  std::vector<engine::CombineInstance> parts;

  ByteGrid labels;
  const ByteGrid bitmap = CreateBitMapFromBlocks(cells, 1, 0, xmax, ymax);
  const int regions = ConnectedComponentLabeling(bitmap, labels, xmax, ymax, true);
  // Merging leaves gaps in the numbering; a label without cells has no edge and is skipped.
  for (int label = 1; label <= regions; ++label) {
    auto edge = CreateEdgePointsForLabel(labels, static_cast<uint8_t>(label));
    if (!edge) continue;
    parts.push_back({CreateLineMesh(outline(*edge), lineWidth, lineUVScale, false, true, outsideLineOffset), 0, {}});
  }

  // Holes: empty space that does not reach the border of the grid.
  ByteGrid spaceLabels;
  const ByteGrid inverse = CreateBitMapFromBlocks(cells, 0, 1, xmax, ymax);
  const int spaces = ConnectedComponentLabeling(inverse, spaceLabels, xmax, ymax, false);
  // Slot 0 takes the border cells without a label, hence the extra entry.
  std::vector<bool> open(static_cast<size_t>(spaces) + 1, false);
  for (int x = 0; x < xmax; ++x)
    for (int y = 0; y < ymax; ++y)
      if (x == 0 || y == 0 || x == xmax - 1 || y == ymax - 1) open[spaceLabels.Get(x, y)] = true;
  for (int label = 1; label <= spaces; ++label) {
    if (open[label]) continue;
    auto edge = CreateEdgePointsForLabel(spaceLabels, static_cast<uint8_t>(label));
    if (!edge) continue;
    // The hole is on the left of this walk, where the blocks were before; flipY swaps v so that v
    // = 1 still faces the blocks.
    parts.push_back({CreateLineMesh(outline(*edge), lineWidth, lineUVScale, true, true, insideLineOffset), 0, {}});
  }

  combined->CombineMeshes(parts, true, false);
  combined->RecalculateBounds();
  return combined;
}

ByteGrid HFTool::CreateBitMapFromBlocks(const std::vector<Point>& blks, uint8_t posVal, uint8_t negVal, int xmax,
                                        int ymax) {
  ByteGrid grid(xmax, ymax, negVal);
  for (const Point& b : blks) {
    if (!grid.Contains(b.x, b.y)) {
      Debugger::LogWarning("HFTool.CreateBitMapFromBlocks block " + b.ToString() + " lies outside the grid");
      continue;
    }
    grid.Set(b.x, b.y, posVal);
  }
  return grid;
}

// The first pass gives a cell the smallest label among its passed neighbours, or a new one, and
// notes which labels met; the second writes each label's smallest equivalent. In 8-way mode, a top
// row 1 0 1 over 1 1 1 starts labels 1 and 2; the middle cell below sees both, and all cells end
// as 1.
int HFTool::ConnectedComponentLabeling(const ByteGrid& data, ByteGrid& labels, int xmax, int ymax, bool use8Way) {
  xmax = std::max(xmax, 0);
  ymax = std::max(ymax, 0);
  IntGrid provisional(xmax, ymax);
  std::map<int, std::set<int>> equivalent;  // by label, in creation order
  int next = 1;
  std::set<int> neighbors;
  for (int y = ymax - 1; y >= 0; --y)
    for (int x = 0; x < xmax; ++x) {
      if (data.Get(x, y) == 0) continue;
      neighbors.clear();
      CollectNeighbors(provisional, Point(x, y), use8Way, neighbors);
      if (neighbors.empty()) {
        equivalent[next] = {next};
        provisional.At(x, y) = next++;
        continue;
      }
      provisional.At(x, y) = *neighbors.begin();
      for (int l : neighbors) equivalent[l].insert(neighbors.begin(), neighbors.end());
    }

  // One merge pass: each label hands its set to every label in it.
  for (auto& [label, set] : equivalent) {
    // One pass is enough because the relation is symmetric and labels come in ascending order:
    // with the sets {1, 3}, {2, 3} and {1, 2, 3}, label 3 hands 1 to label 2, though those two
    // never met.
    const std::set<int> mine = set;
    for (int other : mine)
      if (other != label) equivalent[other].insert(mine.begin(), mine.end());
  }

  labels = ByteGrid(xmax, ymax, 0);
  int largest = 0;
  bool overflowed = false;
  for (int y = ymax - 1; y >= 0; --y)
    for (int x = 0; x < xmax; ++x) {
      const int l = provisional.Get(x, y);
      if (l == 0) continue;
      const int merged = *equivalent[l].begin();
      if (merged > 255) {
        overflowed = true;
        continue;
      }
      labels.Set(x, y, static_cast<uint8_t>(merged));
      largest = std::max(largest, merged);
    }
  if (overflowed)
    Debugger::LogError("HFTool.ConnectedComponentLabeling : more than 255 labels, the regions past 255 are left out");
  return largest;
}

std::set<uint8_t> HFTool::Get5Neighbors(const ByteGrid& grid, Point cur) {
  std::set<uint8_t> out;
  CollectNeighbors(grid, cur, true, out);
  return out;
}

std::set<uint8_t> HFTool::Get3Neighbors(const ByteGrid& grid, Point cur) {
  std::set<uint8_t> out;
  CollectNeighbors(grid, cur, false, out);
  return out;
}

int HFTool::MarchingSquareVal(const ByteGrid& data, int x, int y, uint8_t v) {
  return (data.Get(x, y) == v ? 1 : 0) + (data.Get(x + 1, y) == v ? 2 : 0) + (data.Get(x + 1, y + 1) == v ? 4 : 0) +
         (data.Get(x, y + 1) == v ? 8 : 0);
}

// CreateEdgePointsForLabel relies on this scan order: no match lies in a lower row, or further
// left in the same row.
Point HFTool::FindFirstOccurance(const ByteGrid& grid, uint8_t val) {
  for (int y = 0; y < grid.height(); ++y)
    for (int x = 0; x < grid.width(); ++x)
      if (grid.Get(x, y) == val) return {x, y};
  return {-1, -1};
}

// Walks the label's outer contour counter-clockwise from the square below and left of its first
// cell. A lone cell (0, 0) reads 4, 8, 1, 2 and gives (-1, -1), (0, -1), (0, 0), (-1, 0), (-1,
// -1). The walk also reads cells just beyond the grid, and those must not match the label.
std::optional<std::vector<Point>> HFTool::CreateEdgePointsForLabel(const ByteGrid& labels, uint8_t labelIndex) {
  const Point first = FindFirstOccurance(labels, labelIndex);
  if (first.x < 0) return std::nullopt;
  const Point start(first.x - 1, first.y - 1);
  const int initial = MarchingSquareVal(labels, start.x, start.y, labelIndex);
  if (initial == 0 || initial == 15) {
    engine::Log::Error("CreateBoundMeshFromBlocks initialVal(" + std::to_string(initial) + ") is out of range " +
                       start.ToString());
    return std::nullopt;
  }

  // A closed walk passes each square at most twice (saddles); anything longer is not closing.
  const size_t maxSteps = 2 * static_cast<size_t>(labels.width() + 2) * static_cast<size_t>(labels.height() + 2) + 4;
  std::vector<Point> points{start};
  Point cur = start;
  Dir prev = Dir::None;
  while (points.size() <= maxSteps) {
    const int v = MarchingSquareVal(labels, cur.x, cur.y, labelIndex);
    Dir move;
    switch (v) {
      case 1: case 3: case 7: move = Dir::Left; break;
      case 2: case 6: case 14: move = Dir::Down; break;
      case 4: case 12: case 13: move = Dir::Right; break;
      case 8: case 9: case 11: move = Dir::Up; break;
      // In a saddle two diagonal cells hold the label. The walk turns right, which crosses from
      // one cell to the other and keeps them in one outline; into 5, Up leaves Right and Down
      // leaves Left, so the previous move decides.
      case 5: move = prev == Dir::Up ? Dir::Right : Dir::Left; break;
      case 10: move = prev == Dir::Left ? Dir::Up : Dir::Down; break;
      default:
        engine::Log::Error("CreateBoundMeshFromBlocks MarchingSquareVal for " + cur.ToString() + " is " +
                           std::to_string(v));
        return std::nullopt;
    }
    switch (move) {
      case Dir::Up: ++cur.y; break;
      case Dir::Right: ++cur.x; break;
      case Dir::Down: --cur.y; break;
      case Dir::Left: --cur.x; break;
      case Dir::None: break;
    }
    prev = move;
    points.push_back(cur);
    // The start square holds the label only in its upper right cell, so it is no saddle and
    // reaching it again closes the outline.
    if (cur == start) return points;
  }
  engine::Log::Error("CreateBoundMeshFromBlocks the outline of label " + std::to_string(labelIndex) +
                     " does not close");
  return std::nullopt;
}

// Each row is a log entry of its own, so a grid without rows logs nothing.
void HFTool::Print(const ByteGrid& board) {
  for (int y = board.height() - 1; y >= 0; --y) {
    std::string line;
    for (int x = 0; x < board.width(); ++x) line += std::to_string(board.Get(x, y));
    engine::Log::Info(line);
  }
}

}  // namespace Hollyfen
