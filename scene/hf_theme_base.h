#pragma once
// Base of every themed object: one entry per theme says whether the object is shown, its tint and
// its shift from its own place. It registers with the theme settings when enabled, so an object that
// comes up later takes the current theme at once, and stays registered until destroyed.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "scene/theme_item.h"

class HFThemeBase : public engine::Component {
 public:
  // Authored: whether theme offsets move the object.
  bool useOffset = false;

  // The component's entries; an empty slot stands for an entry of another kind.
  virtual std::vector<std::shared_ptr<ThemeItem>> ThemeItems() const = 0;
  virtual void SetThemeItems(const std::vector<std::shared_ptr<ThemeItem>>& entries) = 0;
  // The tint of what the component draws; the base has nothing to tint.
  virtual engine::Color GetColor() const { return {0, 0, 0, 0}; }
  virtual void SetColor(engine::Color) {}
  void Awake() override;
  // Applies a theme; false when the object keeps its look (no entry) or is hidden by it.
  virtual bool Change(const std::string& themeName);
  // Applies the last theme again.
  virtual void ResetTheme();

  void OnEnable() override;
  void OnDestroy() override;

  // The first entry for the theme, or none.
  std::shared_ptr<ThemeItem> GetThemeItem(std::string_view themeName) const;
  // The theme last applied; empty before any.
  const std::string& ThemeName() const;
  bool hasThemeName() const { return themeName_.has_value(); }
  engine::Vector3 orgPos() const { return orgPos_; }

 private:
  std::optional<std::string> themeName_;
  engine::Vector3 orgPos_{};
};
