#pragma once
// The pooled attachment "IceShine": the twinkle on ice bubbles near the bottom of the board. The bubble
// view takes it and returns it when it is reset; its template twinkles by itself.

#include "platform/hf_recycler.h"

class IceShineHandler : public Hollyfen::HFRecycler {
 public:
  static constexpr const char* kTemplateName = "IceShine";
  void DoDataExchange() {}
};
