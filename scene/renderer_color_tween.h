#pragma once
// A tween of a sprite's or text's colour (alpha included) that stops quietly when the renderer is
// destroyed; what the small animations fade with.

#include "engine/math/color.h"
#include "engine/ref.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"

inline engine::Tween RendererColorTween(engine::Renderer* renderer, engine::Color end, float duration) {
  engine::Ref<engine::Renderer> r(renderer);
  return engine::Tween::ToColor(
      renderer, [r] { return r ? r->color() : engine::Color::white(); },
      [r](engine::Color c) {
        if (r) r->SetColor(c);
      },
      end, duration);
}
