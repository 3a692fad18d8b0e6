// Aiming: the touch turned into a direction, the guide dots bouncing off the side walls, the flight
// path with its landing cell, the markers of a special shot, and the bounce of the bubbles around a
// landing.
#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_manager.h"
#include "platform/hf_pool.h"
#include "puzzle/bubble_grid.h"
#include "puzzle/bubble_handler.h"
#include "puzzle/color_code.h"
#include "puzzle/coordinate.h"
#include "puzzle/guide_area.h"
#include "puzzle/puzzle_ctrl.h"
#include "puzzle/puzzle_play_area.h"

using engine::Vector3;

namespace {
constexpr float kDegrees = 180.0f / 3.14159265358979f;
// The side walls as segments: the dots' reach far below the launcher, the path's a little.
constexpr float kDotWallBottom = -100, kDotWallTop = 200;
constexpr float kPathWallBottom = -10, kPathWallTop = 200;
constexpr Vector3 kNearer{0, 0, -1};  // dots and markers stand one unit in front of the bubbles
// The beam's dots stop two rows above the board's home once it has scrolled up more than this.
constexpr float kBeamScrolledRows = 2.5f;
constexpr float kBeamHomeRows = 2;
// The landing bounce: push out by sizeX / distance / kBounceSpread, of which kBounceShare moves.
constexpr float kBounceSpread = 0.8f;
constexpr float kBounceShare = 0.1f;
constexpr float kBounceDelayPerUnit = 1.0f / 20;
constexpr float kBounceOut = 0.1f, kBounceBack = 0.3f;
// Room for a path that climbs a whole board, so aiming allocates nothing once it has run.
constexpr size_t kPathReserve = 1024;

bool IsBoardCell(Point p) { return p.y >= 0 && p.x >= 0 && p.x < Coordinate::RowWidth(p.y); }
}  // namespace

// ----- touch and direction -----

// Follows the touch while the player may aim: the guide while held on the play area above the
// launcher, the shot on a release there with a guide showing; anywhere else the guide goes.
void PuzzleCtrl::MouseTouch() {
  BubbleHandler* bubble = itemShooter ? itemShooter.get() : shooter.get();
  engine::Camera* cam = viewCamera.get();
  if (!bubble || !cam) return;
  const bool released = engine::Input::GetMouseButtonUp(0);
  if (!released && !engine::Input::GetMouseButton(0)) return;

  const Vector3 touch = engine::Input::mousePosition();
  engine::Physics::RaycastAll(cam->ScreenPointToRay(touch), touchHits_);
  const Vector3 world = cam->ScreenToWorldPoint({touch.x, touch.y, 0});
  const Vector3 at = bubble->transform().position();
  engine::GameObject* first = touchHits_.empty() ? nullptr : touchHits_.front().gameObject();
  const bool onArea = first && first->CompareTag(PuzzlePlayArea::kTouchAreaTag) && world.y >= at.y;
  if (!onArea) {
    SetAimDisable();  // a release here does not shoot
    return;
  }
  if (released) {
    if (!IsGuideShowing()) return;
    SetDestPosition(bubble);
    SetAimDisable();
    shooterState = ShooterState::Move;  // the shot leaves on the next frame
    return;
  }
  SetShooterDirection(world, at);
  DirectionMove(bubble);
}

void PuzzleCtrl::SetShooterDirection(Vector3 touchPos, Vector3 startPos) {
  float a = std::atan2(touchPos.y - startPos.y, touchPos.x - startPos.x) * kDegrees;
  if (std::abs(a) < kMinAimDegrees) a = kMinAimDegrees;
  if (std::abs(a) > kMaxAimDegrees) a = kMaxAimDegrees;
  if (a < 0) return;  // below the launcher: the direction stays
  shooterDirection = {std::cos(a / kDegrees), std::sin(a / kDegrees), 0};
}

