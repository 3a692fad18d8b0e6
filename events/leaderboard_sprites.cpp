// The leaderboard's drawings: panels, rows, tabs, buttons and medals, in the canvas's palette.

#include <string>

#include "engine/render/sprite_catalogue.h"
#include "events/leaderboard_templates.h"

using engine::Color;
using engine::SpriteDrawing;
using engine::SpriteShape;

namespace {

// Describes a rounded rectangle that can be drawn at sizes other than its own, which is how one
// small drawing serves both rows and large panels.
SpriteDrawing Panel(std::string name, Color fill, Color accent, float w, float h, float radius, float outline) {
  SpriteDrawing d;
  d.name = std::move(name);
  d.shape = SpriteShape::RoundedRect;
  d.fill = fill;
  d.accent = accent;
  d.size = {w, h};
  d.cornerRadius = radius;
  d.outline = outline;
  // The border is the part kept unstretched on each side, and it must hold the whole corner and
  // outline. For "lb_panel" it is 26 + 4 + 2 = 32, leaving 56 of 120 to stretch. "lb_button" is
  // the tightest: 18 + 3 + 2 = 23 on each side leaves only 2 of its height of 48, so a larger
  // radius needs a larger drawing.
  d.borderLeft = d.borderRight = d.borderBottom = d.borderTop = radius + outline + 2;
  return d;
}

// Sets no borders, unlike Panel, since a medal is not meant to be stretched.
SpriteDrawing Medal(std::string name, Color fill, std::string glyph) {
  SpriteDrawing d;
  d.name = std::move(name);
  d.shape = SpriteShape::Circle;
  d.fill = fill;
  d.accent = {0.25f, 0.18f, 0.05f, 1};
  d.shaded = true;
  d.size = {48, 48};
  d.glyph = std::move(glyph);
  return d;
}

}  // namespace

// The templates find these drawings by name only, so a name changed here must change there too.
void RegisterLeaderboardSprites() {
  auto add = [](SpriteDrawing d) { engine::SpriteCatalogue::Register(std::move(d)); };
  const Color edge{0.55f, 0.65f, 0.95f, 1};
  add(Panel("lb_panel", {0.12f, 0.15f, 0.28f, 1}, edge, 120, 120, 26, 4));
  add(Panel("lb_panel_offline", {0.20f, 0.16f, 0.24f, 1}, {0.80f, 0.55f, 0.70f, 1}, 120, 120, 26, 4));
  add(Panel("lb_row", {0.20f, 0.25f, 0.42f, 1}, {0.30f, 0.36f, 0.55f, 1}, 64, 40, 10, 2));
  add(Panel("lb_row_me", {0.18f, 0.48f, 0.30f, 1}, {0.55f, 0.95f, 0.55f, 1}, 64, 40, 10, 3));
  add(Panel("lb_row_gold", {0.46f, 0.38f, 0.12f, 1}, {1.0f, 0.82f, 0.25f, 1}, 64, 40, 10, 2));
  add(Panel("lb_row_silver", {0.36f, 0.39f, 0.46f, 1}, {0.82f, 0.85f, 0.92f, 1}, 64, 40, 10, 2));
  add(Panel("lb_row_bronze", {0.42f, 0.28f, 0.18f, 1}, {0.85f, 0.55f, 0.32f, 1}, 64, 40, 10, 2));
  add(Panel("lb_tab_on", {0.95f, 0.62f, 0.15f, 1}, {1.0f, 0.85f, 0.45f, 1}, 64, 48, 16, 3));
  add(Panel("lb_tab_off", {0.25f, 0.30f, 0.46f, 1}, {0.40f, 0.46f, 0.65f, 1}, 64, 48, 16, 3));
  add(Panel("lb_button", {0.25f, 0.65f, 0.30f, 1}, {0.60f, 0.90f, 0.60f, 1}, 64, 48, 18, 3));
  add(Panel("lb_button_blue", {0.22f, 0.42f, 0.80f, 1}, {0.55f, 0.72f, 1.0f, 1}, 64, 48, 18, 3));
  add(Panel("lb_field", {0.95f, 0.96f, 0.98f, 1}, {0.55f, 0.60f, 0.75f, 1}, 64, 48, 12, 3));
  add(Panel("lb_list", {0.17f, 0.21f, 0.36f, 1}, edge, 64, 64, 14, 3));
  // Filled in by hand because it is a circle with an outline, which neither helper makes.
  SpriteDrawing close;
  close.name = "lb_close";
  close.shape = SpriteShape::Circle;
  close.fill = {0.85f, 0.25f, 0.25f, 1};
  close.accent = {1, 1, 1, 1};
  close.outline = 3;
  close.size = {56, 56};
  close.glyph = "X";
  add(close);
  // The row template builds these three names from "lb_medal_" and the rank.
  add(Medal("lb_medal_1", {1.0f, 0.80f, 0.20f, 1}, "1"));
  add(Medal("lb_medal_2", {0.78f, 0.80f, 0.86f, 1}, "2"));
  add(Medal("lb_medal_3", {0.85f, 0.52f, 0.28f, 1}, "3"));
}
