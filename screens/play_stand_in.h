#pragma once
// The handler of the stand-in level-play screen until the real one is built: it fits the board to the
// display, loads the current level into the screen's level controller, starts play when the board has
// slid in, keeps a line with the level and its moves, shows the tutorial steps the table has for the
// level (holding the launcher while one is open) and opens the pause panel from its button and the back
// key. Leaving the screen gives the board and the queue back to the pool.

#include <any>
#include <array>
#include <string>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/text_mesh.h"
#include "engine/routine.h"
#include "puzzle/i_play_scene_tutorial.h"
#include "puzzle/puzzle_ctrl.h"
#include "scene/handler_roles.h"
#include "screens/tutorial_info.h"

class PlayStandIn : public engine::Component, public IGameScene, public IPlaySceneTutorial {
 public:
  engine::Ref<PuzzleCtrl> puzzle;
  engine::Ref<engine::TextMesh> info;  // the level and the moves left
  engine::Ref<engine::GameObject> leftLine;  // the board's left wall, placed when the board is fitted

  PlayStandIn();

  // Fits the board, then loads the level: the controller is listened to before it loads, so a short
  // slide that is ready at once still starts play.
  void DoDataExchange() override;
  // Moves a ready popup added ("addMoveCount").
  void OnEnterScene(const std::any& param) override;
  void OnLeaveScene() override;
  void ShowTutorial(int step) override;
  // Only while the launcher is ready in play; the back key also hides the aim first.
  void OnClickPause();
  void OnEscape();

  // Part of the screen above the banner, in world units (w, h): the cell width fits 11 columns across
  // and 16 rows into h - 4, whichever is smaller. Nothing changes for a screen of no size.
  static void FitBoard(engine::Vector2 screen);
  // A string-table text written over lines, on one line.
  static std::string OneLine(std::string text);

 private:
  void Listen();
  void StopListening();
  void ShowMoves(int32_t moves);
  void StartPlay();
  void ShowPausePopup();
  engine::Routine CoFirstTutorial();
  engine::Routine CoShowTutorial(int step, ShooterState before);
  engine::GameObject* TutorialTarget(const TutorialInfo::Tutorial& tutorial) const;

  // Steps 1 to 4 show at most once per level start.
  std::array<bool, 5> isShowTutorialStep_{};

  int readyToken_ = 0;
  int movesToken_ = 0;
  int failToken_ = 0;
  int clearToken_ = 0;
};
