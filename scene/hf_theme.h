#pragma once
// The theme settings of the run: the known themes, the name of the current one, and the themed
// components that have come up, each told when the theme changes. Loaded from the settings asset
// "HFThemeSettings" on first use; without one it is empty (no themes, no current theme).

#include <string>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "scene/theme_info.h"

class HFThemeBase;

class HFTheme {
 public:
  static constexpr std::string_view resourceName = "HFThemeSettings";
  static constexpr std::string_view assetPath = "Resources";
  static constexpr std::string_view assetExtension = ".asset";

  // Authored.
  std::string currentThemeName;
  std::vector<ThemeInfo> themeInfos;

  static HFTheme& Instance();
  // The settings when they have been loaded, else none (nothing is loaded).
  static HFTheme* Loaded();

  const std::string& ThemeName() const { return currentThemeName; }
  // A new name is stored and sent to every registered component; the current name does nothing.
  void SetThemeName(const std::string& name);
  // Tells every registered component, in registration order, registered or not active.
  void Change(const std::string& themeName);
  // Adds the component once and applies the current theme to it, when there is one.
  void Register(HFThemeBase* component);
  void Unregister(HFThemeBase* component);
  bool ContainsTheme(std::string_view themeName) const;
  // The version of `currentCollection` in the theme `themeName`: the collection at the same position.
  std::string GetCollection(std::string_view themeName, const std::string& currentCollection) const;
  // When the settings are loaded: the first theme becomes current when none is.
  void OnEnable();

  const std::vector<engine::Ref<HFThemeBase>>& themeItems() const { return themeItems_; }

  static void ResetForTests();

 private:
  std::vector<engine::Ref<HFThemeBase>> themeItems_;
};
