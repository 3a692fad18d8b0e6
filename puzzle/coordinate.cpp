/*
 * Converts between cells and positions, gathers neighbour rings and does the plane geometry of the
 * aim. PuzzleToWorld and WorldToPuzzle undo each other for cell centres, so a change to the
 * centring or the odd-row shift in one must be matched in the other. Cell size and controllers are
 * shared static state, which an engine reset also restores through the hook below.
 */
#include "puzzle/coordinate.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "scene/scene.h"

namespace {
// The comma expression registers the hook during static initialization; the constant's value
// itself is not used.
const bool resetHooked = (engine::Engine::AddResetHook([] { Coordinate::ResetForTests(); }), true);
}  // namespace

engine::Ref<PuzzleCtrl> Coordinate::PlayPC;
engine::Ref<PuzzleCtrl> Coordinate::ChallengePC;

void Coordinate::SetCellSize(float cellWidth) {
  sizeX = cellWidth;
  sizeY = cellWidth * 0.866f;
}

PuzzleCtrl* Coordinate::PC() {
  const engine::GameObject* screen = Scene::CurrentScene();
  const bool play = screen && screen->name() == kPlaySceneName;
  return play ? PlayPC.get() : ChallengePC.get();
}

engine::Vector3 Coordinate::PuzzleToWorld(int32_t x, int32_t y) {
  // With sizeX 1, columns 0 to 10 of an even row lie at -5 to 5, and columns 0 to 9 of an odd row
  // at -4.5 to 4.5.
  float px = sizeX * (static_cast<float>(x) - static_cast<float>(width) / 2.0f + 0.5f);
  if (IsOddRow(y)) px += sizeX / 2.0f;
  return {px, -sizeY * static_cast<float>(y), 0.0f};
}

namespace {
// Rounded to the nearest whole number (nearbyint: an exact half goes to the even neighbour, as the
// landing rules expect), and held within the far cells before the cast.
bool RoundedCell(float value, int32_t& out) {
  const float rounded = std::nearbyint(value);
  if (!std::isfinite(rounded)) return false;
  const float far = static_cast<float>(Coordinate::kFarCell);
  out = static_cast<int32_t>(std::clamp(rounded, -far, far));
  return true;
}
}  // namespace

Point Coordinate::WorldToPuzzle(engine::Vector3 position) {
  int32_t row = 0;
  // The row comes first because its parity decides the shift of x. At size 1, (0, -0.866) gives
  // row 1, x becomes -0.5, and the column value 4.5 rounds to 4.
  if (!RoundedCell(-(position.y / sizeY), row)) return kNowhere;
  float x = position.x;
  if (IsOddRow(row)) x -= sizeX / 2.0f;
  int32_t column = 0;
  if (!RoundedCell(x / sizeX + static_cast<float>(width) / 2.0f - 0.5f, column)) return kNowhere;
  return {column, row};
}

std::vector<Point> Coordinate::GetNeighbor2Points(Point p, int count) {
  std::vector<Point> out;
  GetNeighbor2Points(p, count, out);
  return out;
}

void Coordinate::GetNeighbor2Points(Point p, int count, std::vector<Point>& out) {
  out.clear();
  for (Point n : GetNeighborPoints(p)) out.push_back(n);
  for (int ring = 1; ring < count; ++ring) {
    // Fixed before the loop so that cells added in this pass wait for the next ring: two rings
    // grow the list from 6 to 19. A count below 1 still gives the first six.
    const size_t known = out.size();
    for (size_t i = 0; i < known; ++i)
      for (Point n : GetNeighborPoints(out[i]))
        if (std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
  }
}

float Coordinate::GetDistancePointToLine(engine::Vector2 point, engine::Vector2 start, engine::Vector2 end) {
  const engine::Vector2 d = end - start;
  const float lengthSq = d.sqrMagnitude();
  if (lengthSq == 0.0f) return kOutsideSegment;  // no segment: no foot, and no NaN for the callers
  // Share of the way from start to end at which the foot lies; 0 and 1 are the ends themselves and
  // still count.
  const float t = engine::Vector2::Dot(point - start, d) / lengthSq;
  if (t < 0.0f || t > 1.0f) return kOutsideSegment;
  return (start + d * t - point).magnitude();
}

engine::Vector3 Coordinate::GetIntersectPoint(engine::Vector2 a1, engine::Vector2 a2, engine::Vector2 b1,
                                              engine::Vector2 b2) {
  const engine::Vector2 a = a2 - a1;
  const engine::Vector2 b = b2 - b1;
  const float den = a.x * b.y - a.y * b.x;
  if (den == 0.0f) return engine::Vector3::zero();
  // u is the crossing's share along b, t its share along a. For (0,0)-(2,0) and (1,-1)-(1,1), den
  // is 4 and nb and na are both 2, so both shares are 0.5 and the answer is (1, 0).
  const float nb = a.x * (a1.y - b1.y) - a.y * (a1.x - b1.x);
  const float u = nb / den;
  if (u > 1.0f || u < 0.0f) return engine::Vector3::zero();
  const float na = (a1.y - b1.y) * b.x - (a1.x - b1.x) * b.y;
  const float t = na / den;
  // Both numerators are zero when the segments share their start, which counts as no crossing.
  if (t < 0.0f || t > 1.0f || (nb == 0.0f && na == 0.0f)) return engine::Vector3::zero();
  return {a1.x + a.x * t, a1.y + a.y * t, 0.0f};
}

void Coordinate::ResetForTests() {
  PlayPC = nullptr;
  ChallengePC = nullptr;
  sizeX = 1.0f;
  sizeY = 0.866f;
}
