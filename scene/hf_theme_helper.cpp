/*
 * Each call goes through HFTheme::Instance(), so the first one loads the settings or makes empty
 * ones.
 */
#include "scene/hf_theme_helper.h"

#include "scene/hf_theme.h"

const std::string& HFThemeHelper::ThemeName() { return HFTheme::Instance().ThemeName(); }
void HFThemeHelper::SetThemeName(const std::string& name) { HFTheme::Instance().SetThemeName(name); }
bool HFThemeHelper::ContainsTheme(std::string_view themeName) { return HFTheme::Instance().ContainsTheme(themeName); }
