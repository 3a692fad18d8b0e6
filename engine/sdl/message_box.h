#pragma once
// A modal system dialog over the game's window, with one or two buttons; the player's answer comes
// back inside the call, so nothing else (no routine, no frame) is needed to hear it.

#include <SDL.h>

#include <optional>
#include <string>

namespace engine::sdl {

class MessageBox {
 public:
  // True for the positive button, false for the negative one or a box closed without a choice (Escape,
  // the window's close button). None, with the reason in `error`, when no dialog can be shown here.
  // An empty negative button makes a one-button box.
  static std::optional<bool> Ask(SDL_Window* parent, const std::string& title, const std::string& message,
                                 const std::string& positiveButton, const std::string& negativeButton,
                                 std::string* error = nullptr);
};

}  // namespace engine::sdl
