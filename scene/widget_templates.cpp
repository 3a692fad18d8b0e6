/*
 * Puts the drawings for the switch and the spinner into the sprite catalogue, then calls the
 * registration of each widget template. The drawings go first, so they are present before any
 * template is.
 */
#include "scene/widget_templates.h"

#include <string>

#include "engine/render/sprite_catalogue.h"
#include "scene/screen_layout.h"

namespace {

void RegisterWidgetSprites() {
  constexpr engine::Color kWhite{1, 1, 1, 1};
  constexpr engine::Color kEdge{0.78f, 0.78f, 0.80f, 1};
  // The back plate is drawn white and tinted by the switch (grey off, green on).
  engine::SpriteCatalogue::Register(PillDrawing("ui_switch_plate", kWhite, kWhite, 112, 64, 2));
  // The front is 8 smaller than the plate both ways, leaving a rim of 4 when centred; the knob
  // matches its height.
  engine::SpriteCatalogue::Register(PillDrawing("ui_switch_front", {0.97f, 0.97f, 0.98f, 1}, {0.97f, 0.97f, 0.98f, 1}, 104, 56, 2));
  engine::SpriteCatalogue::Register(PillDrawing("ui_switch_knob", kWhite, kEdge, 56, 56, 2));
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
