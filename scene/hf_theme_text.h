#pragma once
// A themed text: its entries also tint the object's text mesh.

#include "engine/render/text_mesh.h"
#include "scene/hf_theme_tinted.h"
#include "scene/theme_item.h"

class HFThemeText : public HFThemeTinted<ThemeItem, engine::TextMesh> {};
