#pragma once
// A pressable element's look in one theme: also its colour while held down.

#include "scene/theme_item.h"

struct ThemeItemColorUpDown : ThemeItem {
  engine::Color downColor = engine::Color::white();
};
