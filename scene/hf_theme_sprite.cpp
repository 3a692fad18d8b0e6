/*
 * Changes the sprite only after the base has applied an entry that leaves the object shown.
 */
#include "scene/hf_theme_sprite.h"

bool HFThemeSprite::Change(const std::string& themeName) {
  if (!HFThemeBase::Change(themeName)) return false;
  auto* entry = dynamic_cast<ThemeItemSprite*>(GetThemeItem(themeName).get());
  if (!entry) return false;
  if (dontChangeSprite) return true;
  if (engine::SpriteRenderer* s = target()) {
    // An entry without a name changes the collection alone: ui_day/btn_day becomes
    // ui_night/btn_day.
    std::string name = entry->spriteName.empty() ? s->spriteName() : entry->spriteName;
    s->SetSprite(entry->collection, name);
  }
  return true;
}
