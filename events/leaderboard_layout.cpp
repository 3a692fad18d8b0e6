/*
 * Builds the leaderboard's canvas elements out of engine objects and components. Rect creates a
 * placed object; Label and MakeButton start from it and add their own components, while AddImage
 * draws on an object the caller already has. OnClick then ties a button to its action.
 */
#include "events/leaderboard_layout.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/render/sprite_catalogue.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "platform/hf_sound_helper.h"

namespace LeaderboardLayout {

engine::GameObject* Rect(std::string name, engine::GameObject* parent, engine::Vector2 pos, engine::Vector2 size) {
  engine::GameObject* go = engine::GameObject::Create(std::move(name), parent);
  auto* rt = go->AddComponent<engine::RectTransform>();
  rt->SetAnchoredPosition(pos);
  rt->SetSizeDelta(size);
  return go;
}

engine::GameObject* Fill(std::string name, engine::GameObject* parent) {
  engine::GameObject* go = engine::GameObject::Create(std::move(name), parent);
  go->AddComponent<engine::RectTransform>()->StretchToParent();
  return go;
}

engine::Image* AddImage(engine::GameObject* go, std::string_view sprite, engine::Color color) {
  auto* image = go->AddComponent<engine::Image>(sprite);
  image->SetColor(color);
  // Only the left border decides. A sprite the catalogue lacks, or one without a left border,
  // keeps the type the Image started with.
  if (const engine::SpriteDrawing* d = engine::SpriteCatalogue::Find(sprite); d && d->borderLeft > 0)
    image->SetType(engine::Image::Type::Sliced);
  return image;
}

engine::Text* Label(std::string name, engine::GameObject* parent, engine::Vector2 pos, engine::Vector2 size,
                    const std::string& text, int fontSize, engine::Color color, engine::TextAnchor align) {
  auto* label = Rect(std::move(name), parent, pos, size)->AddComponent<engine::Text>(text);
  label->SetFontSize(fontSize);
  label->SetColor(color);
  label->SetAlignment(align);
  label->SetResizeTextForBestFit(true);
  // Best fit shrinks long text to half of fontSize but not below 10: 26 may go down to 13, 18 only
  // to 10. Pass a fontSize of at least 10, or the minimum exceeds the maximum.
  label->SetResizeTextMinSize(std::max(10, fontSize / 2));
  label->SetResizeTextMaxSize(fontSize);
  label->SetRaycastTarget(false);
  return label;
}

engine::Button* MakeButton(std::string name, engine::GameObject* parent, engine::Vector2 pos, engine::Vector2 size,
                           std::string_view sprite, const std::string& text, int fontSize, engine::Color textColor) {
  engine::GameObject* go = Rect(std::move(name), parent, pos, size);
  AddImage(go, sprite);
  auto* button = go->AddComponent<engine::Button>();
  // The label is a child as large as the button, so long text shrinks to the button's size.
  if (!text.empty()) Label("Label", go, {0, 0}, size, text, fontSize, textColor);
  return button;
}

// A null button is ignored. The sound comes before the action and plays even when `act` is empty.
void OnClick(engine::Button* button, std::function<void()> act) {
  if (!button) return;
  button->onClick().AddListener([act = std::move(act)] {
    Hollyfen::HFSoundHelper::Play("common_button");
    if (act) act();
  });
}

}  // namespace LeaderboardLayout
