/*
 * Draws a list through SDL: the letterbox maps each item to output pixels, the item is clipped to
 * the content area, and it ends as a fill, a texture copy or triangles. Sprites, texts and images
 * are kept as textures stamped with the frame that last used them, and a sweep after the items
 * frees old ones. A full and a partial redraw share one pass, which differs only in an extra
 * limiting rectangle. That pass also stores the content area, so reading the picture back needs a
 * draw first.
 */
#include "engine/sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "engine/log.h"
#include "engine/render/text_layout.h"

namespace engine::sdl {
namespace {

// Larger quads are not given a texture of their own (nothing the game draws comes near).
constexpr int kMaxTextureSide = 8192;
// Textures not drawn for this many frames are let go; the sweep runs every kSweepEvery frames.
constexpr int kKeepFrames = 120;
constexpr int kSweepEvery = 30;
// Above this count a sweep runs at once and frees everything the current frame did not draw.
constexpr size_t kMaxSprites = 4096;

int Round(float v) { return static_cast<int>(std::lround(v)); }

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out{};
  if (!SDL_IntersectRect(&a, &b, &out)) return SDL_Rect{0, 0, 0, 0};
  return out;
}

// Rounds the edges and not the size, so rectangles that share an edge still meet. With edges at 0,
// 10.4 and 20.6 the first spans 0 to 10 and the second 10 to 21, with no gap or overlap.
SDL_Rect ToPixels(const Rect& r) {
  int x0 = Round(r.xMin()), y0 = Round(r.yMin()), x1 = Round(r.xMax()), y1 = Round(r.yMax());
  return SDL_Rect{std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
}

// Compares by content, because a drawing can change while its address stays the same.
bool SameLook(const SpriteDrawing& a, const SpriteDrawing& b) {
  return a.shape == b.shape && a.fill == b.fill && a.accent == b.accent && a.shaded == b.shaded && a.size == b.size &&
         a.cornerRadius == b.cornerRadius && a.outline == b.outline && a.glyph == b.glyph &&
         a.placeholder == b.placeholder && a.clip == b.clip && a.marks == b.marks;
}

size_t Combine(size_t seed, size_t v) { return seed ^ (v + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2)); }

// The 127 rounds to the nearest step. White leaves the other colour as it is: (255 * 200 + 127) /
// 255 is 200.
Color32 Multiply(Color32 a, Color32 b) {
  auto m = [](uint8_t x, uint8_t y) { return static_cast<uint8_t>((x * y + 127) / 255); };
  return Color32(m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a));
}

// Works in place. Rows are swapped from the outside in, so an odd height keeps its middle row:
// with 5 rows, 0 swaps with 4, 1 with 3, and 2 stays.
void Mirror(Color32* px, int w, int h, bool x, bool y) {
  if (x)
    for (int row = 0; row < h; ++row) std::reverse(px + static_cast<size_t>(row) * w, px + static_cast<size_t>(row + 1) * w);
  if (y)
    for (int row = 0; row < h / 2; ++row)
      std::swap_ranges(px + static_cast<size_t>(row) * w, px + static_cast<size_t>(row + 1) * w,
                       px + static_cast<size_t>(h - 1 - row) * w);
}

}  // namespace

size_t SdlRenderer::SpriteKeyHash::operator()(const SpriteKey& k) const {
  size_t h = std::hash<const void*>()(k.drawing);
  h = Combine(h, k.look);
  // Two ints share one 64-bit value. The lower one goes through uint32_t because a negative int
  // would otherwise extend its sign over the upper half and wipe out the other number.
  h = Combine(h, static_cast<size_t>(k.virtualWidth) << 32 | static_cast<uint32_t>(k.virtualHeight));
  h = Combine(h, static_cast<size_t>(k.crop.x) << 32 | static_cast<uint32_t>(k.crop.y));
  h = Combine(h, static_cast<size_t>(k.crop.width) << 32 | static_cast<uint32_t>(k.crop.height));
  return Combine(h, (k.mirrorX ? 1u : 0u) | (k.mirrorY ? 2u : 0u));
}

