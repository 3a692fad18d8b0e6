/*
 * Dresses the marker for its kind, then floats it away.
 */
#include "puzzle/plus_minus_handler.h"

#include "engine/game_object.h"

void PlusMinusHandler::SetData(BubbleType kind) {
  if (sprite) {
    sprite->SetSprite(kind == BubbleType::Minus ? kMinusSprite : kPlusSprite);
    sprite->SetColor(engine::Color::white());  // a reused marker comes back faded
    sprite->gameObject()->SetActive(true);
    sprite->SetEnabled(true);
  }
  DoDataExchange();
}

// Rises from 0.3 to 0.45 s and fades from 0.3 to 0.6 s, so the sequence ends at kLifetime.
void PlusMinusHandler::DoDataExchange() { FloatAway(sprite.get(), {{0, 0.5f, 0}, 0.3f, 0.15f, 0.3f, 0.3f}); }
