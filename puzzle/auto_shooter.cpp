/*
 * Each update tries one shot: Ready gates it, Shoot picks a vacant cell and has Aim run the
 * controller's guide, and switching the shooter state to Move releases the bubble. Whether
 * movePaths is empty after aiming decides where the shot lands and whether it counts as a flight.
 */
#include "puzzle/auto_shooter.h"

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/random.h"
#include "engine/transform.h"
#include "platform/debugger.h"
#include "puzzle/bubble_grid.h"
#include "puzzle/bubble_handler.h"
#include "puzzle/coordinate.h"
#include "puzzle/idle_pump.h"
#include "puzzle/puzzle_ctrl.h"

void AutoShooter::Update() {
  PuzzleCtrl* pc = Coordinate::PC();
  bool flew = false;
  // A refused shot and a top-up both answer none, so neither is counted.
  if (!pc || !Shoot(*pc, true, &flew)) return;
  ++shots_;
  if (flew) ++flights_;
}

void AutoShooter::OnDestroy() {
  engine::Log::Info("Autoplay: " + std::to_string(shots_) + " shots, " + std::to_string(flights_) +
                    (flights_ == shots_ ? " all" : "") + " with the controller's flight" +
                    (flights_ == 0 ? " (none computed: each shot landed where it was aimed)" : ""));
}

bool AutoShooter::Ready(const PuzzleCtrl& pc) {
  return pc.State() == GAMESTATE::PLAY && pc.CanShoot() && !pc.IsStart && pc.shooter && pc.grid &&
         pc.shooterState == ShooterState::Stay && pc.ballChangeState == BallChangeState::None &&
         pc.Pump() == pc.idlePump.get() && !(pc.playCurtain && pc.playCurtain->activeSelf());
}

std::optional<Point> AutoShooter::Shoot(PuzzleCtrl& pc, bool topUp, bool* flew) {
  if (!Ready(pc)) return std::nullopt;
  BubbleGrid& board = *pc.grid;
  const std::vector<Point> free = board.GetVacantPoints();
  // Also keeps the random range below from being empty.
  if (free.empty()) return std::nullopt;
  if (topUp && pc.remainCount <= 1) {  // the launcher refills for them: the shot comes when it is still again
    if (pc.AddMove(kTopUpMoves)) Hollyfen::Debugger::Log("AutoShooter : moves topped up by " + std::to_string(kTopUpMoves));
    return std::nullopt;
  }
  const Point cell = free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
  // The cell's position is local to the board, so the board's transform takes it to world space
  // before aiming.
  Aim(pc, board.transform().TransformPoint(Coordinate::PuzzleToWorld(cell)));
  // No flight computed: land where aimed.
  if (pc.movePaths.empty()) pc.parkingStateInfo.destPoint = cell;
  if (flew) *flew = !pc.movePaths.empty();
  // Ready requires Stay, so from here further calls answer none until the launcher is still again.
  pc.shooterState = ShooterState::Move;
  return pc.parkingStateInfo.destPoint;
}

Point AutoShooter::Aim(PuzzleCtrl& pc, engine::Vector3 target) {
  BubbleHandler* bubble = pc.itemShooter ? pc.itemShooter.get() : pc.shooter.get();
  if (!bubble) return pc.parkingStateInfo.destPoint;
  pc.SetShooterDirection(target, bubble->transform().position());
  // Cleared before the landing is computed, so a path found afterwards belongs to this aim and not
  // to an earlier one.
  pc.movePaths.clear();
  pc.SetDestPosition(bubble);
  return pc.parkingStateInfo.destPoint;
}
