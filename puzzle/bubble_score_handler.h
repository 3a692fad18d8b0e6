#pragma once
// The pooled floating number "BubbleScore" shown where points are made: it pops in, rises and fades,
// then goes back to the pool. The play screen also floats its weekend-quest points with it.

#include <string_view>

#include "engine/math/color.h"
#include "engine/ref.h"
#include "engine/render/text_mesh.h"
#include "puzzle/pooled_effect.h"

class BubbleScoreHandler : public PooledEffect {
 public:
  static constexpr const char* kTemplateName = "BubbleScore";
  static constexpr float kLifetime = 0.45f;
  static constexpr float kQuestLifetime = 1.0f;

  engine::Ref<engine::TextMesh> text;

  // White `message`, popping in to 1.2 and back to 1 while it rises 0.5 and fades out from 0.15 s; back
  // in the pool at 0.45 s.
  void SetData(std::string_view message);
  // `format` with `point` for its "{0}" (the play screen passes "+{0}") in `color`, at scale 1.2, fading
  // out in 1 s; then back in the pool.
  void ShowQuestPoint(int point, std::string_view format, engine::Color color);
};
