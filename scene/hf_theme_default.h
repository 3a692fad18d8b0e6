#pragma once
// A themed object with nothing to tint: its entries show or hide it and move it.

#include "scene/hf_theme_of.h"
#include "scene/theme_item.h"

class HFThemeDefault : public HFThemeOf<ThemeItem> {};
