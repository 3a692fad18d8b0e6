// The match areas: the colour test, the colour floods with their rings of delays, a rainbow's groups,
// the beam's line and the areas of the special bubbles, and the cells the landing markers show.
#include <algorithm>
#include <cmath>

#include "puzzle/bubble_grid.h"
#include "puzzle/bubble_handler.h"
#include "puzzle/color_code.h"
#include "puzzle/coordinate.h"
#include "puzzle/puzzle_ctrl.h"

using engine::Vector3;

namespace {

constexpr float kRingSeconds = 0.1f;  // each step of a flood pops this much later
constexpr float kBeamLength = 20;     // the beam's line runs this far from the launcher along the aim
constexpr float kBeamReach = 0.7f;    // a bubble this close to the line is in the beam

bool Contains(const std::vector<BubbleHandler*>& list, const BubbleHandler* b) {
  return std::find(list.begin(), list.end(), b) != list.end();
}

// Whether a two-colour code carries `color` as either digit.
bool HasColor(int32_t code, int32_t color) { return ColorCode::Low(code) == color || ColorCode::High(code) == color; }

Point CellOf(const BubbleHandler* b) { return {b->x(), b->y()}; }

// Puts a flood's find into its ring, `base` rings on.
template <class Hit>
void AddToRing(std::vector<std::vector<BubbleHandler*>>& rings, const Hit& h, size_t base = 0) {
  // The resize can leave empty rings between groups or steps, so a reader must accept a ring with
  // nothing in it.
  const size_t ring = base + static_cast<size_t>(h.ring);
  if (ring >= rings.size()) rings.resize(ring + 1);
  rings[ring].push_back(h.bubble);
}

bool IsKind(const BubbleHandler* b, BubbleType kind) { return b->t() == Code(kind); }

}  // namespace

// ----- colour test and floods -----

bool PuzzleCtrl::IsMatchTarget(const BubbleHandler* targetBubble, int32_t matchColor) {
  if (!targetBubble || !targetBubble->bubbleInfo) return false;
  const int32_t c = targetBubble->c();
  // A Normal bubble coded 35 answers to 3 and to 5. Any other kind, and any code below 10, has to
  // equal matchColor exactly.
  if (IsKind(targetBubble, BubbleType::Normal) && c >= 10)
    return matchColor == ColorCode::Low(c) || matchColor == ColorCode::High(c);
  return matchColor == c;
}

// Grows a group outward from the bubble and stops at the third member, so a pair is not enough.
// The starting bubble counts without any test of its kind. The group is built in the member
// groupBubbles_, which each call overwrites even though the method is const.
bool PuzzleCtrl::IsMatchable(BubbleHandler* bubble) const {
  if (!bubble || !bubble->bubbleInfo || !grid) return false;
  // Always the shot's own colour, whichever member is being expanded.
  const int32_t color = bubble->c();
  groupBubbles_.assign(1, bubble);
  // The list grows while it is walked, so it is indexed; a push_back could invalidate an iterator.
  // Each member's neighbours are looked at once.
  for (size_t i = 0; i < groupBubbles_.size(); ++i)
    for (BubbleHandler* n : grid->GetNeighborBubbles(groupBubbles_[i])) {
      if (Contains(groupBubbles_, n) || !BubbleKind::IsColorMatchable(n->t()) || !IsMatchTarget(n, color)) continue;
      groupBubbles_.push_back(n);
      if (groupBubbles_.size() > 2) return true;
    }
  return false;
}

// Breadth-first flood that records each bubble with the step that found it. The start and its
// direct neighbours share ring 0: in a chain A-B-C flooded from A, the rings are 0, 0 and 1. It
// writes floodFrontier_ and floodNext_ but changes no bubble.
void PuzzleCtrl::StepFlood(BubbleHandler* bubble, int32_t matchColor, bool withIce, std::vector<FloodHit>& out) const {
  out.clear();
  if (!bubble || !bubble->bubbleInfo) return;
  // The start goes in before the kind test, so a start that is not a colour type still yields a
  // group of one.
  out.push_back({bubble, 0, false});
  if (!IsColorType(bubble->t()) || !grid) return;
  // Checks everything found so far, ice included, so no bubble is recorded twice and the flood
  // must come to an end.
  auto taken = [&out](const BubbleHandler* b) {
    return std::any_of(out.begin(), out.end(), [b](const FloodHit& h) { return h.bubble == b; });
  };
  floodFrontier_.assign(1, bubble);
  for (int32_t step = 0; !floodFrontier_.empty(); ++step) {
    floodNext_.clear();
    for (BubbleHandler* from : floodFrontier_)
      for (BubbleHandler* n : grid->GetNeighborBubbles(from)) {
        if (taken(n)) continue;
        if (BubbleKind::IsColorMatchable(n->t()) && IsMatchTarget(n, matchColor)) {
          floodNext_.push_back(n);
          out.push_back({n, step, false});
        } else if (withIce && IsKind(n, BubbleType::Ice)) {
          out.push_back({n, step, true});  // ice takes the group's colour but does not carry the flood on
        }
      }
    // Swapping makes this step's finds the next frontier and keeps both buffers' memory for reuse.
    std::swap(floodFrontier_, floodNext_);
  }
}

