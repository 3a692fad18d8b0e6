/*
 * Applies a theme's entry to its object in a fixed order: active state, then tint, then place.
 * Enabling registers the component, which can call Change at once, so Awake must have stored
 * orgPos_ by then.
 */
#include "scene/hf_theme_base.h"

#include "engine/game_object.h"
#include "platform/debugger.h"
#include "scene/hf_theme.h"

void HFThemeBase::Awake() { orgPos_ = transform().localPosition(); }

void HFThemeBase::OnEnable() { HFTheme::Instance().Register(this); }

void HFThemeBase::OnDestroy() {
  // Loaded() keeps a teardown from loading the settings just to unregister.
  if (HFTheme* theme = HFTheme::Loaded()) theme->Unregister(this);
}

std::shared_ptr<ThemeItem> HFThemeBase::GetThemeItem(std::string_view themeName) const {
  for (const std::shared_ptr<ThemeItem>& entry : ThemeItems())
    if (entry && entry->themeName == themeName) return entry;
  return nullptr;
}

const std::string& HFThemeBase::ThemeName() const {
  static const std::string none;
  return themeName_ ? *themeName_ : none;
}

bool HFThemeBase::Change(const std::string& themeName) {
  // Kept even when no entry matches, so ResetTheme can try it again.
  themeName_ = themeName;
  std::shared_ptr<ThemeItem> entry = GetThemeItem(themeName);
  if (!entry) return false;
  gameObject()->SetActive(entry->enabled);
  if (!gameObject()->activeSelf()) return false;
  SetColor(entry->color);
  // Counted from orgPos_, so offsets of successive themes do not add up.
  if (useOffset) transform().SetLocalPosition({orgPos_.x + entry->offset.x, orgPos_.y + entry->offset.y, orgPos_.z});
  return true;
}

void HFThemeBase::ResetTheme() {
  if (themeName_)
    Change(*themeName_);
  else
    Hollyfen::Debugger::Log("ThemeName is null.");
}
