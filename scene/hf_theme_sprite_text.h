#pragma once
// A themed sprite-toolkit text. The toolkit's text is the engine's text mesh here, so it tints the
// same way as a themed text.

#include "scene/hf_theme_text.h"

class HFThemeSpriteText : public HFThemeText {};
