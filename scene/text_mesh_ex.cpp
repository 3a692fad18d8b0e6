/*
 * Counts a label's number towards a goal through a routine on the component that woke last.
 * IncreaseNumberWithAnimation reads the start from the label's text, and CoIncreaseNumber then
 * asks StepsDue each frame how far the count should be. Show does the writing for both and keeps
 * the write count.
 */
#include "scene/text_mesh_ex.h"

#include <cstdlib>

#include "engine/engine.h"
#include "engine/time.h"
#include "platform/debugger.h"
#include "platform/invariant_text.h"

using Hollyfen::Debugger;
using Hollyfen::InvariantText;

namespace {

engine::Ref<TextMeshEx> current;
int64_t writes = 0;

// Initialised for its side effect: it registers the hook that clears the current instance and the
// write count on an engine reset.
const bool resetHooked = (engine::Engine::AddResetHook([] { TextMeshEx::ResetForTests(); }), true);

void Show(engine::TextMesh& label, int64_t value) {
  char buf[InvariantText::kN0Size];
  label.SetText(InvariantText::N0(value, buf));
  ++writes;
}

}  // namespace

TextMeshEx* TextMeshEx::instance() { return current.get(); }

int64_t TextMeshEx::labelWrites() { return writes; }

void TextMeshEx::ResetForTests() {
  current = nullptr;
  writes = 0;
}

void TextMeshEx::Awake() {
  (void)resetHooked;
  current = this;
}

int TextMeshEx::TrimToNumber(std::string_view text) {
  int64_t value = 0;
  bool any = false;
  for (char c : text) {
    if (NUMBERS.find(c) == std::string_view::npos) continue;
    any = true;
    value = value * 10 + (c - '0');
    // Checked after each digit, so the 64-bit value cannot overflow however long the text is.
    // Clearing any sends "2147483648" down the same error path as a text without digits.
    if (value > INT32_MAX) {
      any = false;
      break;
    }
  }
  if (!any) {
    Debugger::LogError("Error : TrimToNumber");
    return 0;
  }
  return static_cast<int>(value);
}

int TextMeshEx::TrimToNumber(const engine::TextMesh* label) { return TrimToNumber(label ? label->text() : ""); }

int64_t TextMeshEx::StepsDue(float elapsed, float duration, int64_t distance) {
  if (distance <= 0) return 0;
  if (!(duration > 0)) return distance;  // no time to spread over (or none that reads as a number)
  // Step k is due once elapsed >= duration / distance * k, in the float arithmetic the unit-step
  // loop uses; that is monotonic in k, so the last step due is found by halving.
  const float interval = duration / static_cast<float>(distance);
  auto due = [&](int64_t k) { return elapsed >= interval * static_cast<float>(k); };
  if (!due(0)) return 0;
  int64_t lo = 0, hi = distance - 1;  // due(lo) holds
  while (lo < hi) {
    // Rounds up so that lo = mid always moves forward; rounding down with lo 0 and hi 1 would
    // repeat forever.
    const int64_t mid = lo + (hi - lo + 1) / 2;
    if (due(mid)) lo = mid;
    else hi = mid - 1;
  }
  return lo + 1;
}

void TextMeshEx::IncreaseNumberWithAnimation(engine::TextMesh* label, int goal, float duration) {
  if (!label) {
    Debugger::LogError("TextMeshEx.IncreaseNumberWithAnimation : the label is null.");
    return;
  }
  const int start = TrimToNumber(label);
  if (start == goal) return;
  TextMeshEx* runner = instance();
  if (runner && runner->isActiveAndEnabled()) {
    runner->routine = runner->StartRoutine(CoIncreaseNumber(label, start, goal, duration));
    return;
  }
  // Nothing can count: the label still ends on the right number.
  Debugger::LogWarning(runner ? "TextMeshEx.IncreaseNumberWithAnimation : the counting object is inactive; showing the goal."
                              : "TextMeshEx.IncreaseNumberWithAnimation : no TextMeshEx to count on; showing the goal.");
  Show(*label, goal);
}

engine::Routine TextMeshEx::CoIncreaseNumber(engine::Ref<engine::TextMesh> label, int start, int goal, float duration) {
  // Widened before subtracting, since counting from 2147483647 to a negative goal spans more than
  // an int holds.
  const int64_t distance = std::llabs(static_cast<int64_t>(goal) - start);
  const int64_t direction = start < goal ? 1 : -1;
  float time = 0;
  int64_t shown = 0;
  for (;;) {
    // Fetched again each frame, because the label can be destroyed while the routine waits.
    engine::TextMesh* text = label.get();
    if (!text) co_return;  // the label went away
    const int64_t due = StepsDue(time, duration, distance);
    // Steps that fell due together are written once, as the latest value; a frame with no new step
    // writes nothing.
    if (due > shown) {
      shown = due;
      Show(*text, start + direction * shown);
      if (shown == distance) co_return;
    }
    time += engine::Time::deltaTime();
    co_await engine::NextFrame{};
  }
}
