// The drawings of the effects and displays. Effect drawings are one unit across at scale 1 (their
// native pixels are their pixels per unit) and white, so the templates tint and size them.

#include <string>

#include "engine/render/sprite_catalogue.h"
#include "puzzle/puzzle_effect_templates.h"

namespace {

using engine::Color;
using engine::SpriteDrawing;
using engine::SpriteShape;

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kGold{1.0f, 0.80f, 0.15f, 1};
constexpr Color kDarkGold{0.60f, 0.42f, 0.05f, 1};
constexpr Color kPanel{0.10f, 0.12f, 0.22f, 0.9f};
constexpr Color kPanelEdge{0.55f, 0.65f, 0.9f, 1};

SpriteDrawing Shape(std::string name, SpriteShape shape, Color fill, Color accent, float w, float h, float outline,
                    std::string glyph = {}) {
  SpriteDrawing d;
  d.name = std::move(name);
  d.shape = shape;
  d.fill = fill;
  d.accent = accent;
  d.size = {w, h};
  d.outline = outline;
  d.glyph = std::move(glyph);
  return d;
}

// White, one unit across per 96 pixels.
SpriteDrawing Unit(std::string name, SpriteShape shape, float w = 96, float h = 96, float outline = 0) {
  SpriteDrawing d = Shape(std::move(name), shape, kWhite, kWhite, w, h, outline);
  d.pixelsPerUnit = 96;
  return d;
}

}  // namespace

void RegisterEffectSprites() {
  auto add = [](SpriteDrawing d) { engine::SpriteCatalogue::Register(std::move(d)); };

  // Effect pieces, white, one unit across.
  add(Unit("fx_ring", SpriteShape::Ring, 96, 96, 10));
  add(Unit("fx_ring_thin", SpriteShape::Ring, 96, 96, 4));
  add(Unit("fx_disc", SpriteShape::Circle));
  add(Unit("fx_star", SpriteShape::Star));
  add(Unit("fx_shard", SpriteShape::Diamond, 48, 96));
  add(Unit("fx_splinter", SpriteShape::Rect, 96, 30));
  add(Unit("fx_bar", SpriteShape::Rect));
  SpriteDrawing glow = Unit("fx_beam_idle", SpriteShape::Diamond, 32, 48);
  glow.fill = {1, 0.95f, 0.45f, 1};
  add(glow);
  // The beam from the launcher up across the board: 0.6 by 20 units, drawn from its foot.
  SpriteDrawing beam = Unit("fx_beam_play", SpriteShape::RoundedRect, 29, 960);
  beam.pixelsPerUnit = 48;
  beam.fill = {1, 0.96f, 0.55f, 0.9f};
  beam.accent = kWhite;
  beam.outline = 5;
  beam.cornerRadius = 14;
  add(beam);

  // Landing markers and the editor's empty cell.
  SpriteDrawing marker = Unit("fx_guide_area", SpriteShape::Circle, 96, 96, 8);
  marker.fill = kWhite.WithAlpha(0.45f);
  add(marker);
  SpriteDrawing cell = Unit("fx_default_board", SpriteShape::Ring, 96, 96, 3);
  cell.fill = {0.7f, 0.75f, 0.9f, 0.35f};
  add(cell);

  // The score bar and its stars.
  add(Shape("ui_score_bar_back", SpriteShape::RoundedRect, kPanel, kPanelEdge, 256, 32, 3));
  add(Shape("ui_score_bar_fill", SpriteShape::RoundedRect, kGold, kDarkGold, 240, 20, 2));
  add(Shape("img_star_big", SpriteShape::Star, kGold, kDarkGold, 96, 96, 5));

  // The booster gauge.
  add(Shape("ui_gauge_back", SpriteShape::RoundedRect, kPanel, kPanelEdge, 48, 80, 3));
  add(Shape("ui_gauge_line", SpriteShape::Rect, {1, 0.55f, 0.15f, 1}, kWhite, 40, 7, 1));
  add(Shape("ui_gauge_full", SpriteShape::Ring, kGold, kGold, 96, 96, 6));
  add(Shape("ui_gauge_arrow", SpriteShape::Diamond, kWhite, kDarkGold, 32, 32, 2, "^"));
}