bool PuzzleCtrl::WallHit(Vector3 c, Vector3 n, float bottom, float top, Vector3& hit) const {
  for (float x : {minX, maxX}) {
    const Vector3 p = Coordinate::GetIntersectPoint(c.xy(), n.xy(), {x, bottom}, {x, top});
    // A step that starts on the wall (the point it was just reflected at) does not meet it again.
    if (p != Vector3::zero() && p.xy() != c.xy()) {
      hit = p;
      return true;
    }
  }
  return false;
}

// ----- guide dots -----

void PuzzleCtrl::DirectionMove(BubbleHandler* _shooter) {
  BubbleGrid* board = grid.get();
  if (!_shooter || !board) return;
  const bool isBeam = _shooter->t() == Code(BubbleType::Beam);
  const float sizeY = Coordinate::sizeY;
  const BubbleGrid::WorldFrame frame = board->GetWorldFrame();
  const float boardY = frame.origin.y;
  const engine::GameObject* home = board->gameObject()->parent();
  const float rowsUp = (boardY - (home ? home->transform().position().y : 0)) / sizeY;
  const float topY = boardY + sizeY;  // a row above the top row

  Vector3 step = shooterDirection.normalized() * kDotSpacing;
  Vector3 c = _shooter->transform().position() + kNearer;
  size_t i = 0;
  // The dots share a parent as a rule: its frame is taken once, not once per dot.
  const engine::GameObject* dotParent = nullptr;
  engine::Matrix4x4 toDotParent = engine::Matrix4x4::identity();
  auto place = [&](Vector3 p) {
    if (engine::GameObject* dot = directions[i].get()) {
      if (engine::GameObject* up = dot->parent(); up != dotParent) {
        dotParent = up;
        toDotParent = up ? up->transform().worldToLocalMatrix() : engine::Matrix4x4::identity();
      }
      dot->transform().SetLocalPosition(toDotParent.MultiplyPoint3x4(p));
    }
    c = p;
    ++i;
  };
  while (i < directions.size()) {
    const Vector3 n = c + step;
    const bool top = n.y > topY;
    Vector3 wall;
    const bool hitWall = !top && WallHit(c, n, kDotWallBottom, kDotWallTop, wall);
    if (hitWall) {
      if (isBeam || board->IsCollidingBubble(c, n, frame)) break;
      step.x = -step.x;
      place(wall);
    }
    if (isBeam) {
      // A beam goes through bubbles; only the top ends it (nearer home once the board has scrolled).
      if (n.y > topY) break;
      if (rowsUp > kBeamScrolledRows && n.y > boardY - (rowsUp - kBeamHomeRows) * sizeY) break;
    } else if (top || board->IsCollidingBubble(c, n, frame)) {
      break;  // after a wall hit, c is the wall point and n the step beyond it
    }
    if (!hitWall) place(n);
  }

  if (shooterDirection == prevShooterDirection && IsGuideShowing()) return;
  prevShooterDirection = shooterDirection;
  directionCount = static_cast<int32_t>(i) - 1;  // the last dot placed stays hidden
  SetDestPosition(_shooter);
  ShowGuideArea(parkingStateInfo.destPoint, _shooter);
  GuideAreaActive(true);
  DirectionActive(true, _shooter);
}

// ----- path and landing cell -----

