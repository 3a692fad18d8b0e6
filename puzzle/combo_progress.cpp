/*
 * Moves a gauge line up as combos are popped, with a sound and a floating count, until the gauge
 * is full. Fullness latches: further calls to SetGauge change nothing until InitGauge resets it. A
 * running tween is killed before its successor starts, so the old and the new do not pull at the
 * same object.
 */
#include "puzzle/combo_progress.h"

#include <algorithm>
#include <string>

#include "platform/hf_sound_helper.h"
#include "puzzle/effect_text.h"

namespace {

constexpr engine::Vector3 kTextRest{0, 0, 3};
constexpr engine::Vector3 kTextUp{0, 1.6f, 3};

}  // namespace

void ComboProgress::StopText() {
  textSeq_.Kill();
  if (comboText) comboText->gameObject()->SetActive(false);
}

void ComboProgress::InitGauge() {
  lineTween_.Kill();
  if (comboText) StopText();
  if (gaugeFull) gaugeFull->SetActive(false);
  if (gaugeLine) gaugeLine->transform().SetLocalPosition({0, kLineBottom, kLineDepth});
  isFullGauge = false;
  SetArrow(false);
}

void ComboProgress::SetGauge(int comboCount, int popCombo) {
  if (popCombo == 0 || isFullGauge) return;
  lineTween_.Kill();
  if (popCombo < comboCount) {
    Hollyfen::HFSoundHelper::Play(kFillSound);
  } else {
    Hollyfen::HFSoundHelper::Play(kFullSound);
    if (gaugeFull) gaugeFull->SetActive(true);
  }
  // A gauge of no combos is full at the first one.
  const float fill = comboCount > 0 ? std::min(1.0f, static_cast<float>(popCombo) / static_cast<float>(comboCount)) : 1.0f;
  if (fill >= 1) isFullGauge = true;
  // With 2 of 4 combos the line goes half of kLineRange above kLineBottom; beyond the goal, fill
  // stays at 1.
  if (gaugeLine)
    lineTween_ = engine::Tween::MoveLocal(gaugeLine->transform(), {0, fill * kLineRange + kLineBottom, kLineDepth}, 0.3f);
  if (popCombo > 1 && comboText) {
    textSeq_.Kill();
    comboText->SetText(EffectText::Format(kComboFormat, std::to_string(popCombo)));
    engine::GameObject* label = comboText->gameObject();
    engine::Transform& t = label->transform();
    t.SetLocalPosition(kTextRest);
    label->SetActive(true);
    // The callback runs later, when the label may be gone, so it holds a Ref it can test.
    engine::Ref<engine::GameObject> shown(label);
    // The count rises for 0.5 s, holds until 1.0 s, sinks back by 1.5 s and is then hidden.
    textSeq_ = engine::Sequence::Create()
                   .Insert(0, engine::Tween::MoveLocal(t, kTextUp, 0.5f))
                   .Insert(1.0f, engine::Tween::MoveLocal(t, kTextRest, 0.5f))
                   .OnComplete([shown] {
                     if (shown) shown->SetActive(false);
                   });
    textSeq_.Play();
  }
}
