#include "editor/editor_templates.h"

#include "engine/application.h"
#include "engine/math/color.h"
#include "engine/render/sprite_catalogue.h"
#include "engine/render/sprite_drawing.h"
#include "scene/play_engine_scene.h"

void RegisterEditorTemplates() {
  RegisterEditorSprites();
  RegisterDefaultBoardTemplate();
  RegisterEditSceneTemplate();
  if (engine::Application::isEditor()) PlayEngineScene::AddMember(PlayEngineScene::Role::Screen, "EditScene");
}

void RegisterEditorSprites() {
  // An empty cell of the board: a faint ring one cell wide, so the rows and their shift can be seen.
  engine::SpriteDrawing cell;
  cell.name = "editor_cell";
  cell.shape = engine::SpriteShape::Ring;
  cell.fill = {0.55f, 0.62f, 0.8f, 0.35f};
  cell.accent = {0.55f, 0.62f, 0.8f, 0.35f};
  cell.size = {48, 48};
  cell.outline = 2;
  engine::SpriteCatalogue::Register(cell);
}
