#pragma once
// The pooled view of one bubble (template "Bubble"): bound to a shared bubble record and carrying the
// bubble's turn state and the values the rules read. Drawing, attachments and animations come with the
// full view; until then it keeps only the data.

#include <cstdint>
#include <memory>

#include "data/bubble.h"
#include "engine/ref.h"
#include "platform/hf_recycler.h"
#include "puzzle/bubble_state.h"

class BubbleHandler : public Hollyfen::HFRecycler {
 public:
  static constexpr const char* kTemplateName = "Bubble";

  // Shared, not copied: the board makes one record per cell, the editor binds the level's own, and the
  // change animations write `c` and `t` into this very record.
  std::shared_ptr<Data::Bubble> bubbleInfo;
  BubbleState state = BubbleState::Stay;
  int32_t matchScore = 0;  // from BubbleScore at binding
  int32_t dropScore = 0;
  engine::Ref<BubbleHandler> hitBubble;  // set by the match rules, kept across bindings
  float effectTime = 0.0f;               // seconds before this bubble's pop starts
  int32_t matchedColor = -1;             // at binding `c` when it is one colour, else -1

  // Binds the view to the record in state Stay and takes the kind's scores; the state argument (Ice or
  // Wood) only asks for a hit effect, which the full view plays.
  void SetData(std::shared_ptr<Data::Bubble> record, BubbleState hitState = BubbleState::Stay);

  // The ice shine of the deepest rows; cleared when the view is bound again.
  void SetIceShine() { iceShine_ = true; }
  bool HasIceShine() const { return iceShine_; }

  int32_t x() const { return bubbleInfo ? bubbleInfo->x : 0; }
  int32_t y() const { return bubbleInfo ? bubbleInfo->y : 0; }
  int32_t c() const { return bubbleInfo ? bubbleInfo->c : 0; }
  int32_t t() const { return bubbleInfo ? bubbleInfo->t : 0; }

 private:
  bool iceShine_ = false;
};