void PuzzleCtrl::SetDestPosition(BubbleHandler* _shooter) {
  reflectCount = 0;
  movePaths.clear();
  bounceSound.clear();
  pathCells_.clear();
  BubbleGrid* board = grid.get();
  if (!_shooter || !board) return;
  if (movePaths.capacity() < kPathReserve) {
    movePaths.reserve(kPathReserve);
    pathCells_.reserve(kPathReserve);
    bounceSound.reserve(kMaxReflections + 1);
  }
  const BubbleGrid::WorldFrame frame = board->GetWorldFrame();
  const float half = Coordinate::sizeY * 0.5f;
  const float topY = frame.origin.y - half;  // half a row below the top row's centre
  Vector3 d = shooterDirection;
  Vector3 c = _shooter->transform().position();
  // Every step climbs (the aim keeps 10 degrees above the horizontal), so the path always ends.
  while (d.y > 0 && c.y < topY) {
    const Vector3 n = c + d * half;
    Vector3 next = n;
    bool stepCollides = false;
    Vector3 wall;
    if (WallHit(c, n, kPathWallBottom, kPathWallTop, wall)) {
      stepCollides = board->IsCollidingBubble(c, n, frame);
      d.x = -d.x;
      reflectCount += 1;
      bounceSound.push_back(static_cast<int32_t>(movePaths.size()));
      next = wall;
    }
    if (stepCollides || board->IsCollidingBubble(c, next, frame) || reflectCount > kMaxReflections) break;
    movePaths.push_back(next);
    Point cell = Coordinate::WorldToPuzzle(frame.worldToLocal.MultiplyPoint3x4(next));
    cell.x = std::clamp(cell.x, 0, Coordinate::RowWidth(cell.y) - 1);
    pathCells_.push_back(cell);
    c = next;
  }

  // Back from the end to the last cell the shot can take; the flight ends in or next to it.
  auto free = [&](Point p) {
    const BubbleHandler* b = board->Get(p);
    return !b || b->t() == Code(BubbleType::GhostDisable);
  };
  bool found = false;
  while (!pathCells_.empty()) {
    if (free(pathCells_.back())) {
      parkingStateInfo.destPoint = pathCells_.back();
      found = true;
      break;
    }
    pathCells_.pop_back();
    movePaths.pop_back();
  }
  if (!found) {
    // Every cell on the way is taken: the free cell nearest to where the path stopped, never the
    // last shot's cell, which may hold a bubble by now.
    const Vector3 local = frame.worldToLocal.MultiplyPoint3x4(c);
    Point cell = Coordinate::WorldToPuzzle(local);
    cell.x = std::clamp(cell.x, 0, Coordinate::RowWidth(cell.y) - 1);
    cell.y = std::max(cell.y, 0);
    if (free(cell) || board->FindFreeCellNear(cell, local, cell)) parkingStateInfo.destPoint = cell;
  }
  parkingStateInfo.destPosition = frame.origin + Coordinate::PuzzleToWorld(parkingStateInfo.destPoint) + d * half;
}

// ----- the guide's look -----

void PuzzleCtrl::DirectionActive(bool isActive, BubbleHandler* _shooter) {
  std::string_view look = "obj_guideline";
  if (_shooter) {
    switch (static_cast<BubbleType>(_shooter->t())) {
      case BubbleType::Beam: look = "obj_guideline_beam"; break;
      case BubbleType::Fire: look = "obj_guideline_bomb"; break;
      case BubbleType::Lightning: look = "obj_guideline_lightning"; break;
      case BubbleType::Rainbow: look = "obj_guideline_rainbow"; break;
      case BubbleType::Normal:
        if (ColorCode::IsSingle(_shooter->c())) look = normalSpriteNames[static_cast<size_t>(_shooter->c())];
        break;
      default: break;
    }
  }
  for (size_t i = 0; i < directions.size(); ++i) {
    engine::GameObject* dot = directions[i].get();
    if (!dot) continue;
    const bool shown = isActive && static_cast<int32_t>(i) < directionCount;
    if (shown)
      if (auto* sprite = dot->GetComponent<engine::SpriteRenderer>(); sprite && sprite->spriteName() != look)
        sprite->SetSprite(look);  // only on a change of look: a drag allocates nothing
    dot->SetActive(shown);
  }
}

void PuzzleCtrl::GuideAreaActive(bool isActive) {
  for (engine::Ref<GuideArea>& marker : guideAreas)
    if (marker) marker->gameObject()->SetActive(isActive);
}

void PuzzleCtrl::ShowGuideArea(Point point, BubbleHandler* _shooter) {
  BubbleGrid* board = grid.get();
  if (!board) return;
  CollectGuideCells(point, _shooter);
  std::erase_if(guideAreas, [](const engine::Ref<GuideArea>& m) { return !m; });  // gone with the pool
  while (guideAreas.size() > guideCells_.size()) {
    Hollyfen::HFPool::Abandon(guideAreas.front()->gameObject());
    guideAreas.erase(guideAreas.begin());
  }
  for (size_t j = 0; j < guideCells_.size(); ++j) {
    if (j == guideAreas.size()) {
      GuideArea* made = Hollyfen::HFPool::GetItem<GuideArea>(kGuideAreaName, board->gameObject());
      if (!made) return;
      guideAreas.emplace_back(made);
    }
    GuideArea& marker = *guideAreas[j];
    const Point cell = guideCells_[j];
    marker.transform().SetLocalPosition(Coordinate::PuzzleToWorld(cell) + kNearer);
    if (board->Get(cell))
      marker.ShowGuideArea();
    else
      marker.ShowGuideAreaEmpty();
    marker.transform().SetLocalScale(Coordinate::sizeX);
  }
}

