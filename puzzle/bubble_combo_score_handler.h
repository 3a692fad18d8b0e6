#pragma once
// The pooled compliment "BubbleComboScore" ("GREAT!", ...) floated over a combo: it pops in, then rises
// towards the viewer and fades, and goes back to the pool.

#include <string_view>

#include "engine/ref.h"
#include "engine/render/text_mesh.h"
#include "puzzle/pooled_effect.h"

class BubbleComboScoreHandler : public PooledEffect {
 public:
  static constexpr const char* kTemplateName = "BubbleComboScore";
  static constexpr float kLifetime = 0.6f;

  engine::Ref<engine::TextMesh> text;

  // White `message`, popping in to 1.2 and back to 1, then moving by (0, 0.5, -3) and fading out from
  // 0.3 s; back in the pool at 0.6 s.
  void SetData(std::string_view message);
};
