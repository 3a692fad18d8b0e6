#include "engine/sdl/sprite_rasteriser.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math/mathf.h"

namespace engine::sdl {
namespace {

// Coverage of a pixel whose centre lies `d` pixels outside an edge (negative inside).
float Coverage(float d) { return Mathf::Clamp01(0.5f - d); }
float Smoothstep(float a, float b, float x) {
  float t = Mathf::Clamp01((x - a) / (b - a));
  return t * t * (3 - 2 * t);
}
Color Mix(Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); }

// The star's outline in units of its half size, point up.
std::array<Vector2, 10> StarPoints() {
  std::array<Vector2, 10> p{};
  for (int i = 0; i < 10; ++i) {
    float r = i % 2 == 0 ? 1.0f : 0.45f;
    float a = 1.5707964f + static_cast<float>(i) * 0.62831855f;
    p[i] = {r * std::cos(a), r * std::sin(a)};
  }
  return p;
}

// Signed distance to a closed polygon (negative inside).
float PolygonDistance(const std::array<Vector2, 10>& poly, Vector2 p) {
  float best = 1e30f;
  bool inside = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    Vector2 a = poly[j], b = poly[i];
    Vector2 e = b - a, w = p - a;
    float t = Mathf::Clamp01(Vector2::Dot(w, e) / e.sqrMagnitude());
    best = std::min(best, (w - e * t).sqrMagnitude());
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x)) inside = !inside;
  }
  float d = std::sqrt(best);
  return inside ? -d : d;
}

// Signed distance of a point (pixels from the centre, y up) to the edge of a shape of half size hx, hy.
float ShapeDistance(SpriteShape shape, float hx, float hy, float radius, float outline,
                    const std::array<Vector2, 10>& star, Vector2 p) {
  switch (shape) {
    case SpriteShape::Rect:
    case SpriteShape::Placeholder: {
      float qx = std::fabs(p.x) - hx, qy = std::fabs(p.y) - hy;
      return std::max(qx, qy);
    }
    case SpriteShape::RoundedRect: {
      float qx = std::fabs(p.x) - (hx - radius), qy = std::fabs(p.y) - (hy - radius);
      float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
      return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
    }
    case SpriteShape::Circle:
    case SpriteShape::Ring: {
      float k = std::sqrt((p.x / hx) * (p.x / hx) + (p.y / hy) * (p.y / hy));
      float disc = (k - 1) * std::min(hx, hy);
      if (shape == SpriteShape::Circle) return disc;
      float t = outline > 0 ? outline : std::max(1.5f, 0.12f * std::min(hx, hy));
      return std::fabs(disc + t / 2) - t / 2;
    }
    case SpriteShape::Diamond:
      return (std::fabs(p.x) / hx + std::fabs(p.y) / hy - 1) * (hx * hy / std::sqrt(hx * hx + hy * hy));
    case SpriteShape::Star: {
      float m = std::min(hx, hy);
      return PolygonDistance(star, {p.x / m, p.y / m}) * m;
    }
  }
  return 0;
}

struct Shape {
  const SpriteDrawing& d;
  float hx, hy;   // half size in pixels
  float s;        // pixels per native pixel (the smaller axis, so stretched panels keep their corners)
  float radius;   // rounded corners, pixels
  float outline;  // pixels
  std::array<Vector2, 10> star;

  Shape(const SpriteDrawing& drawing, int width, int height) : d(drawing) {
    hx = width * 0.5f;
    hy = height * 0.5f;
    float sx = drawing.size.x > 0 ? width / drawing.size.x : 1, sy = drawing.size.y > 0 ? height / drawing.size.y : 1;
    s = std::min(sx, sy);
    float r = drawing.cornerRadius > 0 ? drawing.cornerRadius * s : 0.18f * std::min(width, height);
    radius = std::min(r, std::min(hx, hy));
    outline = drawing.outline * s;
    star = StarPoints();
  }

  float Distance(Vector2 p) const { return ShapeDistance(d.shape, hx, hy, radius, outline, star, p); }

  // The colour inside the shape before the outline.
  Color Body(Vector2 p) const {
    Color c = Base(p);
    for (const SpriteLayer& layer : d.layers) {
      // The layer's area in pixels from the drawing's centre.
      float lhx = layer.area.width * hx, lhy = layer.area.height * hy;
      if (lhx <= 0 || lhy <= 0) continue;
      Vector2 centre{(layer.area.x * 2 + layer.area.width) * hx - hx, (layer.area.y * 2 + layer.area.height) * hy - hy};
      float lr = std::min(0.18f * 2 * std::min(lhx, lhy), std::min(lhx, lhy));
      float cover = Coverage(ShapeDistance(layer.shape, lhx, lhy, lr, 0, star, p - centre));
      if (cover > 0) c = Mix(c, Color(layer.color.r, layer.color.g, layer.color.b, c.a), cover * layer.color.a);
    }
    return c;
  }

  Color Base(Vector2 p) const {
    if (d.shape == SpriteShape::Placeholder) {
      float cell = std::max(4.0f, 8 * s);
      int cx = static_cast<int>(std::floor((p.x + hx) / cell)), cy = static_cast<int>(std::floor((hy - p.y) / cell));  // from the top left
      return (cx + cy) % 2 == 0 ? d.fill : d.accent;
    }
    if (!d.shaded) return d.fill;
    // A lit ball: darker towards the rim, a soft highlight up and to the left.
    Vector2 n{p.x / hx, p.y / hy};
    float k = std::sqrt(n.sqrMagnitude());
    Color rim(d.fill.r * 0.55f, d.fill.g * 0.55f, d.fill.b * 0.55f, d.fill.a);
    Color c = Mix(d.fill, rim, Smoothstep(0.55f, 1.0f, k) * 0.85f);
    float h = Mathf::Clamp01(1 - Vector2::Distance(n, {-0.32f, 0.36f}) / 0.42f);
    return Mix(c, Color(1, 1, 1, c.a), h * h * 0.75f);
  }
};

}  // namespace

void SpriteRasteriser::Paint(const SpriteDrawing& drawing, int width, int height, const PixelRect& crop, Color32* out) {
  if (width <= 0 || height <= 0 || crop.width <= 0 || crop.height <= 0) return;
  Shape shape(drawing, width, height);
  const bool outlined = shape.outline > 0 && drawing.shape != SpriteShape::Ring && drawing.shape != SpriteShape::Placeholder;
  for (int y = 0; y < crop.height; ++y)
    for (int x = 0; x < crop.width; ++x) {
      Vector2 p{static_cast<float>(crop.x + x) + 0.5f - shape.hx, shape.hy - (static_cast<float>(crop.y + y) + 0.5f)};
      float dist = shape.Distance(p);
      float cover = Coverage(dist);
      Color32& px = out[static_cast<size_t>(y) * crop.width + x];
      if (cover <= 0) {
        px = Color32(0, 0, 0, 0);
        continue;
      }
      Color c = shape.Body(p);
      if (outlined) c = Mix(drawing.accent, c, Coverage(dist + shape.outline));
      c.a *= cover;
      px = c.ToColor32();
    }
}

}  // namespace engine::sdl
