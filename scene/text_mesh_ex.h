#pragma once
// The number count-up of text labels (coins, rewards): the number a label shows runs up or down to a
// new value one unit at a time within the given seconds, written with digit groups ("1,234"). The
// count runs as a routine on the TextMeshEx that woke last (the director's), so it stops when that
// object is deactivated. However far it counts, the label is written at most once a frame, with the
// value the schedule has reached by then: counting to the wallet's unlimited 2147483647 finishes on
// time, showing the same numbers a short count would show at those moments.

#include <cstdint>
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/text_mesh.h"
#include "engine/routine.h"

class TextMeshEx : public engine::Component {
 public:
  // The characters kept when a label's text is read as a number.
  static constexpr std::string_view NUMBERS = "0123456789";

  // The TextMeshEx that woke last; none before the first wakes or once it is gone.
  static TextMeshEx* instance();
  // The count-up started last on this instance.
  engine::RoutineHandle routine;

  void Awake() override;

  // Counts `label` from the number it shows to `goal` within `duration` seconds: the first step shows
  // at once, the last at duration x (distance - 1) / distance. A label that already shows `goal` is
  // not touched. Without a live instance to run on, the label shows `goal` at once.
  static void IncreaseNumberWithAnimation(engine::TextMesh* label, int goal, float duration);
  // The number formed by the digits of the text, every other character dropped ("12,345 coins" gives
  // 12345, "-5" gives 5). No digits, or more than 32 bits hold, log "Error : TrimToNumber" and give 0.
  static int TrimToNumber(std::string_view text);
  static int TrimToNumber(const engine::TextMesh* label);

  // How many steps of a count over `distance` units in `duration` seconds have shown once `elapsed`
  // seconds have passed: step k shows once elapsed >= duration / distance x k (in float, as a
  // unit-step loop reckons it). No time to spread over shows every step at once.
  static int64_t StepsDue(float elapsed, float duration, int64_t distance);
  // Label texts written by count-ups since the last reset: what shows that a long count writes once
  // a frame.
  static int64_t labelWrites();

  static void ResetForTests();

 private:
  static engine::Routine CoIncreaseNumber(engine::Ref<engine::TextMesh> label, int start, int goal, float duration);
};
