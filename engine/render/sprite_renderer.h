#pragma once
// A sprite from the catalogue, by name: simple (its own size), sliced (nine-slice to `dimensions`) or
// tiled (repeated over `dimensions`), tinted by a colour with alpha, flipped, scaled on its own scale
// (apart from the transform) and pinned to its object at an anchor point. Dimensions are in the
// sprite's native pixels.

#include <array>
#include <string>
#include <string_view>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/anchor_point.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_drawing.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer : public Renderer {
 public:
  // The corners of one quad in local units (lower-left, lower-right, upper-left, upper-right) and
  // their texture coordinates.
  struct Quad {
    std::array<Vector3, 4> positions{};
    std::array<Vector2, 4> uvs{};
  };

  SpriteRenderer();
  explicit SpriteRenderer(std::string_view spriteName);

  const std::string& spriteName() const { return spriteName_; }
  // An unknown name draws the catalogue's placeholder (with one warning per name); an empty name
  // draws nothing.
  void SetSprite(std::string_view name);
  // Sprite collections are a naming matter here: the catalogue is one flat set of names.
  void SetSprite(std::string_view collection, std::string_view name);
  const std::string& collection() const { return collection_; }
  // None while no sprite is set.
  const SpriteDrawing* drawing() const { return drawing_; }

  Color color() const override { return color_; }
  void SetColor(Color c) override { color_ = c; }

  SpriteDrawMode drawMode() const { return mode_; }
  void SetDrawMode(SpriteDrawMode mode) { mode_ = mode; }
  // Size of a sliced or tiled sprite in native pixels; the sprite's own size until set.
  Vector2 dimensions() const;
  void SetDimensions(Vector2 px) { dimensions_ = px; }
  AnchorPoint anchor() const { return anchor_; }
  void SetAnchor(AnchorPoint a) { anchor_ = a; }
  bool flipX() const { return flipX_; }
  void SetFlipX(bool f) { flipX_ = f; }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool f) { flipY_ = f; }
  Vector3 scale() const { return scale_; }
  void SetScale(Vector3 s) { scale_ = s; }

  // Width and height in local units (before the transform), sprite scale applied.
  Vector2 LocalSize() const;
  // The quad of a simple sprite, flip applied to the texture coordinates; subclasses that draw part
  // of the image (progress bars) override it.
  virtual void BuildQuad(Quad& quad) const;

  void Draw(const RenderContext& ctx) const override;

 protected:
  bool LocalBounds(Bounds& out) const override;
  // Appends one quad in local units, tinted by the sprite's colour.
  void EmitQuad(const RenderContext& ctx, const Quad& q) const;

 private:
  // The local rectangle the sprite covers, from its size and anchor; a negative scale gives it a
  // negative width or height.
  Rect LocalRect() const;
  // The same rectangle with a positive width and height.
  Rect LocalArea() const;
  // One piece of a sliced or tiled sprite laid out over `area`.
  void EmitPiece(const RenderContext& ctx, const Rect& area, Quad piece) const;
  void DrawSliced(const RenderContext& ctx) const;
  void DrawTiled(const RenderContext& ctx) const;

  std::string spriteName_;
  std::string collection_;
  const SpriteDrawing* drawing_ = nullptr;
  Color color_ = Color::white();
  SpriteDrawMode mode_ = SpriteDrawMode::Simple;
  Vector2 dimensions_{};
  AnchorPoint anchor_ = AnchorPoint::MiddleCenter;
  bool flipX_ = false, flipY_ = false;
  Vector3 scale_{1, 1, 1};
};

}  // namespace engine
