/*
 * Shows a combo message: rewrites the pooled text in white, then floats it away.
 */
#include "puzzle/bubble_combo_score_handler.h"

#include "engine/game_object.h"

void BubbleComboScoreHandler::SetData(std::string_view message) {
  if (text) {
    text->SetText(message);
    text->SetColor(engine::Color::white());
  }
  FloatAway(text.get(), {{0, 0.5f, -3}, 0.3f, 0.3f, 0.3f, 0.3f});
}