// Besides returning the rings, this writes the pop times that SortingByEffectTime later orders by:
// ring 0 gets 0 seconds, ring 2 gets 0.2.
PuzzleCtrl::MatchRings PuzzleCtrl::GetStepMatchBubble(BubbleHandler* bubble, int32_t matchColor,
                                                      bool isContainIceBubble) {
  MatchRings rings;
  StepFlood(bubble, matchColor, isContainIceBubble, floodHits_);
  for (const FloodHit& h : floodHits_) {
    AddToRing(rings, h);
    h.bubble->effectTime = h.bubble == bubble ? 0.0f : kRingSeconds * static_cast<float>(h.ring);
    // Ice is given the start bubble's own code, not matchColor, so it can receive a two-colour
    // code.
    if (h.ice) h.bubble->bubbleInfo->c = bubble->c();
  }
  return rings;
}

// Floods once for each colour of the target and merges the finds into one list. With isMatch false
// it leaves out ice and changes no bubble, which is what the landing markers rely on. The list
// passed as out must not be floodHits_, since the inner flood refills that one.
void PuzzleCtrl::ColorGroups(bool isMatch, BubbleHandler* target, float offsetTime, std::vector<FloodHit>& out) const {
  out.clear();
  if (!target || !target->bubbleInfo) return;
  const int32_t code = target->c();
  const bool two = ColorCode::IsTwoColor(code, target->t());
  // The high colour goes first. A one-colour target uses only the first entry, because the loop
  // then runs once.
  const int32_t colors[2] = {two ? ColorCode::High(code) : code, ColorCode::Low(code)};
  for (int i = 0; i < (two ? 2 : 1); ++i) {
    const int32_t color = colors[i];
    StepFlood(target, color, isMatch, floodHits_);
    for (const FloodHit& h : floodHits_) {
      BubbleHandler* x = h.bubble;
      if (isMatch) {
        // The flood's own marks, as for any colour flood.
        x->effectTime = kRingSeconds * static_cast<float>(h.ring);
        if (h.ice) x->bubbleInfo->c = code;
      }
      const bool earlier = std::any_of(out.begin(), out.end(), [x](const FloodHit& o) { return o.bubble == x; });
      if (earlier) {
        // Reached through its second colour too: it pops whole.
        if (isMatch && x->c() >= 10 && HasColor(x->c(), color)) {
          // A target coded 35 is set to Stay with matchedColor 3 by the first flood; the second
          // finds it again, sets Match and leaves matchedColor at 5.
          x->state = BubbleState::Match;
          x->matchedColor = color;
        }
        continue;
      }
      // Kept in ring order: after every bubble of its ring or an earlier one.
      auto at = std::upper_bound(out.begin(), out.end(), h.ring,
                                 [](int32_t ring, const FloodHit& o) { return ring < o.ring; });
      // The ice flag is dropped here because the recolouring has already been done above, and the
      // callers read only the bubble and its ring.
      out.insert(at, {x, h.ring, false});
      if (isMatch) {
        x->effectTime = kRingSeconds * static_cast<float>(h.ring) + offsetTime;
        if (x->c() < 10 || HasColor(x->c(), color)) x->state = BubbleState::Stay;
        x->matchedColor = color;
      }
    }
  }
}

PuzzleCtrl::MatchRings PuzzleCtrl::GetColorTypeStepMatchBubbles(bool isMatch, BubbleHandler* targetBubble,
                                                                float offsetTime) {
  MatchRings rings;
  // The result goes to floodHits2_ because ColorGroups uses floodHits_ for its own floods.
  ColorGroups(isMatch, targetBubble, offsetTime, floodHits2_);
  for (const FloodHit& h : floodHits2_) AddToRing(rings, h);
  return rings;
}

