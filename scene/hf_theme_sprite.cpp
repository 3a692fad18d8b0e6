#include "scene/hf_theme_sprite.h"

#include "engine/game_object.h"

void HFThemeSprite::Awake() {
  HFThemeBase::Awake();
  sprite_ = GetComponent<engine::SpriteRenderer>();
}

engine::Color HFThemeSprite::GetColor() const { return sprite_ ? sprite_->color() : engine::Color{0, 0, 0, 0}; }

void HFThemeSprite::SetColor(engine::Color c) {
  if (engine::SpriteRenderer* s = sprite_.get()) s->SetColor(c);
}

bool HFThemeSprite::Change(const std::string& themeName) {
  if (!HFThemeBase::Change(themeName)) return false;
  auto* entry = dynamic_cast<ThemeItemSprite*>(GetThemeItem(themeName).get());
  if (!entry) return false;
  if (dontChangeSprite) return true;
  if (engine::SpriteRenderer* s = sprite_.get()) {
    std::string name = entry->spriteName.empty() ? s->spriteName() : entry->spriteName;
    s->SetSprite(entry->collection, name);
  }
  return true;
}
