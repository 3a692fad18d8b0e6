#pragma once
// A booster gauge of the play area (the fire gauge and the beam gauge): its line rises with each
// combo towards full, with a fill sound, a "Combo x n" label from the second combo on and a glow and
// the charge sound when full. Once full it ignores further combos until it is emptied.

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/render/text_mesh.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "scene/animate_direction.h"

class ComboProgress : public engine::Component {
 public:
  static constexpr const char* kComboFormat = "Combo\n x{0}";
  static constexpr const char* kFillSound = "54_common fill";
  static constexpr const char* kFullSound = "16_charging Booster max";
  static constexpr float kLineBottom = -0.65f;  // local y of the empty line
  static constexpr float kLineRange = 1.3f;     // from empty to full
  static constexpr float kLineDepth = -1.5f;

  engine::Ref<engine::GameObject> gaugeFull;  // shown when full
  engine::Ref<engine::GameObject> gaugeLine;  // moved up as the gauge fills
  engine::Ref<engine::GameObject> arrow;      // a hint
  engine::Ref<engine::TextMesh> comboText;    // may be missing
  engine::Ref<AnimateDirection> aniComboText;  // runs by itself on the label
  bool isFullGauge = false;

  void InitGauge();
  // `popCombo` of `comboCount` combos; nothing for no combo or a full gauge.
  void SetGauge(int comboCount, int popCombo);
  void SetArrow(bool isActive) {
    if (arrow) arrow->SetActive(isActive);
  }

 private:
  void StopText();

  engine::Tween lineTween_;
  engine::Sequence textSeq_;
};
