/*
 * Fills the number's text and starts one of two timelines, a score pop or a longer quest fade,
 * either of which ends back in the pool.
 */
#include "puzzle/bubble_score_handler.h"

#include <string>

#include "engine/game_object.h"
#include "engine/tween/tween.h"
#include "puzzle/effect_text.h"
#include "scene/renderer_color_tween.h"

void BubbleScoreHandler::SetData(std::string_view message) {
  if (text) {
    text->SetText(message);
    // A reused number may still carry a quest colour or a faded alpha.
    text->SetColor(engine::Color::white());
  }
  FloatAway(text.get(), {{0, 0.5f, 0}, 0.15f, 0.3f, 0.15f, 0.3f});
}

void BubbleScoreHandler::ShowQuestPoint(int point, std::string_view format, engine::Color color) {
  transform().SetLocalScale(1.2f);
  engine::Sequence seq = engine::Sequence::Create().SetId(TweenId());
  if (text) {
    text->SetColor(color);
    text->SetText(EffectText::Format(format, std::to_string(point)));
    seq.Insert(0, RendererColorTween(text.get(), engine::Color(1, 1, 1, 0), kQuestLifetime).SetEase(engine::Ease::OutQuad));
  } else {
    // Without a text, the empty interval still delays the return by 1 s.
    seq.AppendInterval(kQuestLifetime);
  }
  ReturnWhenDone(seq);
}
