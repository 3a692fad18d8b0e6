#pragma once
// Turns SDL's events into the engine's: the mouse and fingers into input (the engine makes the mouse
// touch 0; fingers get ids from 1), the wheel in notches, keys and typed text, Escape and the phone's back key into the
// back key, closing the window into a quit request, and losing focus or being minimised into an
// application pause (resumed when focus comes back). Positions leave in content pixels with the
// origin at the bottom left, as the engine reads them.

#include <SDL.h>

#include <functional>
#include <map>

#include "engine/input/key_code.h"
#include "engine/sdl/letterbox.h"

namespace engine::sdl {

class WindowEvents {
 public:
  void SetLetterbox(const Letterbox& box) { box_ = box; }
  const Letterbox& letterbox() const { return box_; }
  // Called with true when the application pauses, false when it resumes (after the engine's callbacks).
  void SetPauseListener(std::function<void(bool)> listener) { onPause_ = std::move(listener); }

  void Handle(const SDL_Event& event);

  bool focused() const { return focused_; }
  bool minimised() const { return minimised_; }
  bool paused() const { return paused_; }
  // True once after the window changed size or needs drawing again.
  bool TakeResized();
  bool TakeExposed();

  // The engine's key for an SDL key; None for keys the game does not read.
  static KeyCode MapKey(SDL_Keycode key);

 private:
  Vector2 ToEngine(Vector2 content) const;
  void SetState(bool focused, bool minimised);
  int FingerId(SDL_FingerID finger, bool create);

  Letterbox box_;
  std::function<void(bool)> onPause_;
  bool focused_ = true, minimised_ = false, paused_ = false;
  bool resized_ = false, exposed_ = false;
  std::map<SDL_FingerID, int> fingers_;
};

}  // namespace engine::sdl