// A flat group without rings, ice or any change to the bubbles. The start is included untested, so
// the result holds at least one bubble whenever bubble and grid are set.
std::vector<BubbleHandler*> PuzzleCtrl::GetMatchBubble(BubbleHandler* bubble, int32_t matchColor) const {
  std::vector<BubbleHandler*> group;
  if (!bubble || !grid) return group;
  group.push_back(bubble);
  for (size_t i = 0; i < group.size(); ++i)
    for (BubbleHandler* n : grid->GetNeighborBubbles(group[i]))
      if (!Contains(group, n) && IsColorType(n->t()) && IsMatchTarget(n, matchColor)) group.push_back(n);
  return group;
}

// ----- the beam -----

float PuzzleCtrl::CalcDistance(Vector3 a, Vector3 b, Vector3 c) {
  // |(b - a) x (c - a)| / |b - a|: exact for a point on the line, where the area from the sides'
  // lengths cancels to nothing or below it.
  const float dx = b.x - a.x, dy = b.y - a.y;
  // Only x and y count; depth is ignored. The distance is to the whole line through a and b, not
  // just the stretch between them. For a (0,0), b (0,20) and c (0.5,7) it is |0*7 - 20*0.5| / 20 =
  // 0.5, which is within the beam's reach.
  const float ex = c.x - a.x, ey = c.y - a.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  // When a and b coincide there is no line and the division would be by zero, so the distance to
  // that point is used.
  if (length <= 0) return std::sqrt(ex * ex + ey * ey);
  return std::abs(dx * ey - dy * ex) / length;
}

// Works from the launcher's position and the current aim, not from a cell, so it has to run while
// shooterDirection still holds the shot's aim. Without a grid or launcher, out is left empty.
void PuzzleCtrl::GetBeamArea(std::vector<Point>& out) const {
  out.clear();
  if (!grid || !currentPosition) return;
  const Vector3 from = currentPosition->transform().position();
  const Vector3 to = from + shooterDirection * kBeamLength;
  grid->GetRemainBubbles(boardBubbles_);
  for (BubbleHandler* b : boardBubbles_)
    if (CalcDistance(from, to, b->transform().position()) <= kBeamReach) out.push_back(CellOf(b));
}

std::vector<Point> PuzzleCtrl::GetBeamArea() const {
  std::vector<Point> cells;
  GetBeamArea(cells);
  return cells;
}

// ----- areas -----

void PuzzleCtrl::TakeCells(MatchRings& rings, BubbleHandler* bubble, const std::vector<Point>& cells,
                           BubbleState matchState, float offsetTime, const std::vector<BubbleHandler*>* keepTimesOf) {
  // The bubble itself opens ring 0 even if the area is empty. If it is still on the board and its
  // own cell is in the list, it can appear a second time; the Contains checks in TakeIntoPass and
  // CoMatch skip repeats.
  rings.assign(1, {bubble});
  for (Point cell : cells) {
    BubbleHandler* x = grid->Get(cell);
    if (!x || !IsDestroyType(x->t())) continue;
    x->state = matchState;
    // Bubbles already waiting in the queue keep their time, so they are not moved within the
    // order. For a magic bubble touched by the shot, CoMatch passes -0.1 + 0.1 = 0, and only
    // newcomers get that 0.
    if (!keepTimesOf || !Contains(*keepTimesOf, x)) x->effectTime = offsetTime;
    rings[0].push_back(x);
  }
}

