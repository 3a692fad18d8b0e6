#pragma once
// Small writes through the weak handles a handler keeps to its views; a view that is gone is skipped.

#include <string>
#include <string_view>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"

namespace view_refs {

inline void Show(const engine::Ref<engine::GameObject>& view, bool on) {
  if (engine::GameObject* go = view.get()) go->SetActive(on);
}

inline void Write(const engine::Ref<engine::TextMesh>& label, const std::string& text) {
  if (engine::TextMesh* mesh = label.get()) mesh->SetText(text);
}

inline void SetSprite(const engine::Ref<engine::GameObject>& view, std::string_view sprite) {
  engine::GameObject* go = view.get();
  if (auto* renderer = go ? go->GetComponent<engine::SpriteRenderer>() : nullptr) renderer->SetSprite(sprite);
}

}  // namespace view_refs