// Until SetLetterbox is called the output is fitted to itself. Only a renderer that SDL flags as
// software is taken to keep its picture between presents, which partial redraws depend on; a null
// renderer leaves that off.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, bool owned) : renderer_(renderer), owned_(owned) {
  int w = 1, h = 1;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_RendererInfo info{};
  keepsPicture_ = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  box_ = Letterbox::Fit(w, h, w, h);
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(int width, int height, std::string* error) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  // No object owns the surface yet, so a failure here must free it. On success the new renderer
  // object takes both and frees both.
  if (!r) {
    if (error) *error = std::string("cannot make an offscreen renderer: ") + SDL_GetError();
    if (surface) SDL_FreeSurface(surface);
    return nullptr;
  }
  auto out = std::make_unique<SdlRenderer>(r, true);
  out->surface_ = surface;
  out->SetLetterbox(Letterbox::Fit(width, height, surface->w, surface->h));
  return out;
}

// The order matters: textures belong to the SDL renderer and go before it, and the surface goes
// last because the software renderer draws into it. A renderer that is not owned is left to the
// caller, but the textures made on it are still freed.
SdlRenderer::~SdlRenderer() {
  Evict(true);
  if (owned_ && renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void SdlRenderer::SetLetterbox(const Letterbox& box) {
  if (box.scale != box_.scale) Evict(true);  // every texture was made for the old scale
  box_ = box;
}

void SdlRenderer::Draw(const DrawList& list) { DrawWithin(list, nullptr); }

// Gives the output pixels an item may touch, or false when no box can be relied on, which makes
// the caller redraw everything. A quad's box is widened outwards: corners from 10.3 to 20.6 give 8
// to 23.
bool SdlRenderer::Bounds(const DrawItem& item, SDL_Rect& out) const {
  switch (item.kind) {
    case DrawKind::Clear:
    case DrawKind::Texture: out = ToPixels(box_.ToOutput(item.rect)); break;
    case DrawKind::Quad: {
      float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
      for (const Vector2& c : item.corners) {
        Vector2 o = box_.ToOutput(c);
        // A NaN would pass through the min and max below without a trace and leave a box that
        // misses this corner.
        if (!std::isfinite(o.x) || !std::isfinite(o.y)) return false;
        x0 = std::min(x0, o.x), y0 = std::min(y0, o.y), x1 = std::max(x1, o.x), y1 = std::max(y1, o.y);
      }
      // Rounded edges and the renderer's own filtering stay within two pixels of the corners.
      constexpr float kMargin = 2;
      const float limit = 1 << 24;
      if (x1 - x0 > limit || y1 - y0 > limit) return false;
      int ix0 = static_cast<int>(std::floor(x0 - kMargin)), iy0 = static_cast<int>(std::floor(y0 - kMargin));
      out = SDL_Rect{ix0, iy0, static_cast<int>(std::ceil(x1 + kMargin)) - ix0, static_cast<int>(std::ceil(y1 + kMargin)) - iy0};
      break;
    }
    default: return false;  // a text's texture and a mesh's triangles reach past any box the list gives
  }
  return true;
}

// `previous` must be the list whose picture is still on the output, drawn with the same letterbox,
// since pixels outside the damage are left as they are. Items are compared by position in the
// list, so an insertion or removal changes the count and gives up the partial redraw.
bool SdlRenderer::DrawChanges(const DrawList& list, const DrawList& previous) {
  auto whole = [&] {
    Draw(list);
    return false;
  };
  const auto& now = list.items();
  const auto& before = previous.items();
  if (!keepsPicture_ || now.size() != before.size() || list.indices() != previous.indices() ||
      list.vertices().size() != previous.vertices().size() ||
      (!list.vertices().empty() &&
       std::memcmp(list.vertices().data(), previous.vertices().data(), list.vertices().size() * sizeof(DrawVertex)) != 0))
    return whole();
  int ow = 1, oh = 1;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  SDL_Rect damage{0, 0, 0, 0};
  for (size_t i = 0; i < now.size(); ++i) {
    const DrawItem &x = now[i], &y = before[i];
    // Text and font are looked up through the list each item came from, since they are held by the
    // list and not compared by SameLook alone.
    if (DrawList::SameLook(x, y) && list.text(x) == previous.text(y) && list.font(x) == previous.font(y)) continue;
    // Both the old and the new place count as damage: the old one has to show what was behind the
    // item, the new one the item itself.
    SDL_Rect r[2];
    if (!Bounds(x, r[0]) || !Bounds(y, r[1])) return whole();
    for (const SDL_Rect& b : r) {
      if (b.w <= 0 || b.h <= 0) continue;
      if (damage.w <= 0 || damage.h <= 0) damage = b;
      else SDL_UnionRect(&damage, &b, &damage);
    }
  }
  damage = Intersect(damage, SDL_Rect{0, 0, ow, oh});
  // Past half of the output a partial redraw is not tried. On 640 by 480, a damage of 400 by 400
  // doubles to 320000, above 307200, so the whole is drawn; 300 by 400 gives 240000 and stays
  // partial. The products are 64-bit so that large outputs cannot overflow.
  if (static_cast<int64_t>(damage.w) * damage.h * 2 > static_cast<int64_t>(ow) * oh) return whole();
  DrawWithin(list, &damage);
  return true;
}

// With `within` set, every item in the list is still visited in order, but clipped to that
// rectangle. Blended items therefore land on a freshly painted background there, not on their own
// earlier pixels.
void SdlRenderer::DrawWithin(const DrawList& list, const SDL_Rect* within) {
  ++frame_;
  stats_.itemsDrawn = 0;
  int ow = 1, oh = 1;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  // Drops the clip left by the last pass, so the black fill reaches the bars. clipSet_ is reset
  // along with it, or SetClip could skip a call for a rectangle that is no longer set.
  SDL_RenderSetClipRect(renderer_, nullptr);
  clipSet_ = false;
  // Cut to the output, so that neither drawing nor ReadContent reaches outside it.
  content_ = Intersect(ToPixels(box_.OutputRect()), SDL_Rect{0, 0, ow, oh});
  // Black bars and no stale pixels; skipped when the first camera clears the whole output anyway,
  // since on a software renderer each full clear costs as much as a tenth of the frame.
  bool covered = false;
  if (!list.items().empty() && list.items().front().kind == DrawKind::Clear && !list.items().front().clipped) {
    SDL_Rect first = Intersect(ToPixels(box_.ToOutput(list.items().front().rect)), content_);
    covered = first.x == 0 && first.y == 0 && first.w == ow && first.h == oh;
  }
  if (!covered) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    if (within) SDL_RenderFillRect(renderer_, within);  // (a clear ignores the clip)
    else SDL_RenderClear(renderer_);
  }

  for (const DrawItem& item : list.items()) {
    SDL_Rect clip = item.clipped ? Intersect(ToPixels(box_.ToOutput(item.clip)), content_) : content_;
    if (within) clip = Intersect(clip, *within);
    // Skipped before any texture is looked up, so a hidden item makes none and does not refresh
    // the age of one it used before.
    if (clip.w <= 0 || clip.h <= 0) continue;
    SetClip(clip);
    switch (item.kind) {
      case DrawKind::Clear: DrawClear(item); break;
      case DrawKind::Quad: DrawQuad(item); break;
      case DrawKind::Text: DrawText(list, item); break;
      case DrawKind::Texture: DrawImage(item); break;
      case DrawKind::Mesh: DrawMesh(list, item); break;
    }
    ++stats_.itemsDrawn;
  }
  Evict(false);
}

// Repeated clips cost no SDL call. clip_ must always match the renderer's clip, because CopySprite
// applies it to the surface when it goes round the renderer.
void SdlRenderer::SetClip(const SDL_Rect& clip) {
  if (clipSet_ && clip.x == clip_.x && clip.y == clip_.y && clip.w == clip_.w && clip.h == clip_.h) return;
  SDL_RenderSetClipRect(renderer_, &clip);
  clip_ = clip;
  clipSet_ = true;
}

// The modulation stays on a cached texture after the draw, so every user sets it again instead of
// relying on what the last one left.
void SdlRenderer::SetMod(SDL_Texture* texture, Color32 tint) {
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
}

void SdlRenderer::FillBlended(const SDL_Rect& rect, Color32 c) {
  if (c.a == 0 || rect.w <= 0 || rect.h <= 0) return;
  // An opaque colour looks the same written straight, without reading the pixels below.
  SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(renderer_, &rect);
}

void SdlRenderer::DrawClear(const DrawItem& item) {
  Color32 c = item.color.ToColor32();
  SDL_Rect r = ToPixels(box_.ToOutput(item.rect));
  // A clear replaces what is there, so a see-through colour is written with its alpha and not
  // mixed in.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(renderer_, &r);
}

void SdlRenderer::DrawQuad(const DrawItem& item) {
  Color32 tint = item.color.ToColor32();
  if (tint.a == 0) return;
  Vector2 o[4];
  for (int i = 0; i < 4; ++i) o[i] = box_.ToOutput(item.corners[i]);
  // Corners: 0 lower-left, 1 lower-right, 2 upper-left, 3 upper-right, as authored.
  Vector2 ex = o[3] - o[2], ey = o[0] - o[2];
  bool aligned = std::fabs(ex.y) < 0.01f && std::fabs(ey.x) < 0.01f && std::fabs(ex.x) > 0 && std::fabs(ey.y) > 0;

  if (!item.sprite) {  // a plain colour
    if (aligned) {
      FillBlended(ToPixels(Rect::MinMaxRect(std::min(o[2].x, o[3].x), std::min(o[2].y, o[0].y), std::max(o[2].x, o[3].x),
                                            std::max(o[2].y, o[0].y))),
                  tint);
      return;
    }
    SDL_Color c{tint.r, tint.g, tint.b, tint.a};
    SDL_Vertex v[4] = {{{o[0].x, o[0].y}, c, {0, 0}}, {{o[1].x, o[1].y}, c, {0, 0}}, {{o[2].x, o[2].y}, c, {0, 0}},
                       {{o[3].x, o[3].y}, c, {0, 0}}};
    static const int kIdx[6] = {0, 1, 3, 0, 3, 2};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, kIdx, 6);
    return;
  }

  float uL = item.uvs[2].x, uR = item.uvs[3].x, vT = item.uvs[2].y, vB = item.uvs[0].y;
  float du = uR - uL, dv = vT - vB;
  // A piece that covers almost none of the sprite would blow up the divisions below. At this limit
  // the largest side, 8192 / 0.00001, is about 819 million and still fits an int.
  if (std::fabs(du) < 1e-5f || std::fabs(dv) < 1e-5f) return;
  int tw, th;
  SDL_Rect dst{};
  bool mirrorX = du < 0, mirrorY = dv < 0;
  if (aligned) {
    // Neighbouring pieces (sliced, tiled) round to the same edges, so no seams open between them.
    int x0 = Round(std::min(o[2].x, o[3].x)), x1 = Round(std::max(o[2].x, o[3].x));
    int y0 = Round(std::min(o[2].y, o[0].y)), y1 = Round(std::max(o[2].y, o[0].y));
    tw = x1 - x0;
    th = y1 - y0;
    dst = {x0, y0, tw, th};
    // A flip by the corners and a flip by the texture coordinates cancel out, hence the exclusive
    // or. The slanted path leaves the corners out of this, since its triangles already follow
    // them.
    mirrorX ^= ex.x < 0;
    mirrorY ^= ey.y < 0;
  } else {
    tw = std::max(1, Round(std::sqrt(ex.sqrMagnitude())));
    th = std::max(1, Round(std::sqrt(ey.sqrMagnitude())));
  }
  if (tw <= 0 || th <= 0 || tw > kMaxTextureSide || th > kMaxTextureSide) return;
  // The whole sprite at the size this piece implies, and the piece's place in it.
  int vw = std::min(1 << 20, Round(static_cast<float>(tw) / std::fabs(du)));
  // A piece 50 pixels wide that covers u from 0.25 to 0.5 implies a sprite 200 wide, with the
  // piece starting at pixel 50. For the rows v is turned round, as it grows upwards while pixel
  // rows grow downwards.
  int vh = std::min(1 << 20, Round(static_cast<float>(th) / std::fabs(dv)));
  PixelRect crop{Round(std::min(uL, uR) * static_cast<float>(vw)), Round((1 - std::max(vT, vB)) * static_cast<float>(vh)), tw, th};
  const Cached* sprite = SpriteTexture(*item.sprite, vw, vh, crop, mirrorX, mirrorY);
  if (!sprite) return;
  if (aligned) {
    CopySprite(*sprite, dst, tint);
    return;
  }
  SDL_Texture* t = sprite->texture;
  // The vertices carry the tint here. A modulation left by an earlier copy of the same texture
  // would tint it twice.
  SetMod(t, Color32(255, 255, 255, 255));
  SDL_Color c{tint.r, tint.g, tint.b, tint.a};
  SDL_Vertex v[4] = {{{o[0].x, o[0].y}, c, {0, 1}}, {{o[1].x, o[1].y}, c, {1, 1}}, {{o[2].x, o[2].y}, c, {0, 0}},
                     {{o[3].x, o[3].y}, c, {1, 0}}};
  static const int kIdx[6] = {0, 1, 3, 0, 3, 2};
  SDL_RenderGeometry(renderer_, t, v, 4, kIdx, 6);
}

