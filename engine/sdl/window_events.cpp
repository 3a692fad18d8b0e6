/*
 * Handle() is the single way in: it turns an SDL event into immediate calls on Input or Engine, or
 * into a flag the owner collects later through TakeResized() and TakeExposed(). Pointer positions
 * pass through the letterbox box_ and then ToEngine(), so the letterbox has to match the window
 * before pointer events are handled. Focus and minimise changes go through SetState(), which
 * derives the pause from both. fingers_ remembers which touches are down, from the press on the
 * game to the lift.
 */
#include "engine/sdl/window_events.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/input/input.h"

namespace engine::sdl {
namespace {

// SDL numbers the middle button 2 and the right one 3, so subtracting 1 would swap them; the
// engine has right as 1 and middle as 2. Other buttons give -1, which Handle() drops.
int MouseButton(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

}  // namespace

KeyCode WindowEvents::MapKey(SDL_Keycode key) {
  // The three ranges are mapped by offset, so KeyCode must keep its letters, digits and function
  // keys in unbroken runs: SDLK_c is SDLK_a + 2 and becomes A + 2.
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    default: return KeyCode::None;
  }
}

Vector2 WindowEvents::ToEngine(Vector2 c) const {
  // Held presses dragged into the bars stay on the content's edge.
  float w = static_cast<float>(box_.contentWidth), h = static_cast<float>(box_.contentHeight);
  // Clamping comes before the flip, so y also stays within 0..h. In content 960 high, a point 100
  // from the top becomes 860 from the bottom.
  return {std::clamp(c.x, 0.0f, w), h - std::clamp(c.y, 0.0f, h)};
}

// Gives a finger the smallest free id from 1 up: with 1 and 2 held, lifting 1 makes the next
// finger 1 again. Without create, an unknown finger yields -1 and nothing is stored.
int WindowEvents::FingerId(SDL_FingerID finger, bool create) {
  auto it = fingers_.find(finger);
  if (it != fingers_.end()) return it->second;
  if (!create) return -1;
  int id = 1;  // 0 is the mouse's
  while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& kv) { return kv.second == id; })) ++id;
  fingers_[finger] = id;
  return id;
}

// Callers change one of the two values and pass the other as it stands. The fields are set before
// any callback runs, so a callback that asks paused() sees the new state.
void WindowEvents::SetState(bool focused, bool minimised) {
  bool wasFocused = focused_, wasPaused = paused_;
  focused_ = focused;
  minimised_ = minimised;
  paused_ = !focused_ || minimised_;
  Engine& e = Engine::Get();
  // Leaving: focus, then pause; coming back: resume, then focus.
  if (wasFocused && !focused_) e.SetApplicationFocus(false);
  // Acts only on a real change: minimising a window that has already lost focus leaves paused_
  // true and sends no second pause.
  if (paused_ != wasPaused) {
    e.SetApplicationPaused(paused_);
    if (onPause_) onPause_(paused_);
  }
  if (!wasFocused && focused_) e.SetApplicationFocus(true);
}

void WindowEvents::Handle(const SDL_Event& ev) {
  switch (ev.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: Engine::Get().RequestQuit(); break;
    case SDL_APP_WILLENTERBACKGROUND: SetState(focused_, true); break;
    case SDL_APP_DIDENTERFOREGROUND: SetState(focused_, false); break;
    case SDL_WINDOWEVENT:
      switch (ev.window.event) {
        case SDL_WINDOWEVENT_CLOSE: Engine::Get().RequestQuit(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: SetState(false, minimised_); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: SetState(true, minimised_); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: SetState(focused_, true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
          SetState(focused_, false);
          exposed_ = true;
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED: resized_ = true; break;
        case SDL_WINDOWEVENT_EXPOSED: exposed_ = true; break;
        default: break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (ev.button.which == SDL_TOUCH_MOUSEID) break;  // the finger itself arrives as a touch
      int button = MouseButton(ev.button.button);
      if (button < 0) break;
      Vector2 c = box_.PointToContent({static_cast<float>(ev.button.x), static_cast<float>(ev.button.y)});
      bool down = ev.type == SDL_MOUSEBUTTONDOWN;
      // Only presses are tested. A release over the bars must get through, or a button pressed on
      // the game would stay down.
      if (down && !box_.Contains(c)) break;  // a press on the bars is not on the game
      Input::PushMouseButton(button, down, ToEngine(c));
      break;
    }
    case SDL_MOUSEMOTION:
      if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
      Input::PushMouseMove(ToEngine(box_.PointToContent({static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y)})));
      break;
    case SDL_MOUSEWHEEL: {
      // As the system reports it, so a player's "natural scrolling" setting holds in the game too.
      Input::PushMouseWheel({static_cast<float>(ev.wheel.x), static_cast<float>(ev.wheel.y)});
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives finger positions as fractions of the window, not pixels, hence a different
      // conversion from the mouse's.
      Vector2 c = box_.FractionToContent({ev.tfinger.x, ev.tfinger.y});
      if (ev.type == SDL_FINGERDOWN) {
        if (!box_.Contains(c)) break;
        Input::PushTouch(FingerId(ev.tfinger.fingerId, true), TouchPhase::Began, ToEngine(c));
      } else if (int id = FingerId(ev.tfinger.fingerId, false); id > 0) {
        bool up = ev.type == SDL_FINGERUP;
        Input::PushTouch(id, up ? TouchPhase::Ended : TouchPhase::Moved, ToEngine(c));
        if (up) fingers_.erase(ev.tfinger.fingerId);
      }
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // SDL resends key-down while a key is held; letting these through would look like new
      // presses.
      if (ev.key.repeat) break;
      KeyCode k = MapKey(ev.key.keysym.sym);
      if (k != KeyCode::None) Input::PushKey(k, ev.type == SDL_KEYDOWN);
      break;
    }
    case SDL_TEXTINPUT: Input::PushText(ev.text.text); break;
    default: break;
  }
}

// Reading clears the flag, so several size events between two calls give one true, and the next
// call gives false.
bool WindowEvents::TakeResized() {
  bool r = resized_;
  resized_ = false;
  return r;
}

bool WindowEvents::TakeExposed() {
  bool r = exposed_;
  exposed_ = false;
  return r;
}

}  // namespace engine::sdl
