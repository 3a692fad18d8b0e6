#pragma once
// A sprite's look in one theme: also the sprite to show; an empty name keeps the name shown at the time.

#include <string>

#include "scene/theme_item.h"

struct ThemeItemSprite : ThemeItem {
  std::string collection;
  std::string spriteName;
};
