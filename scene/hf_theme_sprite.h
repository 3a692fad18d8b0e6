#pragma once
// A themed sprite: its entries also tint the sprite and pick the sprite it shows (from a collection,
// by name; an empty name keeps the sprite shown now), unless told not to change the sprite.

#include "engine/ref.h"
#include "engine/render/sprite_renderer.h"
#include "scene/hf_theme_of.h"
#include "scene/theme_item_sprite.h"

class HFThemeSprite : public HFThemeOf<ThemeItemSprite> {
 public:
  // Authored: only tint and place the sprite.
  bool dontChangeSprite = false;

  void Awake() override;
  engine::Color GetColor() const override;
  void SetColor(engine::Color c) override;
  bool Change(const std::string& themeName) override;

 private:
  engine::Ref<engine::SpriteRenderer> sprite_;
};
