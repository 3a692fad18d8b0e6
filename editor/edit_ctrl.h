#pragma once
// The level editor's board painter: an 11 x 100 hexagonal board fitted to its camera's width, a
// backdrop of empty cells, the bubbles of a level, and every frame the palette's bubble painted under
// the primary pointer button (erased under the secondary one or the Delete key) while the arrow keys
// move and scale the board. Views and backdrop tiles are pooled and always given back to the pool.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "data/bubble.h"
#include "data/level.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math/vector3.h"
#include "engine/ref.h"
#include "engine/render/camera.h"
#include "platform/point.h"
#include "puzzle/bubble_handler.h"
#include "puzzle/coordinate.h"

class EditCtrl : public engine::Component {
 public:
  static constexpr int32_t kRows = Data::Level::kMaxRows;  // 100
  static constexpr const char* kBubbleTemplate = BubbleHandler::kTemplateName;
  static constexpr const char* kTileTemplate = "DefaultBoard";
  static constexpr float kMinScale = 0.5f;
  static constexpr float kMaxScale = 1.0f;
  static constexpr float kScaleStep = 0.1f;

  // Authored.
  engine::Ref<engine::Camera> viewCamera;
  engine::Ref<engine::GameObject> board;

  // [column][row]; an empty cell holds none.
  using Grid = std::array<std::array<engine::Ref<BubbleHandler>, kRows>, Coordinate::width>;
  std::unique_ptr<Grid> grid;
  Data::Bubble currentBubble;  // only c and t are used
  Data::Level* currentLevel = nullptr;
  std::vector<engine::Ref<engine::GameObject>> defaultBoards;
  // When it answers true the keys are left alone this frame (a text field of the screen has them).
  std::function<bool()> keyboardTaken;

  void Init();
  // Places the level's bubbles (as copies of its records) on the board without emptying it first; a
  // bubble off the board is skipped with an error.
  void LevelLoad(Data::Level* level);
  // Row by row from the top, left to right.
  std::vector<Data::Bubble> GetBubbles() const;
  void Delete();

  // The painting rules at a cell; cells off the board are ignored.
  void PaintAt(Point cell);
  void EraseAt(Point cell);
  // The cell under a screen position (pixels), through the camera into the board.
  Point CellAtScreen(engine::Vector3 screen) const;
  static bool OnBoard(Point cell);
  BubbleHandler* At(Point cell) const;

  void Update() override;

 private:
  BubbleHandler* Place(Point cell, std::shared_ptr<Data::Bubble> record);
  void GiveBack(Point cell);
  void LayBackdrop();
  bool WolfFits(Point cell) const;
};
