#pragma once
// A progress-bar sprite (loading, score and quest gauges): one quad of the sprite's image whose left
// edge stays while its right edge follows Percent (0..100), and whose filled part shows the right-hand
// share of the image, or the left-hand share with IsLeftDraw. It draws as a simple sprite whatever
// its draw mode; every other sprite setting (name, colour, scale, anchor, flip) works as for a plain
// sprite.

#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/sprite_renderer.h"

class SpriteProgressBar : public engine::SpriteRenderer {
 public:
  SpriteProgressBar() = default;
  explicit SpriteProgressBar(std::string_view spriteName) : SpriteRenderer(spriteName) {}

  // The last value set; below 0 draws as 0 and above 100 as 100.
  float Percent() const { return _percent; }
  // Stores the value and rebuilds the quad, also when the value is unchanged.
  void SetPercent(float percent);
  bool IsLeftDraw() const { return _isLeftDraw; }
  // Rebuilds the whole sprite when the value changes.
  void SetIsLeftDraw(bool leftDraw);

  // Builds itself when it wakes with a sprite set.
  void Awake() override;

  // What the last build made: the quad's corners (lower-left, lower-right, upper-left, upper-right),
  // drawn as the triangles (0, 1, 3) and (0, 3, 2), their texture coordinates and colours. The
  // sprite path draws the quad, so the bar needs no mesh of its own.
  std::vector<engine::Vector3> meshVertices;
  std::vector<engine::Vector2> meshUVs;
  std::vector<engine::Color> meshColors;
  // Built vertices; 0 before the first build.
  int GetCurrentVertexCount() const { return static_cast<int>(meshVertices.size()); }

  // Vertices, texture coordinates and colours again.
  void Build();
  void ForceBuild() { Build(); }
  void UpdateVertices();
  void UpdateColors();

  // The bar's quad from the sprite's own quad `sprite` (its corners already scaled): the left edge
  // stays, the right moves to `percent` of the width. `turned` is an image stored turned in its
  // atlas, whose fill runs along v instead of u (the sprites drawn here are all stored upright).
  static void MakeQuad(const Quad& sprite, bool turned, float percent, bool isLeftDraw, Quad& out);

  void BuildQuad(Quad& quad) const override;
  void Draw(const engine::RenderContext& ctx) const override;

 private:
  float _percent = 0;
  bool _isLeftDraw = false;
};
