/*
 * Finds, opens and caches fonts, and paints single glyphs with them. A face's file is read into
 * memory once, on first need, and each bold/size pair is opened from those bytes and kept in a
 * list ordered by last use. SDL_ttf goes on reading from the bytes while a font is open, so a
 * face's buffer must stay unchanged as long as any of its fonts lives.
 */
#include "engine/sdl/font_library.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/log.h"

namespace engine::sdl {
namespace {

// Sizes kept open at once; a scale tween asks for a new size every frame.
constexpr size_t kMaxOpen = 24;

bool NameIsBold(std::string_view name) { return name.find("Bold") != std::string_view::npos || name.find("bold") != std::string_view::npos; }

}  // namespace

FontLibrary::FontLibrary() {
  // TTF_Init counts its callers, so several libraries can live side by side.
  if (TTF_Init() == 0) ttfStarted_ = true;
  else Log::Warning(std::string("Text cannot be drawn: SDL_ttf did not start (") + TTF_GetError() + ")");
}

// Fonts are closed before TTF_Quit, and the face bytes they read from are freed only after this
// body.
FontLibrary::~FontLibrary() {
  for (Open& o : open_) TTF_CloseFont(o.font);
  open_.clear();
  if (ttfStarted_) TTF_Quit();
}

std::vector<std::string> FontLibrary::Candidates(bool bold) {
  std::vector<std::string> out;
  // The environment variable replaces the regular face only. If its file cannot be read, FaceFor
  // moves on to the next path.
  if (const char* env = std::getenv("GW_FONT_FILE"); env && *env && !bold) out.emplace_back(env);
  const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
  for (const char* dir : {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/TTF/", "/usr/share/fonts/dejavu/",
                          "/usr/local/share/fonts/"})
    out.push_back(std::string(dir) + file);
  return out;
}

FontLibrary::Face& FontLibrary::FaceFor(bool bold) {
  Face& face = bold ? bold_ : regular_;
  if (face.tried) return face;
  // Set before the search, so a face that was not found is not looked for on disk again at every
  // call.
  face.tried = true;
  for (const std::string& path : Candidates(bold)) {
    std::ifstream in(path, std::ios::binary);
    if (!in) continue;
    face.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!face.bytes.empty()) return face;
  }
  return face;
}

// The regular face alone decides, because bold text falls back to it.
bool FontLibrary::available() { return ttfStarted_ && !FaceFor(false).bytes.empty(); }

// The library owns the returned font and may close it once enough other sizes have been opened, so
// callers should ask again rather than keep the pointer.
TTF_Font* FontLibrary::Get(std::string_view fontName, int pixelSize) {
  if (!ttfStarted_) return nullptr;
  pixelSize = std::clamp(pixelSize, 1, 512);
  bool bold = NameIsBold(fontName);
  for (auto it = open_.begin(); it != open_.end(); ++it)
    if (it->bold == bold && it->size == pixelSize) {
      // Splicing relinks the node without copying it, so `it` stays valid for the return.
      if (it != open_.begin()) open_.splice(open_.begin(), open_, it);
      return it->font;
    }
  Face* face = &FaceFor(bold);
  if (face->bytes.empty() && bold) {
    face = &FaceFor(false);  // no bold face: the regular one
  }
  if (face->bytes.empty()) {
    if (!warned_) {
      warned_ = true;
      Log::Warning("Text cannot be drawn: no DejaVu Sans font found (install fonts-dejavu-core or set GW_FONT_FILE)");
    }
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(face->bytes.data(), static_cast<int>(face->bytes.size()));
  // The 1 makes SDL_ttf free `rw`, also when opening fails.
  TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
  if (!font) {
    if (!warned_) {
      warned_ = true;
      Log::Warning(std::string("Text cannot be drawn: the font does not open (") + TTF_GetError() + ")");
    }
    return nullptr;
  }
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  // Keyed by the face asked for, so a bold request served by the regular face is found again next
  // time.
  open_.push_front({bold, pixelSize, font});
  if (open_.size() > kMaxOpen) {
    TTF_CloseFont(open_.back().font);
    open_.pop_back();
  }
  return font;
}

void FontLibrary::PaintGlyph(std::string_view glyph, Color colour, int width, int height, const PixelRect& crop,
                             Color32* out) {
  if (glyph.empty()) return;
  // The font size is 55% of the shorter side: a 200 x 100 canvas gives 55.
  int size = std::max(1, static_cast<int>(std::min(width, height) * 0.55f));
  TTF_Font* font = Get("Bold", size);
  if (!font) return;
  Color32 c = colour.ToColor32();
  // A string_view need not end in a null character, which SDL_ttf requires.
  std::string text(glyph);
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{c.r, c.g, c.b, 255});
  if (!rendered) return;
  // Fixes the layout to alpha, red, green, blue from the top byte down, as the shifts below
  // expect.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!s) return;
  // The glyph's box centred on the canvas, in crop pixels.
  int left = (width - s->w) / 2 - crop.x, top = (height - s->h) / 2 - crop.y;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    int oy = top + y;
    if (oy < 0 || oy >= crop.height) continue;
    // The pitch counts bytes and may include padding, so rows are stepped through a byte pointer.
    const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      int ox = left + x;
      if (ox < 0 || ox >= crop.width) continue;
      uint32_t p = row[x];
      // The glyph was rendered with full alpha; the colour's own alpha comes in here.
      float a = static_cast<float>(p >> 24) / 255.0f * colour.a;
      if (a <= 0) continue;
      Color32& d = out[static_cast<size_t>(oy) * crop.width + ox];
      // "Over" in straight alpha.
      float da = d.a / 255.0f, oa = a + da * (1 - a);
      // `a` is above zero here, so `oa` is too and the division holds. With `a` 0.5 over an opaque
      // pixel, 200 over 100 gives 150.
      auto mix = [&](uint8_t src, uint8_t dst) {
        return static_cast<uint8_t>(std::clamp((src * a + dst * da * (1 - a)) / oa, 0.0f, 255.0f) + 0.5f);
      };
      d = Color32(mix(static_cast<uint8_t>(p >> 16), d.r), mix(static_cast<uint8_t>(p >> 8), d.g), mix(static_cast<uint8_t>(p), d.b),
                  static_cast<uint8_t>(oa * 255 + 0.5f));
    }
  }
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
}

}  // namespace engine::sdl
