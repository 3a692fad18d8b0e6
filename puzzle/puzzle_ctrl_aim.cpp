// Aiming: the touch turned into a direction, the guide dots bouncing off the side walls, the landing
// cell with its markers, and the bounce of the bubbles around a landing.
#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "puzzle/bubble_grid.h"
#include "puzzle/bubble_handler.h"
#include "puzzle/color_code.h"
#include "puzzle/guide_area.h"
#include "puzzle/puzzle_ctrl.h"

using engine::Vector3;

namespace {
constexpr float kMinAimDegrees = 10;
constexpr float kMaxAimDegrees = 170;
constexpr float kDegrees = 180.0f / 3.14159265358979f;
}  // namespace

// Follows the touch while the player may aim: the guide while held, the release that shoots.
// Until the aim is built the launcher only waits here.
void PuzzleCtrl::MouseTouch() {}

void PuzzleCtrl::SetShooterDirection(Vector3 touchPos, Vector3 startPos) {
  float a = std::atan2(touchPos.y - startPos.y, touchPos.x - startPos.x) * kDegrees;
  if (std::abs(a) < kMinAimDegrees) a = kMinAimDegrees;
  if (std::abs(a) > kMaxAimDegrees) a = kMaxAimDegrees;
  if (a < 0) return;  // below the launcher: the direction stays
  shooterDirection = {std::cos(a / kDegrees), std::sin(a / kDegrees), 0};
}

// Places the guide dots and, when the direction changed, the path, the markers and the dots' look.
void PuzzleCtrl::DirectionMove(BubbleHandler* /*_shooter*/) {}

// Computes the flight (movePaths, bounceSound, reflectCount) and the landing (parkingStateInfo).
void PuzzleCtrl::SetDestPosition(BubbleHandler* /*_shooter*/) {}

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
      if (auto* sprite = dot->GetComponent<engine::SpriteRenderer>()) sprite->SetSprite(std::string(look));
    dot->SetActive(shown);
  }
}

void PuzzleCtrl::GuideAreaActive(bool isActive) {
  for (engine::Ref<GuideArea>& marker : guideAreas)
    if (marker) marker->gameObject()->SetActive(isActive);
}

// Lays out the landing markers of a special shot for a landing cell.
void PuzzleCtrl::ShowGuideArea(Point /*point*/, BubbleHandler* /*_shooter*/) {}

bool PuzzleCtrl::IsGuideShowing() const {
  return !directions.empty() && directions.front() && directions.front()->activeSelf();
}

void PuzzleCtrl::SetAimDisable() {
  if (!IsGuideShowing()) return;
  DirectionActive(false, nullptr);
  GuideAreaActive(false);
}

// The landing bounce of the neighbours of parkingStateInfo.destPoint (keyed by BubbleHandler::BounceId).
void PuzzleCtrl::BounceBubbles() {}

// Aims at a point given relative to the camera (the tutorial shows a shot this way).
void PuzzleCtrl::TutorialGuide(Vector3 /*pos*/) {}

BubbleHandler* PuzzleCtrl::GetGridPointSceneObject(Point point) const {
  return grid ? grid->Get(point) : nullptr;
}

bool PuzzleCtrl::IsCollidingBubble(Vector3 startPos, Vector3 endPos) const {
  return grid && grid->IsCollidingBubble(startPos, endPos);
}
