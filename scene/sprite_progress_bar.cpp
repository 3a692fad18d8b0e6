/*
 * Draws the part of a sprite that a percentage calls for, by narrowing its quad and its texture
 * range together. Setters refresh the mesh arrays while the bar is drawing, whereas Draw builds a
 * fresh quad and does not read those arrays.
 */
#include "scene/sprite_progress_bar.h"

#include <algorithm>

using engine::Vector2;
using engine::Vector3;

namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

void SpriteProgressBar::SetPercent(float percent) {
  // Stored unclamped and kept even while not drawing; MakeQuad limits it to 0 to 100.
  _percent = percent;
  UpdateVertices();
}

void SpriteProgressBar::SetIsLeftDraw(bool leftDraw) {
  if (leftDraw == _isLeftDraw) return;
  _isLeftDraw = leftDraw;
  Build();
}

void SpriteProgressBar::Awake() {
  if (drawing()) Build();
}

void SpriteProgressBar::MakeQuad(const Quad& sprite, bool turned, float percent, bool isLeftDraw, Quad& out) {
  const float f = std::clamp(percent / 100.0f, 0.0f, 1.0f);
  const auto& p = sprite.positions;
  const auto& t = sprite.uvs;
  const float right = Lerp(p[0].x, p[3].x, f);
  out.positions = {Vector3{p[0].x, p[0].y, 0}, Vector3{right, p[0].y, 0}, Vector3{p[0].x, p[3].y, 0},
                   Vector3{right, p[3].y, 0}};
  out.uvs = t;
  if (!turned) {
    if (isLeftDraw) {
      const float u = Lerp(t[0].x, t[3].x, f);
      out.uvs[1] = Vector2{u, t[0].y};
      out.uvs[3] = Vector2{u, t[2].y};
    } else {
      const float u = Lerp(t[0].x, t[3].x, 1 - f);
      out.uvs[0].x = u;
      out.uvs[2].x = u;
    }
  } else if (isLeftDraw) {
    const float v = Lerp(t[0].y, t[3].y, f);
    out.uvs[1].y = v;
    out.uvs[3].y = v;
  } else {
    const float v = Lerp(t[0].y, t[3].y, 1 - f);
    out.uvs[0].y = v;
    out.uvs[2].y = v;
  }
}

void SpriteProgressBar::BuildQuad(Quad& quad) const {
  Quad sprite;
  // The qualified call fetches the full sprite quad; unqualified, it would call itself without
  // end.
  SpriteRenderer::BuildQuad(sprite);
  MakeQuad(sprite, false, _percent, _isLeftDraw, quad);
}

void SpriteProgressBar::Draw(const engine::RenderContext& ctx) const {
  if (!drawing()) return;
  Quad q;
  BuildQuad(q);
  EmitQuad(ctx, q);
}

void SpriteProgressBar::Build() {
  UpdateVertices();
  UpdateColors();
}

void SpriteProgressBar::UpdateVertices() {
  if (!drawing()) return;
  Quad q;
  BuildQuad(q);
  meshVertices.assign(q.positions.begin(), q.positions.end());
  meshUVs.assign(q.uvs.begin(), q.uvs.end());
}

void SpriteProgressBar::UpdateColors() {
  if (!drawing()) return;
  meshColors.assign(4, color());
}
