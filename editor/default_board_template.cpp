// "DefaultBoard": the pooled backdrop cell of the editor's board, one cell wide at scale 1.
#include "editor/editor_templates.h"
#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources.h"
#include "platform/hf_recycler.h"

void RegisterDefaultBoardTemplate() {
  engine::Resources::RegisterTemplate("DefaultBoard", [](engine::GameObject& root) {
    root.AddComponent<Hollyfen::HFRecycler>();
    root.AddComponent<engine::SpriteRenderer>("editor_cell");
  });
}
