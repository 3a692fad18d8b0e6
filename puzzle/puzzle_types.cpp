/*
 * Publishes the level in play as named, readable properties of PuzzleCtrl. The plain values come
 * from the controller or its shooter, while the two cell lists are built as JSON text from the
 * grid. Both lists use the same step from cell to screen point, and both stay "[]" until the
 * controller has a grid and a camera.
 */
#include "puzzle/puzzle_types.h"

#include <string>

#include "engine/render/screen.h"
#include "engine/type_registry.h"
#include "puzzle/auto_shooter.h"
#include "puzzle/bubble_grid.h"
#include "puzzle/bubble_handler.h"
#include "puzzle/coordinate.h"
#include "puzzle/puzzle_ctrl.h"

namespace {

// The cell's centre on the screen as a driver addresses it: pixels, origin at the top left, y down.
void AppendScreenPoint(const PuzzleCtrl& pc, Point cell, std::string& out) {
  const engine::Vector3 world = pc.grid->transform().TransformPoint(Coordinate::PuzzleToWorld(cell));
  const engine::Vector3 screen = pc.viewCamera->WorldToScreenPoint(world);
  // The camera's y grows upwards from the bottom edge, so it is taken from the height: on a screen
  // 1280 high, 1000 becomes 280. The casts cut off the fraction.
  out += ",\"sx\":" + std::to_string(static_cast<int>(screen.x)) +
         ",\"sy\":" + std::to_string(static_cast<int>(static_cast<float>(engine::Screen::height()) - screen.y));
}

// The grid's transform and the camera are both dereferenced for each point, so the lists check
// this first.
bool CanLocate(const PuzzleCtrl& pc) { return pc.grid && pc.viewCamera; }

// [{"x":..,"y":..,"c":..,"t":..,"sx":..,"sy":..}, …] in the board's scan order.
std::string BoardBubbles(const PuzzleCtrl& pc) {
  std::string out = "[";
  if (CanLocate(pc))
    for (const BubbleHandler* b : pc.grid->GetRemainBubbles()) {
      // Only the opening bracket makes the size 1, so the first entry gets no comma before it.
      if (out.size() > 1) out += ',';
      out += "{\"x\":" + std::to_string(b->x()) + ",\"y\":" + std::to_string(b->y()) + ",\"c\":" + std::to_string(b->c()) +
             ",\"t\":" + std::to_string(b->t());
      AppendScreenPoint(pc, {b->x(), b->y()}, out);
      out += '}';
    }
  return out + "]";
}

// [{"x":..,"y":..,"sx":..,"sy":..}, …]: the empty cells next to the board, where a shot can land.
std::string VacantCells(const PuzzleCtrl& pc) {
  std::string out = "[";
  if (CanLocate(pc))
    for (const Point p : pc.grid->GetVacantPoints()) {
      if (out.size() > 1) out += ',';
      out += "{\"x\":" + std::to_string(p.x) + ",\"y\":" + std::to_string(p.y);
      AppendScreenPoint(pc, p, out);
      out += '}';
    }
  return out + "]";
}

}  // namespace

void RegisterPuzzleTypes() {
  using R = engine::TypeRegistry;
  // A colour or type of -1 means that the controller has no shooter at the moment.
  R::Define<PuzzleCtrl>("PuzzleCtrl")
      .Base<engine::Component>()
      .Property("gameState", &PuzzleCtrl::State)
      .Property("remainCount", &PuzzleCtrl::RemainCount)
      .Property("readyToShoot", [](const PuzzleCtrl& pc) { return AutoShooter::Ready(pc); })
      .Property("shooterColor", [](const PuzzleCtrl& pc) { return pc.shooter ? pc.shooter->c() : -1; })
      .Property("shooterType", [](const PuzzleCtrl& pc) { return pc.shooter ? pc.shooter->t() : -1; })
      .Property("itemType", &PuzzleCtrl::CurrentItemType)
      .Property("boardBubbles", BoardBubbles)
      .Property("vacantCells", VacantCells);
}
