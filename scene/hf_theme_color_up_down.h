#pragma once
// A themed pressable element with a colour for its held-down state; nothing here tints it, the
// entries only show, hide and move it.

#include "scene/hf_theme_of.h"
#include "scene/theme_item_color_up_down.h"

class HFThemeColorUpDown : public HFThemeOf<ThemeItemColorUpDown> {
 public:
  bool Change(const std::string& themeName) override;
};
