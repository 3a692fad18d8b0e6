#pragma once
// A themed sprite: its entries also tint the sprite and pick the sprite it shows (from a collection,
// by name; an empty name keeps the sprite shown now), unless told not to change the sprite.

#include "engine/render/sprite_renderer.h"
#include "scene/hf_theme_tinted.h"
#include "scene/theme_item_sprite.h"

class HFThemeSprite : public HFThemeTinted<ThemeItemSprite, engine::SpriteRenderer> {
 public:
  // Authored: only tint and place the sprite.
  bool dontChangeSprite = false;

  bool Change(const std::string& themeName) override;
};
