/*
 * Writes the signed amount and its colour, then starts the float-away animation.
 */
#include "puzzle/remain_plus_minus_handler.h"

#include <cstdlib>
#include <string>

void RemainPlusMinusHandler::SetData(int32_t count) {
  if (text) {
    // Widened before the sign is dropped, because 2147483648 does not fit in int32_t.
    const std::string amount = std::to_string(std::llabs(static_cast<long long>(count)));
    text->SetText((count < 0 ? "- " : "+ ") + amount);
    text->SetColor(count < 0 ? kMinusColor : kPlusColor);
  }
  DoDataExchange();
}

void RemainPlusMinusHandler::DoDataExchange() { FloatAway(text.get(), {{0, 0.5f, 0}, 0.15f, 0.3f, 0.3f, 0.3f}); }
