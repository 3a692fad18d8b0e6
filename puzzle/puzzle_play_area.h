#pragma once
// The play area of a play screen: the objects the level controller works with, laid out for the
// portrait design band (20 units tall, about 13.3 wide, centred on the screen object), and the
// controller itself on the screen object. Along the top the score and the star bar; below them the
// board hanging from its home; along the bottom the launcher with its four queue anchors and the swap
// arrows, and the fire and beam gauges; the guide dots, the touch area of the aim, the fall line below
// the screen, the play curtain, the item bar and its cancel button. The play screens build it, and the
// puzzle's tests build the same area.

#include "engine/game_object.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"

class PuzzleCtrl;

class PuzzlePlayArea {
 public:
  static constexpr engine::Vector3 kBoardHome{0, 7.9f, 0};   // row 0's centre when the board rests
  static constexpr engine::Vector3 kLauncher{0, -7.35f, 0};  // the front slot
  static constexpr engine::Vector3 kNext{-1.9f, -0.45f, 0};  // the other slots, from the front slot
  static constexpr engine::Vector3 kThird{-3.0f, -0.7f, 0};
  static constexpr engine::Vector3 kFourth{-4.0f, -0.85f, 0};
  static constexpr engine::Vector3 kFireGauge{3.7f, -7.55f, 0};
  static constexpr engine::Vector3 kBeamGauge{5.5f, -7.55f, 0};
  static constexpr engine::Vector3 kScoreText{-6.2f, 9.3f, 0};
  static constexpr engine::Vector3 kStarBar{2.6f, 9.3f, 0};
  static constexpr engine::Vector3 kDropLine{0, -11.5f, 0};  // below the screen's bottom edge
  static constexpr int kGuideDots = 40;
  static constexpr const char* kTouchAreaTag = "_PlayTouchArea";
  static constexpr const char* kSwapArrowSprite = "play_swap_arrow";

  // Builds the area under `screen`, adds the controller to `screen` and wires its fields; the camera
  // is the screen's own. The star bar and the gauges come from their templates when registered.
  static PuzzleCtrl* Build(engine::GameObject& screen, engine::Camera* viewCamera);

  // The drawings of the area that no other part of the puzzle draws.
  static void RegisterSprites();
};
