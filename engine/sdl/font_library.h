#pragma once
// The fonts text is drawn in: every font name the game uses ("SystemFont" and the rest) maps to
// DejaVu Sans (names with "Bold" to its bold face), opened at each pixel size asked for and kept
// for reuse. Without a font file, text draws nothing and one warning says why.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/sdl/sprite_rasteriser.h"

namespace engine::sdl {

class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The font for a name at a size in pixels per em (clamped to 1..512); none when no font file loads.
  TTF_Font* Get(std::string_view fontName, int pixelSize);
  bool available();

  // Paints a short label centred in a canvas of `width` x `height` pixels over the pixels of `crop`
  // (row 0 at the top), as sprite glyphs are.
  void PaintGlyph(std::string_view glyph, Color colour, int width, int height, const PixelRect& crop, Color32* out);

  // Where the regular face is looked for, first match wins: $GW_FONT_FILE, then the DejaVu paths.
  static std::vector<std::string> Candidates(bool bold);

 private:
  struct Face {
    std::vector<uint8_t> bytes;
    bool tried = false;
  };
  struct Open {
    bool bold;
    int size;
    TTF_Font* font;
  };
  Face& FaceFor(bool bold);

  Face regular_, bold_;
  std::list<Open> open_;  // most recently used first
  bool ttfStarted_ = false;
  bool warned_ = false;
};

}  // namespace engine::sdl