// This is no plain query: it sets state and effectTime on the bubble and on what it takes, so call
// it only when the pop is really happening. matchColor and isContainIceBubble matter only for
// kinds without a case of their own. A null bubble, or no grid, gives no rings at all.
PuzzleCtrl::MatchRings PuzzleCtrl::GetMatchArea(BubbleHandler* bubble, int32_t matchColor, float offsetTime,
                                                bool isContainIceBubble,
                                                const std::vector<BubbleHandler*>& nextMatchBubbles) {
  MatchRings rings;
  if (!bubble || !bubble->bubbleInfo || !grid) return rings;
  const Point cell = CellOf(bubble);
  BubbleState own = BubbleState::Stay, match = BubbleState::Stay;
  switch (static_cast<BubbleType>(bubble->t())) {
    case BubbleType::Lightning:
      own = BubbleState::Lightning, match = BubbleState::LightningMatch;
      areaCells_.clear();
      for (int32_t x = 0; x < Coordinate::width; ++x) areaCells_.emplace_back(x, cell.y);
      break;
    case BubbleType::Fire:
      own = BubbleState::Fire, match = BubbleState::FireMatch;
      Coordinate::GetNeighbor2Points(cell, 2, areaCells_);
      areaCells_.push_back(cell);
      break;
    case BubbleType::Beam:
      own = BubbleState::Beam, match = BubbleState::BeamMatch;
      GetBeamArea(areaCells_);
      break;
    case BubbleType::Magic:
      own = BubbleState::Magic, match = BubbleState::MagicMatch;
      Coordinate::GetNeighbor2Points(cell, 1, areaCells_);
      break;
    case BubbleType::Rainbow: {
      bubble->state = BubbleState::Rainbow;
      bubble->effectTime = offsetTime;
      rings.assign(1, {bubble});
      for (BubbleHandler* n : grid->GetNeighborBubbles(bubble)) {
        // Ice touching a rainbow goes off with it in ring 0, without a colour flood.
        if (IsKind(n, BubbleType::Ice)) {
          n->state = BubbleState::RainbowMatch;
          n->effectTime = offsetTime;
          rings[0].push_back(n);
        } else if (IsColorType(n->t())) {
          ColorGroups(true, n, offsetTime, floodHits2_);
          // Fixed before the loop so the group's rings stay together: if the first group fills
          // rings 1 and 2, the next starts at 3. This only separates the groups in the list; pop
          // times come from each group's own ring numbers, so groups do not wait for one another.
          const size_t base = rings.size();
          for (const FloodHit& h : floodHits2_) AddToRing(rings, h, base);
        }
      }
      return rings;
    }
    default: return GetStepMatchBubble(bubble, matchColor, isContainIceBubble);
  }
  bubble->state = own;
  bubble->effectTime = offsetTime;
  const bool magic = IsKind(bubble, BubbleType::Magic);
  TakeCells(rings, bubble, areaCells_, match, offsetTime, magic ? &nextMatchBubbles : nullptr);
  return rings;
}

// Preview counterpart of GetMatchArea: it takes a kind and a cell, so no bubble needs to be there,
// and it alters none. Kinds without a case give an empty list. Rainbow cells can repeat when two
// neighbours belong to the same group.
void PuzzleCtrl::GetGuideAreaCells(int32_t kind, Point point, std::vector<Point>& out) const {
  out.clear();
  switch (static_cast<BubbleType>(kind)) {
    case BubbleType::Lightning:
      for (int32_t x = 0; x < Coordinate::width; ++x) out.emplace_back(x, point.y);
      break;
    case BubbleType::Fire: Coordinate::GetNeighbor2Points(point, 2, out); break;
    case BubbleType::Beam: GetBeamArea(out); break;
    case BubbleType::Rainbow:
      if (!grid) break;
      for (BubbleHandler* n : grid->GetNeighborBubbles(point.x, point.y)) {
        if (IsKind(n, BubbleType::Wood) || IsKind(n, BubbleType::Ice)) {
          out.push_back(CellOf(n));
        } else if (IsColorType(n->t())) {
          ColorGroups(false, n, 0, floodHits2_);
          for (const FloodHit& h : floodHits2_) out.push_back(CellOf(h.bubble));
        }
      }
      break;
    default: break;
  }
}

// ----- dormant helpers -----

void PuzzleCtrl::SetState(const MatchRings& rings, BubbleState state) {
  for (const auto& ring : rings)
    for (BubbleHandler* b : ring)
      if (b) b->state = state;
}

// The shot comes first, followed by the special bubbles around its destination cell. A rainbow is
// not counted as special here.
std::vector<BubbleHandler*> PuzzleCtrl::GetSpecialBubbles() const {
  std::vector<BubbleHandler*> out;
  auto special = [](const BubbleHandler* b) {
    return IsKind(b, BubbleType::Fire) || IsKind(b, BubbleType::Lightning) || IsKind(b, BubbleType::Magic) ||
           IsKind(b, BubbleType::Beam);
  };
  if (BubbleHandler* shot = moveShooter.get(); shot && shot->bubbleInfo && special(shot)) out.push_back(shot);
  if (grid) {
    const Point at = parkingStateInfo.destPoint;
    for (BubbleHandler* n : grid->GetNeighborBubbles(at.x, at.y))
      if (special(n)) out.push_back(n);
  }
  return out;
}
