#include "scene/widget_templates.h"

#include <string>

#include "engine/render/sprite_catalogue.h"

namespace {

engine::SpriteDrawing Pill(std::string name, engine::Color fill, engine::Color outline, float w, float h) {
  engine::SpriteDrawing d;
  d.name = std::move(name);
  d.shape = engine::SpriteShape::RoundedRect;
  d.fill = fill;
  d.accent = outline;
  d.size = {w, h};
  d.cornerRadius = h / 2;
  d.outline = 2;
  d.borderLeft = d.borderRight = h / 2;  // sliced wider, the round ends keep their shape
  d.borderBottom = d.borderTop = 0;
  return d;
}

void RegisterWidgetSprites() {
  constexpr engine::Color kWhite{1, 1, 1, 1};
  constexpr engine::Color kEdge{0.78f, 0.78f, 0.80f, 1};
  // The back plate is drawn white and tinted by the switch (grey off, green on).
  engine::SpriteCatalogue::Register(Pill("ui_switch_plate", kWhite, kWhite, 112, 64));
  engine::SpriteCatalogue::Register(Pill("ui_switch_front", {0.97f, 0.97f, 0.98f, 1}, {0.97f, 0.97f, 0.98f, 1}, 104, 56));
  engine::SpriteCatalogue::Register(Pill("ui_switch_knob", kWhite, kEdge, 56, 56));
  engine::SpriteDrawing dot;
  dot.name = "ui_spinner_dot";
  dot.shape = engine::SpriteShape::Circle;
  dot.fill = dot.accent = kWhite;
  dot.size = {16, 16};
  engine::SpriteCatalogue::Register(dot);
}

}  // namespace

void RegisterWidgetTemplates() {
  RegisterWidgetSprites();
  RegisterIOSSwitchTemplate();
  RegisterMessageBlockTemplate();
  RegisterTextButtonTemplate();
}