void PuzzleCtrl::CollectGuideCells(Point point, const BubbleHandler* _shooter) {
  guideCells_.clear();
  if (!_shooter) return;
  GetGuideAreaCells(_shooter->t(), point, guideCells_);
  // Cells beside the walls or above the top are no cells: no marker stands outside the board.
  std::erase_if(guideCells_, [](Point p) { return !IsBoardCell(p); });
}

bool PuzzleCtrl::IsGuideShowing() const {
  return !directions.empty() && directions.front() && directions.front()->activeSelf();
}

void PuzzleCtrl::SetAimDisable() {
  if (!IsGuideShowing()) return;
  DirectionActive(false, nullptr);
  GuideAreaActive(false);
}

// ----- the landing bounce -----

void PuzzleCtrl::BounceBubbles() {
  BubbleGrid* board = grid.get();
  if (!board) return;
  const Vector3 impact = parkingStateInfo.destPosition;
  for (Point p : Coordinate::GetNeighborPoints(parkingStateInfo.destPoint)) {
    BubbleHandler* b = board->Get(p);
    if (!b || b->t() == Code(BubbleType::Spike)) continue;
    const Vector3 away = b->transform().position() - impact;
    const float dist = away.magnitude();
    if (dist == 0) continue;
    Bounce(b->gameObject(), away.normalized() * (Coordinate::sizeX / dist) / kBounceSpread, 0, kBounceShare, dist);
  }
}

void PuzzleCtrl::Bounce(engine::GameObject* go, Vector3 offset, int32_t /*count*/, float offsetFloat, float distance) {
  if (!go) return;
  const engine::TweenId id = BubbleHandler::BounceId(*go);
  engine::TweenManager::CompleteById(id);
  engine::Transform& t = go->transform();
  const Vector3 rest = t.localPosition();
  const Vector3 out{rest.x + offset.x * offsetFloat, rest.y + offset.y * offsetFloat, rest.z};
  engine::Sequence::Create()
      .SetId(id)
      .AppendInterval(distance * kBounceDelayPerUnit)
      .Append(engine::Tween::MoveLocal(t, out, kBounceOut).SetEase(engine::Ease::OutQuad))
      .Append(engine::Tween::MoveLocal(t, rest, kBounceBack))
      .Play();
}

// ----- helpers -----

void PuzzleCtrl::TutorialGuide(Vector3 pos) {
  BubbleHandler* bubble = shooter.get();
  if (!bubble) return;
  const Vector3 origin = viewCamera ? viewCamera->transform().position() : Vector3::zero();
  SetShooterDirection(origin + pos, bubble->transform().position());
  DirectionMove(bubble);
}

BubbleHandler* PuzzleCtrl::GetGridPointSceneObject(Point point) const {
  return grid ? grid->Get(point) : nullptr;
}

std::vector<engine::GameObject*> PuzzleCtrl::GetGridPointsSceneObject(std::span<const Point> points) const {
  std::vector<engine::GameObject*> out;
  for (Point p : points) {
    const BubbleHandler* b = p == Point{-1, -1} ? shooter.get() : GetGridPointSceneObject(p);
    if (b) out.push_back(b->gameObject());
  }
  return out;
}

bool PuzzleCtrl::IsCollidingBubble(Vector3 startPos, Vector3 endPos) const {
  return grid && grid->IsCollidingBubble(startPos, endPos);
}

float PuzzleCtrl::Vector2ToDegree(engine::Vector2 v) { return std::atan2(v.y, v.x) * kDegrees; }
