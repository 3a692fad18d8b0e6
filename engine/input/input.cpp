/*
 * Turns queued device events into input state that stays fixed for a frame. The Push functions
 * only append to the queue; the input phase first ages the previous frame's state, then feeds
 * events to Apply in order until one is refused. A refused event stays at the front and is tried
 * again next frame, so Apply must decide to refuse before it changes anything. Everything lives in
 * one static InputState, which the getters only read.
 */
#include "engine/input/input.h"

#include <array>
#include <deque>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/time.h"

namespace engine {
namespace {

constexpr int kButtons = 3;
constexpr int kKeys = static_cast<int>(KeyCode::Count);

// One record serves every kind of event, and each kind fills only the fields it needs; for the
// wheel, position carries the notches.
struct Event {
  enum class Type { Touch, MouseButton, MouseMove, MouseWheel, Key, Text };
  Type type = Type::Touch;
  int id = 0;  // finger or button
  TouchPhase phase = TouchPhase::Began;
  bool down = false;
  KeyCode key = KeyCode::None;
  Vector2 position{};
  std::string text;
};

// The held arrays persist across frames, while the down and up arrays mark changes and last one
// frame.
struct InputState {
  std::vector<Touch> touches;
  int syntheticFinger = -1;  // the touch the mouse stands in for
  int primaryFinger = -1;    // the finger that drives mouse button 0
  std::array<bool, kButtons> held{}, down{}, up{};
  Vector2 mouse{};
  Vector2 wheel{};
  std::array<bool, kKeys> keyHeld{}, keyDown{}, keyUp{};
  std::string typed;
  bool multiTouch = true;
  bool mouseAsTouch = true;
  bool touchesAsMouse = true;
  std::deque<Event> queue;
  bool hooked = false;
};

// A function-local static is built on first use, so it is ready even for a call made during static
// initialization.
InputState& S() {
  static InputState state;
  return state;
}

// The comma expression exists for its side effect: the reset hook gets added during static
// initialization.
const bool registered = (Engine::AddResetHook([] { Input::Reset(); }), true);

// The pointer goes stale as soon as a touch is added to or erased from the vector.
Touch* FindTouch(int finger) {
  for (Touch& t : S().touches)
    if (t.fingerId == finger) return &t;
  return nullptr;
}

// Doesn't check the range of b; callers do that first.
bool ButtonChangedThisFrame(int b) { return S().down[b] || S().up[b]; }

// Touch state changes, without the mouse mapping. False when the event must wait for the next frame.
bool ApplyTouch(int finger, TouchPhase phase, Vector2 pos) {
  InputState& s = S();
  Touch* t = FindTouch(finger);
  switch (phase) {
    case TouchPhase::Began:
      // A lifted finger stays listed for the rest of the frame; reusing its entry now would hide
      // the lift.
      if (t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled)) return false;
      if (t) {  // a second down for a finger already down reads as a move
        t->deltaPosition += pos - t->position;
        t->position = pos;
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
        return true;
      }
      s.touches.push_back({finger, pos, pos, {}, Time::unscaledDeltaTime(), 1, TouchPhase::Began});
      return true;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return true;  // nothing to move
      // Movement adds up within a frame: going from x 10 to 13 and then to 15 gives a delta of 5.
      t->deltaPosition += pos - t->position;
      t->position = pos;
      // A touch that began this frame keeps Began even if it moves, so readers don't miss its
      // start.
      if (t->phase != TouchPhase::Began && (t->deltaPosition.x != 0 || t->deltaPosition.y != 0)) t->phase = TouchPhase::Moved;
      return true;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return true;  // already up
      // The touch began in this very frame, so the lift waits and Began can be seen for a full
      // frame.
      if (t->phase == TouchPhase::Began) return false;
      t->deltaPosition += pos - t->position;
      t->position = pos;
      t->phase = phase;
      return true;
  }
  return true;
}

bool ApplyButton(int b, bool down, Vector2 pos) {
  InputState& s = S();
  if (b < 0 || b >= kButtons) return true;
  if (down == s.held[b]) {  // repeated down or stray up
    s.mouse = pos;
    return true;
  }
  // A second change in one frame would set both down and up, so it waits.
  if (ButtonChangedThisFrame(b)) return false;
  s.held[b] = down;
  (down ? s.down : s.up)[b] = true;
  s.mouse = pos;
  return true;
}

bool RealTouchDown() {
  for (const Touch& t : S().touches)
    if (t.fingerId != S().syntheticFinger && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return true;
  return false;
}

bool Apply(const Event& e) {
  InputState& s = S();
  switch (e.type) {
    case Event::Type::Touch: {
      // A finger drives button 0 if it already does, or if it lands while none does. A second
      // finger held down doesn't take over when the first lifts, since only Began qualifies.
      bool primary = s.touchesAsMouse && (e.id == s.primaryFinger || (s.primaryFinger < 0 && e.phase == TouchPhase::Began));
      bool ending = e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled;
      // Decided before ApplyTouch adds the finger. If finger 1 lifts and finger 2 lands in the
      // same frame, button 0 has just gone up, so the landing waits and the button's next press
      // gets its own frame.
      if (primary && (e.phase == TouchPhase::Began || ending) && ButtonChangedThisFrame(0) && !FindTouch(e.id))
        return false;
      if (!ApplyTouch(e.id, e.phase, e.position)) return false;
      if (primary) {
        if (e.phase == TouchPhase::Began && s.primaryFinger < 0) s.primaryFinger = e.id;
        if (ending) {
          ApplyButton(0, false, e.position);
          s.primaryFinger = -1;
        } else if (e.phase == TouchPhase::Began) {
          ApplyButton(0, true, e.position);
        } else {
          s.mouse = e.position;
        }
      }
      return true;
    }
    case Event::Type::MouseButton: {
      if (e.id == 0 && !e.down == !s.held[0]) {
        s.mouse = e.position;
        return true;
      }
      // ApplyButton would refuse as well, but only after the touch had changed, and the retry next
      // frame would then change it a second time.
      if (e.id >= 0 && e.id < kButtons && ButtonChangedThisFrame(e.id)) return false;
      bool asTouch = e.id == 0 && s.mouseAsTouch && (e.down ? !RealTouchDown() : s.syntheticFinger >= 0);
      if (asTouch && e.down) {
        if (!ApplyTouch(0, TouchPhase::Began, e.position)) return false;
        s.syntheticFinger = 0;
      } else if (asTouch) {
        ApplyTouch(s.syntheticFinger, TouchPhase::Ended, e.position);
        s.syntheticFinger = -1;
      }
      return ApplyButton(e.id, e.down, e.position);
    }
    case Event::Type::MouseMove:
      s.mouse = e.position;
      if (s.syntheticFinger >= 0) ApplyTouch(s.syntheticFinger, TouchPhase::Moved, e.position);
      return true;
    case Event::Type::MouseWheel:
      s.wheel += e.position;
      return true;
    case Event::Type::Key: {
      int k = static_cast<int>(e.key);
      if (k <= 0 || k >= kKeys) return true;
      if (e.down == s.keyHeld[k]) return true;  // auto-repeat or stray release
      // This key already changed in this frame, so a quick release waits behind its press.
      if (s.keyDown[k] || s.keyUp[k]) return false;
      s.keyHeld[k] = e.down;
      (e.down ? s.keyDown : s.keyUp)[k] = true;
      return true;
    }
    case Event::Type::Text:
      s.typed += e.text;
      return true;
  }
  return true;
}

void Push(Event e) {
  Input::EnsureHooked();
  S().queue.push_back(std::move(e));
}

}  // namespace

void Input::EnsureHooked() {
  (void)registered;
  if (S().hooked) return;
  S().hooked = true;
  // The hooked flag is part of InputState, so Reset clears it and the next push adds the hook
  // again.
  Engine::Get().AddPhaseHook(FramePhase::Input, [] { Input::ApplyQueuedEvents(); });
}

void Input::ApplyQueuedEvents() {
  InputState& s = S();
  // Last frame's transitions become steady state.
  std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  // Ageing must come before the queue is applied, or it would wipe out the new changes. It also
  // clears everything that can cause a refusal, so the first waiting event always gets through and
  // the queue keeps moving.
  for (Touch& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
    t.deltaTime = Time::unscaledDeltaTime();
  }
  s.down.fill(false);
  s.up.fill(false);
  s.keyDown.fill(false);
  s.keyUp.fill(false);
  s.typed.clear();
  s.wheel = {};
  while (!s.queue.empty()) {
    if (!Apply(s.queue.front())) break;  // it would hide an earlier change: next frame
    s.queue.pop_front();
  }
}

int Input::touchCount() {
  int n = static_cast<int>(S().touches.size());
  // With multi-touch off, three touches count as 1, and none still count as 0.
  return S().multiTouch || n == 0 ? n : 1;
}

Touch Input::GetTouch(int index) {
  // Checks against touchCount, so with multi-touch off index 1 is out of range even if a second
  // finger is down. The index is a place in the list, not a finger id.
  if (index < 0 || index >= touchCount()) {
    Log::Error("Input.GetTouch: index " + std::to_string(index) + " out of range");
    return {};
  }
  return S().touches[index];
}

bool Input::multiTouchEnabled() { return S().multiTouch; }
void Input::SetMultiTouchEnabled(bool on) { S().multiTouch = on; }

// The range test comes first and short-circuits, so a bad button number reads as false without
// indexing the array.
bool Input::GetMouseButton(int b) { return b >= 0 && b < kButtons && S().held[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < kButtons && S().down[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < kButtons && S().up[b]; }
Vector3 Input::mousePosition() { return {S().mouse.x, S().mouse.y, 0}; }
Vector2 Input::mouseScrollDelta() { return S().wheel; }

bool Input::GetKey(KeyCode key) {
  int k = static_cast<int>(key);
  return k > 0 && k < kKeys && S().keyHeld[k];
}
bool Input::GetKeyDown(KeyCode key) {
  int k = static_cast<int>(key);
  return k > 0 && k < kKeys && S().keyDown[k];
}
bool Input::GetKeyUp(KeyCode key) {
  int k = static_cast<int>(key);
  return k > 0 && k < kKeys && S().keyUp[k];
}
// Held mouse buttons count too, and so does button 0 when a finger drives it.
bool Input::anyKey() {
  for (bool b : S().keyHeld)
    if (b) return true;
  for (bool b : S().held)
    if (b) return true;
  return false;
}
const std::string& Input::inputString() { return S().typed; }

bool Input::mouseAsTouch() { return S().mouseAsTouch; }
void Input::SetMouseAsTouch(bool on) { S().mouseAsTouch = on; }
bool Input::touchesAsMouse() { return S().touchesAsMouse; }
void Input::SetTouchesAsMouse(bool on) { S().touchesAsMouse = on; }

void Input::PushTouch(int fingerId, TouchPhase phase, Vector2 position) {
  Event e;
  e.type = Event::Type::Touch;
  e.id = fingerId;
  e.phase = phase;
  e.position = position;
  Push(std::move(e));
}

void Input::PushMouseButton(int button, bool down, Vector2 position) {
  Event e;
  e.type = Event::Type::MouseButton;
  e.id = button;
  e.down = down;
  e.position = position;
  Push(std::move(e));
}

void Input::PushMouseMove(Vector2 position) {
  Event e;
  e.type = Event::Type::MouseMove;
  e.position = position;
  Push(std::move(e));
}

void Input::PushMouseWheel(Vector2 notches) {
  Event e;
  e.type = Event::Type::MouseWheel;
  e.position = notches;
  Push(std::move(e));
}

void Input::PushKey(KeyCode key, bool down) {
  Event e;
  e.type = Event::Type::Key;
  e.key = key;
  e.down = down;
  Push(std::move(e));
}

void Input::PushText(std::string_view utf8) {
  Event e;
  e.type = Event::Type::Text;
  // Copies the text, because the caller's view may be gone by the time the queue is applied.
  e.text = std::string(utf8);
  Push(std::move(e));
}

void Input::PushKeyPress(KeyCode key) {
  PushKey(key, true);
  PushKey(key, false);
}

void Input::PushTap(Vector2 position, int fingerId) {
  // Both events are queued at once; the lift is refused while the touch is in Began, which spreads
  // the tap over two frames.
  PushTouch(fingerId, TouchPhase::Began, position);
  PushTouch(fingerId, TouchPhase::Ended, position);
}

int Input::queuedEvents() { return static_cast<int>(S().queue.size()); }

// Replaces everything: queued events are dropped and the multi-touch and mapping switches return
// to on.
void Input::Reset() { S() = InputState{}; }

}  // namespace engine
