#pragma once
// One frame of what would be drawn, in drawing order, backend-neutral: the window backend only has to
// rasterise it, tests assert on it. Every position is in window pixels with the origin at the TOP
// left and y growing downward (unlike camera and input screen points, whose origin is the bottom
// left). The list keeps its storage between frames, so a steady frame allocates nothing.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/render/text_layout.h"

namespace engine {

struct SpriteDrawing;
class Texture2D;

// Cameras by depth first, then the canvas, then the immediate-mode GUI.
enum class DrawPass : uint8_t { Camera, Canvas, Gui };

enum class DrawKind : uint8_t {
  Clear,    // fill `rect` (a camera's viewport) with `color`
  Quad,     // a textured quad: `sprite` sampled at `uvs`, placed at `corners`; no sprite is a plain colour
  Text,     // `text` in `font` at `fontSize` pixels per line, laid out in `rect` by `alignment`
  Mesh,     // triangles from the shared vertex and index arrays, textured by `sprite` or `texture`
  Texture,  // `texture` stretched over `rect`
};

// A slice of the list's character storage.
struct TextSlice {
  uint32_t offset = 0;
  uint32_t length = 0;
};

struct DrawVertex {
  Vector2 position;  // window pixels, top-left origin
  Vector2 uv;
  Color color;
};

struct DrawItem {
  DrawKind kind = DrawKind::Quad;
  DrawPass pass = DrawPass::Camera;
  int camera = -1;      // index of the camera in this frame's camera order (camera pass)
  int sourceId = 0;     // instance id of the scene object that drew it (0 for GUI commands)
  int sortingOrder = 0; // renderer or canvas sorting order; GUI depth for GUI commands
  float depth = 0;      // distance in front of the camera
  Color color = Color::white();  // tint, alpha included
  const SpriteDrawing* sprite = nullptr;
  std::shared_ptr<const Texture2D> texture;
  // Quad corners: lower-left, lower-right, upper-left, upper-right of the sprite (as authored, before
  // any flip); triangles (0, 1, 3) and (0, 3, 2).
  std::array<Vector2, 4> corners{};
  std::array<Vector2, 4> uvs{};
  Rect rect{};          // Clear, Text, Texture
  bool clipped = false; // when set, nothing outside `clip` shows
  Rect clip{};
  TextAnchor alignment = TextAnchor::MiddleCenter;
  float fontSize = 0;
  TextSlice text, font, source;  // source: the drawing object's name
  // Mesh: indices[firstIndex ..] count from vertices[firstVertex], three per triangle.
  uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
};

class DrawList {
 public:
  void Clear();
  DrawItem& Add(DrawKind kind, DrawPass pass);
  TextSlice Store(std::string_view s);
  std::string_view Str(TextSlice slice) const {
    return std::string_view(chars_).substr(slice.offset, slice.length);
  }
  std::string_view text(const DrawItem& item) const { return Str(item.text); }
  std::string_view font(const DrawItem& item) const { return Str(item.font); }
  std::string_view source(const DrawItem& item) const { return Str(item.source); }

  const std::vector<DrawItem>& items() const { return items_; }
  std::vector<DrawItem>& items() { return items_; }
  std::vector<DrawVertex>& vertices() { return vertices_; }
  const std::vector<DrawVertex>& vertices() const { return vertices_; }
  std::vector<uint32_t>& indices() { return indices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  size_t Count(DrawKind kind) const;
  // Whether `other` draws exactly the same items (bit-exact numbers, the same sprites, textures and
  // texts in the same order). What the sprites and textures hold is not looked at: the backend checks
  // their revisions itself.
  bool SameItems(const DrawList& other) const;
  // Two items that draw alike, bit for bit, apart from where their strings are stored and which
  // object drew them (compare the strings themselves); SameItem also compares those.
  static bool SameLook(const DrawItem& a, const DrawItem& b);
  static bool SameItem(const DrawItem& a, const DrawItem& b);

  // One line per item, for tests and logs, e.g. "camera0 quad bbl_red @Ball", "canvas text \"OK\" @Label",
  // "gui texture @Fader".
  std::vector<std::string> Describe() const;
  std::string Describe(const DrawItem& item) const;

 private:
  std::vector<DrawItem> items_;
  std::vector<DrawVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::string chars_;
};

}  // namespace engine
