#pragma once
// The static front for switching themes at run time; forwards to the theme settings.

#include <string>
#include <string_view>

class HFThemeHelper {
 public:
  static const std::string& ThemeName();
  static void SetThemeName(const std::string& name);
  static bool ContainsTheme(std::string_view themeName);
};
