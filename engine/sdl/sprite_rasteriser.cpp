#include "engine/sdl/sprite_rasteriser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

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
float PolygonDistance(const Vector2* poly, size_t n, Vector2 p) {
  if (n < 3) return 1e30f;
  float best = 1e30f;
  bool inside = false;
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    Vector2 a = poly[j], b = poly[i];
    Vector2 e = b - a, w = p - a;
    float len = e.sqrMagnitude();
    float t = len > 0 ? Mathf::Clamp01(Vector2::Dot(w, e) / len) : 0;
    best = std::min(best, (w - e * t).sqrMagnitude());
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x)) inside = !inside;
  }
  float d = std::sqrt(best);
  return inside ? -d : d;
}

const std::array<Vector2, 10>& StarOutline() {
  static const std::array<Vector2, 10> star = StarPoints();
  return star;
}

// Signed distance of a point (pixels from the figure's centre, y up) to a shape of half size hx, hy.
// `radius` rounds a RoundedRect's corners; `band` is a Ring's width.
float ShapeDistance(SpriteShape shape, Vector2 p, float hx, float hy, float radius, float band) {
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
      return std::fabs(disc + band / 2) - band / 2;
    }
    case SpriteShape::Diamond:
      return (std::fabs(p.x) / hx + std::fabs(p.y) / hy - 1) * (hx * hy / std::sqrt(hx * hx + hy * hy));
    case SpriteShape::Star: {
      float m = std::min(hx, hy);
      const auto& star = StarOutline();
      return PolygonDistance(star.data(), star.size(), {p.x / m, p.y / m}) * m;
    }
  }
  return 0;
}

// How much of a pixel a clip keeps, `p` from the centre of a box of half size hx, hy.
float ClipCoverage(SpriteClip clip, Vector2 p) {
  switch (clip) {
    case SpriteClip::None: return 1;
    case SpriteClip::Left: return Coverage(p.x);
    case SpriteClip::Right: return Coverage(-p.x);
    case SpriteClip::Top: return Coverage(-p.y);
    case SpriteClip::Bottom: return Coverage(p.y);
  }
  return 1;
}

// `top` over `below`, both with straight alpha.
Color Over(Color top, Color below) {
  float a = top.a + below.a * (1 - top.a);
  if (a <= 0) return Color(0, 0, 0, 0);
  auto mix = [&](float t, float b) { return (t * top.a + b * below.a * (1 - top.a)) / a; };
  return Color(mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), a);
}

// One mark, placed in pixels: where it is painted and what covers a pixel.
struct PlacedMark {
  const SpriteMark* mark;
  Vector2 centre;  // pixels from the drawing's centre, y up
  float hx, hy;    // half size in pixels
  float unit;      // pixels per unit of the drawing's half side
  float cosR, sinR;
  float outline, band, radius;

  PlacedMark(const SpriteMark& m, float unit_, float s) : mark(&m), unit(unit_) {
    centre = m.center * unit;
    hx = std::max(0.01f, m.halfSize.x * unit);
    hy = std::max(0.01f, m.halfSize.y * unit);
    float rad = m.rotation * 0.017453292f;
    cosR = std::cos(rad);
    sinR = std::sin(rad);
    outline = m.outline * s;
    band = std::max(1.0f, m.thickness * unit);
    radius = 0.25f * std::min(hx, hy);
  }

  // The mark's colour at a pixel with its coverage in the alpha, or clear.
  Color At(Vector2 p) const {
    Vector2 d = p - centre;
    Vector2 q{d.x * cosR + d.y * sinR, -d.x * sinR + d.y * cosR};  // into the mark's own frame
    float dist;
    if (mark->polygon.size() >= 3) {
      // A polygon stretches with its box; the distance is near enough for edges that smooth.
      dist = PolygonDistance(mark->polygon.data(), mark->polygon.size(), {q.x / hx, q.y / hy}) * std::min(hx, hy);
    } else {
      dist = ShapeDistance(mark->shape, q, hx, hy, radius, band);
    }
    float cover = Coverage(dist - outline) * ClipCoverage(mark->clip, q);
    if (cover <= 0) return Color(0, 0, 0, 0);
    Color c = outline > 0 ? Mix(mark->outlineColor, mark->color, Coverage(dist)) : mark->color;
    c.a *= cover;
    return c;
  }
};

struct Shape {
  const SpriteDrawing& d;
  float hx, hy;   // half size in pixels
  float s;        // pixels per native pixel (the smaller axis, so stretched panels keep their corners)
  float radius;   // rounded corners, pixels
  float outline;  // pixels
  std::vector<PlacedMark> marks;

  Shape(const SpriteDrawing& drawing, int width, int height) : d(drawing) {
    hx = width * 0.5f;
    hy = height * 0.5f;
    float sx = drawing.size.x > 0 ? width / drawing.size.x : 1, sy = drawing.size.y > 0 ? height / drawing.size.y : 1;
    s = std::min(sx, sy);
    float r = drawing.cornerRadius > 0 ? drawing.cornerRadius * s : 0.18f * std::min(width, height);
    radius = std::min(r, std::min(hx, hy));
    outline = drawing.outline * s;
    marks.reserve(drawing.marks.size());
    for (const SpriteMark& m : drawing.marks) marks.emplace_back(m, std::min(hx, hy), s);
  }

  // Signed distance of a point (pixels from the centre, y up) to the shape's edge.
  float Distance(Vector2 p) const {
    float band = outline > 0 ? outline : std::max(1.5f, 0.12f * std::min(hx, hy));
    return ShapeDistance(d.shape, p, hx, hy, radius, band);
  }

  // The colour inside the shape before the outline.
  Color Body(Vector2 p) const {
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
      Color32& px = out[static_cast<size_t>(y) * crop.width + x];
      const float keep = ClipCoverage(drawing.clip, p);
      if (keep <= 0) {
        px = Color32(0, 0, 0, 0);
        continue;
      }
      float dist = shape.Distance(p);
      float cover = Coverage(dist);
      Color c(0, 0, 0, 0);
      if (cover > 0) {
        c = shape.Body(p);
        if (outlined) c = Mix(drawing.accent, c, Coverage(dist + shape.outline));
        c.a *= cover;
      }
      for (const PlacedMark& m : shape.marks) {
        Color top = m.At(p);
        if (top.a > 0) c = Over(top, c);
      }
      c.a *= keep;
      px = c.a > 0 ? c.ToColor32() : Color32(0, 0, 0, 0);
    }
}

}  // namespace engine::sdl
