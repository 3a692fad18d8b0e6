/*
 * Applies the theme through the base, then confirms the entry's kind.
 */
#include "scene/hf_theme_color_up_down.h"

bool HFThemeColorUpDown::Change(const std::string& themeName) {
  if (!HFThemeBase::Change(themeName)) return false;
  return dynamic_cast<ThemeItemColorUpDown*>(GetThemeItem(themeName).get()) != nullptr;
}