void SdlRenderer::CopySprite(const Cached& sprite, const SDL_Rect& dst, Color32 tint) {
  if (sprite.runs && tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255) {
    // Offscreen, untinted: SDL's run-length blitter skips clear runs and copies opaque ones whole,
    // where the software renderer would blend every pixel. What the renderer queued lands first.
    SDL_RenderFlush(renderer_);
    // The blit does not pass through the renderer, so its clip has to be set on the surface by
    // hand. `to` is a copy because SDL writes the clipped rectangle back into it.
    SDL_SetClipRect(surface_, &clip_);
    SDL_Rect to = dst;
    SDL_BlitSurface(sprite.runs, nullptr, surface_, &to);
    return;
  }
  SetMod(sprite.texture, tint);
  SDL_RenderCopy(renderer_, sprite.texture, nullptr, &dst);
}

// Finds or paints one piece of a sprite. The key holds the drawing's address and a generation
// number that rises whenever its look changes, so textures of an old look are never matched again
// and simply age until a sweep. The result is null only when SDL cannot make the texture.
const SdlRenderer::Cached* SdlRenderer::SpriteTexture(const SpriteDrawing& d, int vw, int vh, const PixelRect& crop,
                                                      bool mirrorX, bool mirrorY) {
  auto [lookIt, fresh] = looks_.try_emplace(&d);
  Look& look = lookIt->second;
  if (fresh || !SameLook(look.copy, d)) {  // a name registered again draws its new look
    look.copy = d;
    look.generation = nextLook_++;
  }
  SpriteKey key{&d, look.generation, vw, vh, crop, mirrorX, mirrorY};
  auto it = sprites_.find(key);
  if (it != sprites_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  paint_.resize(static_cast<size_t>(crop.width) * crop.height);
  SpriteRasteriser::Paint(d, vw, vh, crop, paint_.data());
  if (!d.glyph.empty())
    fonts_.PaintGlyph(d.glyph, d.placeholder ? Color::white() : d.accent, vw, vh, crop, paint_.data());
  // Mirroring comes after the glyph is painted, so shape and glyph flip together.
  Mirror(paint_.data(), crop.width, crop.height, mirrorX, mirrorY);
  SDL_Texture* t = Upload(paint_.data(), crop.width, crop.height);
  if (!t) return nullptr;
  Cached cached{t, frame_, nullptr};
  // Run-length coding pays where most pixels are clear or opaque (balls, icons); a see-through panel
  // blends every pixel either way, and the renderer's own blend is the faster one there.
  size_t plain = static_cast<size_t>(std::count_if(upload_.begin(), upload_.end(), [](uint32_t p) {
    uint32_t a = p >> 24;
    return a == 0 || a == 255;
  }));
  if (surface_ && plain * 2 >= upload_.size()) {
    cached.runs = SDL_CreateRGBSurfaceWithFormat(0, crop.width, crop.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (cached.runs) {
      // Copied row by row, since a surface's pitch may be longer than the pixels of a row.
      for (int y = 0; y < crop.height; ++y)
        std::memcpy(static_cast<uint8_t*>(cached.runs->pixels) + y * cached.runs->pitch,
                    upload_.data() + static_cast<size_t>(y) * crop.width, static_cast<size_t>(crop.width) * 4);
      SDL_SetSurfaceBlendMode(cached.runs, SDL_BLENDMODE_BLEND);
      SDL_SetSurfaceRLE(cached.runs, 1);
    }
  }
  return &sprites_.emplace(key, cached).first->second;
}

// Packs each colour into one 32-bit number, as ARGB8888 defines it, so opaque red is 0xFFFF0000
// whatever the machine's byte order. The packed pixels stay in upload_ for the caller. When SDL
// gives no texture, neither the buffer nor the counters change.
SDL_Texture* SdlRenderer::Upload(const Color32* pixels, int w, int h) {
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t) return nullptr;
  upload_.resize(static_cast<size_t>(w) * h);
  for (size_t i = 0; i < upload_.size(); ++i) {
    const Color32& c = pixels[i];
    upload_[i] = (uint32_t(c.a) << 24) | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | uint32_t(c.b);
  }
  SDL_UpdateTexture(t, nullptr, upload_.data(), w * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  ++stats_.texturesCreated;
  ++stats_.texturesLive;
  return t;
}

// Takes null, since text entries may hold no texture, and lowers the live count only for a real
// one.
void SdlRenderer::Forget(SDL_Texture* texture) {
  if (!texture) return;
  SDL_DestroyTexture(texture);
  --stats_.texturesLive;
}

void SdlRenderer::Forget(const Cached& cached) {
  Forget(cached.texture);
  if (cached.runs) SDL_FreeSurface(cached.runs);
}

void SdlRenderer::DrawText(const DrawList& list, const DrawItem& item) {
  std::string_view text = list.text(item);
  Color32 tint = item.color.ToColor32();
  if (text.empty() || tint.a == 0) return;
  // Text is rasterised at its output size and never stretched: a size of 16 at scale 1.5 asks for
  // a 24 pixel font.
  int size = Round(item.fontSize * box_.scale);
  if (size < 1) return;
  Rect r = box_.ToOutput(item.rect);
  // Canvas and GUI labels wrap at their box; a text mesh breaks only at its newlines.
  int wrap = item.pass == DrawPass::Camera ? 0 : std::max(0, Round(r.width));
  int align = static_cast<int>(TextLayout::HorizontalOf(item.alignment));
  // The texture is made in the opaque colour and alpha is applied at the copy, so a fading label
  // reuses one texture instead of making one for each step.
  const TextEntry* e = TextTexture(text, list.font(item), size, wrap, align, Color32(tint.r, tint.g, tint.b, 255));
  if (!e || !e->texture) return;
  Vector2 f = TextLayout::AnchorFraction(item.alignment);
  // The free space is shared out by the anchor: a text 80 wide in a box of 200 moves by 60 when
  // the fraction is 0.5.
  float x = r.x + (r.width - static_cast<float>(e->width)) * f.x;
  // A text mesh's box is the text itself: centre the real lines on it.
  float fy = item.pass == DrawPass::Camera ? 0.5f : 1 - f.y;
  float y = r.y + (r.height - static_cast<float>(e->height)) * fy;
  SDL_Rect dst{Round(x), Round(y), e->width, e->height};
  SetMod(e->texture, Color32(255, 255, 255, tint.a));
  SDL_RenderCopy(renderer_, e->texture, nullptr, &dst);
}

const SdlRenderer::TextEntry* SdlRenderer::TextTexture(std::string_view text, std::string_view font, int size, int wrap,
                                                       int align, Color32 rgb) {
  size_t h = std::hash<std::string_view>()(text);
  h = Combine(h, std::hash<std::string_view>()(font));
  h = Combine(h, static_cast<size_t>(size) << 32 | static_cast<uint32_t>(wrap));
  h = Combine(h, static_cast<size_t>(align) << 32 | rgb.ToRGBA());
  // The map is keyed by the hash alone, so the full inputs are compared before an entry is used.
  // Two texts with the same hash replace each other in turn, which costs time but never shows the
  // wrong text.
  TextEntry& e = texts_[h];
  if (e.lastUsed != 0 && e.text == text && e.font == font && e.size == size && e.wrap == wrap && e.align == align &&
      e.colour == rgb) {
    e.lastUsed = frame_;
    return &e;
  }
  // The old texture is freed before the entry is overwritten, or its last pointer would be lost.
  // The new entry is stored even if no texture follows, so a missing font or a blank text is not
  // tried again on every frame.
  Forget(e.texture);
  e = TextEntry{std::string(text), std::string(font), size, wrap, align, rgb, nullptr, 0, 0, frame_};
  TTF_Font* f = fonts_.Get(font, size);
  if (!f) return &e;
  // The alignment is a setting of the font, which the cache shares between texts, so it is set
  // before each rendering.
  TTF_SetFontWrappedAlign(f, align == 0 ? TTF_WRAPPED_ALIGN_LEFT : align == 1 ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_RIGHT);
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, e.text.c_str(), SDL_Color{rgb.r, rgb.g, rgb.b, 255},
                                                  static_cast<Uint32>(wrap));
  if (!s) return &e;  // nothing visible (spaces only)
  e.texture = SDL_CreateTextureFromSurface(renderer_, s);
  e.width = s->w;
  e.height = s->h;
  SDL_FreeSurface(s);
  if (e.texture) {
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    ++stats_.texturesCreated;
    ++stats_.texturesLive;
  }
  return &e;
}

SdlRenderer::ImageEntry* SdlRenderer::ImageTexture(const std::shared_ptr<const Texture2D>& tex) {
  ImageEntry& e = images_[tex.get()];
  // The address alone is not enough, as a new image may take the place of a freed one; the weak
  // pointer tells them apart. The version catches pixels changed in the same image.
  if (e.texture && !e.source.expired() && e.source.lock() == tex && e.version == tex->version()) {
    e.lastUsed = frame_;
    return &e;
  }
  Forget(e.texture);
  e = ImageEntry{};
  e.source = tex;
  e.version = tex->version();
  e.lastUsed = frame_;
  const int w = tex->width(), h = tex->height();
  const Color32* src = tex->data();
  e.uniform = std::all_of(src, src + static_cast<size_t>(w) * h, [&](const Color32& c) { return c == src[0]; });
  e.colour = src[0];
  // Texture rows start at the bottom; SDL's at the top.
  paint_.resize(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    std::copy(src + static_cast<size_t>(h - 1 - y) * w, src + static_cast<size_t>(h - y) * w, paint_.data() + static_cast<size_t>(y) * w);
  e.texture = Upload(paint_.data(), w, h);
  // Images are stretched to whatever rectangle they are given, so they are filtered; sprites are
  // painted at their final size.
  if (e.texture) SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
  return &e;
}

void SdlRenderer::DrawImage(const DrawItem& item) {
  if (!item.texture) return;
  Color32 tint = item.color.ToColor32();
  if (tint.a == 0) return;
  ImageEntry* e = ImageTexture(item.texture);
  SDL_Rect dst = ToPixels(box_.ToOutput(item.rect));
  // Comes before the texture check, since a fill works even when the upload failed.
  if (e->uniform) {  // a fader's plain colour: a fill, not a stretched copy
    FillBlended(dst, Multiply(e->colour, tint));
    return;
  }
  if (!e->texture) return;
  SetMod(e->texture, tint);
  SDL_RenderCopy(renderer_, e->texture, nullptr, &dst);
}

void SdlRenderer::DrawMesh(const DrawList& list, const DrawItem& item) {
  const auto& verts = list.vertices();
  const auto& idx = list.indices();
  if (item.vertexCount == 0 || item.indexCount < 3 || item.firstVertex + item.vertexCount > verts.size() ||
      item.firstIndex + item.indexCount > idx.size())
    return;
  SDL_Texture* texture = nullptr;
  if (item.texture) {
    texture = ImageTexture(item.texture)->texture;
  } else if (item.sprite) {
    const SpriteDrawing& d = *item.sprite;
    // The whole sprite is painted at its own size, not a crop, because the mesh's texture
    // coordinates range over all of it.
    int w = std::clamp(Round(d.size.x * box_.scale), 1, kMaxTextureSide), h = std::clamp(Round(d.size.y * box_.scale), 1, kMaxTextureSide);
    if (const Cached* sprite = SpriteTexture(d, w, h, PixelRect{0, 0, w, h}, false, false)) texture = sprite->texture;
  }
  if (texture) SetMod(texture, Color32(255, 255, 255, 255));
  // Without a texture the renderer's draw blend mode applies, which a clear leaves at none.
  else SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  Color tint = item.color;
  vertices_.clear();
  for (uint32_t i = 0; i < item.vertexCount; ++i) {
    const DrawVertex& v = verts[item.firstVertex + i];
    Vector2 p = box_.ToOutput(v.position);
    // The item's tint is folded into each vertex colour, which is why the texture's modulation is
    // set to white above.
    Color32 c = (v.color * tint).ToColor32();
    vertices_.push_back(SDL_Vertex{{p.x, p.y}, {c.r, c.g, c.b, c.a}, {v.uv.x, 1 - v.uv.y}});
  }
  indices_.clear();
  // Indices count from the item's own first vertex, as vertices_ holds only this item's. An
  // incomplete last triangle is dropped, so 7 indices give two triangles, and a triangle that
  // points past the vertices is left out while the rest are drawn.
  for (uint32_t i = 0; i + 2 < item.indexCount; i += 3) {
    uint32_t a = idx[item.firstIndex + i], b = idx[item.firstIndex + i + 1], c = idx[item.firstIndex + i + 2];
    if (a >= item.vertexCount || b >= item.vertexCount || c >= item.vertexCount) continue;
    indices_.push_back(static_cast<int>(a));
    indices_.push_back(static_cast<int>(b));
    indices_.push_back(static_cast<int>(c));
  }
  if (indices_.empty()) return;
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
}

void SdlRenderer::Evict(bool all) {
  if (!all && frame_ % kSweepEvery != 0 && sprites_.size() <= kMaxSprites) return;
  // Entries last used before this frame go. At frame 300 an ordinary sweep keeps those used at 180
  // or later; INT32_MAX lets everything go.
  int before = all ? INT32_MAX : (sprites_.size() > kMaxSprites ? frame_ : frame_ - kKeepFrames);
  std::erase_if(sprites_, [&](auto& kv) {
    if (kv.second.lastUsed >= before) return false;
    Forget(kv.second);
    return true;
  });
  std::erase_if(texts_, [&](auto& kv) {
    if (kv.second.lastUsed >= before) return false;
    Forget(kv.second.texture);
    return true;
  });
  std::erase_if(images_, [&](auto& kv) {
    // An image whose source is gone is freed at the next sweep even if it was drawn recently, as
    // nothing can ask for it again.
    if (kv.second.lastUsed >= before && !kv.second.source.expired()) return false;
    Forget(kv.second.texture);
    return true;
  });
  // Looks of drawings no texture uses any more; the catalogue may have let them go.
  std::erase_if(looks_, [&](auto& kv) {
    for (const auto& [key, cached] : sprites_)
      if (key.drawing == kv.first) return false;
    return true;
  });
}

// Reads the content area of the last pass, without the black bars, so the image may be smaller
// than the output. RGBA32 names the byte order in memory, and each row takes exactly four bytes a
// pixel.
std::optional<PngImage> SdlRenderer::ReadContent(std::string* error) const {
  if (content_.w <= 0 || content_.h <= 0) {
    if (error) *error = "nothing has been drawn";
    return std::nullopt;
  }
  PngImage img(content_.w, content_.h);
  if (SDL_RenderReadPixels(renderer_, &content_, SDL_PIXELFORMAT_RGBA32, img.data(), content_.w * 4) != 0) {
    if (error) *error = std::string("cannot read the frame back: ") + SDL_GetError();
    return std::nullopt;
  }
  return img;
}

}  // namespace engine::sdl
