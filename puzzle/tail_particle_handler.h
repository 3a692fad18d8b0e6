#pragma once
// The pooled attachment "Tail": the trail behind a flying shot or a bubble flying to a gauge. The bubble
// view clears it when it starts and returns it when the flight ends or the view is reset.

#include "engine/ref.h"
#include "engine/render/trail_renderer.h"
#include "platform/hf_recycler.h"

class TailParticleHandler : public Hollyfen::HFRecycler {
 public:
  static constexpr const char* kTemplateName = "Tail";

  engine::Ref<engine::TrailRenderer> tr;

  // Forgets the trail so far, so a reused trail draws no streak from its last place.
  void Clear() {
    if (tr) tr->Clear();
  }
};
