#pragma once
// One theme's look for one themed component: shown or hidden, its tint, and its shift from the
// object's own place (used only when the component's useOffset is on).

#include <string>

#include "engine/math/color.h"
#include "engine/math/vector2.h"

struct ThemeItem {
  virtual ~ThemeItem() = default;

  std::string themeName;
  bool enabled = true;
  engine::Color color = engine::Color::white();
  engine::Vector2 offset{};
};
