#include "puzzle/bubble_handler.h"

#include <utility>

#include "puzzle/bubble_score.h"

void BubbleHandler::SetData(std::shared_ptr<Data::Bubble> record, BubbleState /*hitState*/) {
  bubbleInfo = std::move(record);
  state = BubbleState::Stay;
  iceShine_ = false;
  const int32_t kind = t();
  const int32_t code = c();
  matchScore = BubbleScore::matchScore[kind];
  dropScore = BubbleScore::dropScore[kind];
  effectTime = 0.0f;
  matchedColor = code < 10 ? code : -1;
}
