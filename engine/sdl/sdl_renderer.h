#pragma once
// Rasterises a frame's draw list through an SDL_Renderer, in list order: camera clears, sprite
// quads, texts (SDL2_ttf), meshes (SDL_RenderGeometry), canvas items with their clips, and the
// OnGUI textures. Sprites and texts become textures at exactly the size they cover on the output,
// made once and kept while they are drawn, so a steady frame only copies textures. Works on a
// window's renderer or on an offscreen software renderer that needs no display.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/sprite_drawing.h"
#include "engine/render/texture_2d.h"
#include "engine/sdl/font_library.h"
#include "engine/sdl/letterbox.h"
#include "engine/sdl/png_image.h"
#include "engine/sdl/sprite_rasteriser.h"

namespace engine::sdl {

class SdlRenderer {
 public:
  struct Stats {
    int64_t texturesCreated = 0;  // since the renderer was made
    int texturesLive = 0;
    int itemsDrawn = 0;  // last frame
  };

  // Draws through `renderer`; destroys it at the end when `owned`.
  SdlRenderer(SDL_Renderer* renderer, bool owned);
  // A software renderer on a surface of its own, showing content of that size at scale 1.
  static std::unique_ptr<SdlRenderer> CreateOffscreen(int width, int height, std::string* error = nullptr);
  ~SdlRenderer();
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  void SetLetterbox(const Letterbox& box);
  const Letterbox& letterbox() const { return box_; }

  // One frame: the whole output black (the bars), then every item, nothing outside the content.
  void Draw(const DrawList& list);
  // The same frame, drawn only inside the pixels where it can differ from `previous`, the frame the
  // output shows now, drawn from the same sprite looks and textures. Outside them both frames draw
  // the same items, so the pixels there stay right. True when it drew so; false when it drew the
  // whole frame instead: an output that does not keep its picture, texts or meshes that changed,
  // another count of items, or changes over half the output.
  bool DrawChanges(const DrawList& list, const DrawList& previous);
  // Whether the output keeps its pixels from one present to the next (SDL's software renderer).
  bool keepsPicture() const { return keepsPicture_; }
  // The content area as drawn so far (read it before the frame is presented).
  std::optional<PngImage> ReadContent(std::string* error = nullptr) const;

  const Stats& stats() const { return stats_; }
  FontLibrary& fonts() { return fonts_; }

 private:
  struct SpriteKey {
    const SpriteDrawing* drawing;
    uint32_t look;
    int virtualWidth, virtualHeight;
    PixelRect crop;
    bool mirrorX, mirrorY;
    bool operator==(const SpriteKey&) const = default;
  };
  struct SpriteKeyHash {
    size_t operator()(const SpriteKey& k) const;
  };
  struct Cached {
    SDL_Texture* texture = nullptr;
    int lastUsed = 0;
    SDL_Surface* runs = nullptr;  // offscreen only: the same pixels run-length coded for SDL's blitter
  };
  struct Look {
    SpriteDrawing copy;
    uint32_t generation = 0;
  };
  struct TextEntry {
    std::string text, font;
    int size = 0, wrap = 0, align = 0;
    Color32 colour;
    SDL_Texture* texture = nullptr;  // none for a text with nothing visible
    int width = 0, height = 0;
    int lastUsed = 0;
  };
  struct ImageEntry {
    std::weak_ptr<const Texture2D> source;
    uint64_t version = 0;
    SDL_Texture* texture = nullptr;
    bool uniform = false;
    Color32 colour;
    int lastUsed = 0;
  };

  // Draws `list`, inside `within` when given.
  void DrawWithin(const DrawList& list, const SDL_Rect* within);
  // Where an item of these kinds can put pixels on the output; false for the kinds not bounded here.
  bool Bounds(const DrawItem& item, SDL_Rect& out) const;
  void DrawClear(const DrawItem& item);
  void DrawQuad(const DrawItem& item);
  void DrawText(const DrawList& list, const DrawItem& item);
  void DrawImage(const DrawItem& item);
  void DrawMesh(const DrawList& list, const DrawItem& item);
  void FillBlended(const SDL_Rect& rect, Color32 colour);
  void SetClip(const SDL_Rect& clip);
  void SetMod(SDL_Texture* texture, Color32 tint);

  // An untransformed copy of a sprite texture to `dst`.
  void CopySprite(const Cached& sprite, const SDL_Rect& dst, Color32 tint);
  const Cached* SpriteTexture(const SpriteDrawing& drawing, int virtualWidth, int virtualHeight, const PixelRect& crop,
                             bool mirrorX, bool mirrorY);
  const TextEntry* TextTexture(std::string_view text, std::string_view font, int size, int wrap, int align, Color32 rgb);
  ImageEntry* ImageTexture(const std::shared_ptr<const Texture2D>& texture);
  SDL_Texture* Upload(const Color32* pixels, int width, int height);
  void Forget(SDL_Texture* texture);
  void Forget(const Cached& cached);
  void Evict(bool all);

  SDL_Renderer* renderer_;
  bool owned_;
  SDL_Surface* surface_ = nullptr;  // the offscreen target
  Letterbox box_;
  FontLibrary fonts_;
  Stats stats_;
  int frame_ = 0;
  SDL_Rect content_{}, clip_{};
  bool clipSet_ = false;
  bool keepsPicture_ = false;

  uint32_t nextLook_ = 1;
  std::unordered_map<const SpriteDrawing*, Look> looks_;
  std::unordered_map<SpriteKey, Cached, SpriteKeyHash> sprites_;
  std::unordered_map<uint64_t, TextEntry> texts_;
  std::unordered_map<const Texture2D*, ImageEntry> images_;

  // Reused between frames.
  std::vector<Color32> paint_;
  std::vector<uint32_t> upload_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine::sdl
