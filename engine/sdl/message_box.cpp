/*
 * Shows a modal SDL message box with one or two buttons and turns the pressed button's id into an
 * optional bool.
 */
#include "engine/sdl/message_box.h"

namespace engine::sdl {
namespace {

constexpr int kPositive = 1;
constexpr int kNegative = 0;

}  // namespace

std::optional<bool> MessageBox::Ask(SDL_Window* parent, const std::string& title, const std::string& message,
                                    const std::string& positiveButton, const std::string& negativeButton,
                                    std::string* error) {
  // A named copy, because the button data keeps only a pointer to the text until the box closes.
  const std::string positive = positiveButton.empty() ? "OK" : positiveButton;
  // Return picks the positive button; Escape the negative one, or closes a one-button box unanswered.
  SDL_MessageBoxButtonData buttons[2] = {
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kNegative, negativeButton.c_str()},
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kPositive, positive.c_str()},
  };
  const bool twoButtons = !negativeButton.empty();
  SDL_MessageBoxData data{};
  data.flags = SDL_MESSAGEBOX_INFORMATION;
  data.window = parent;
  data.title = title.c_str();
  data.message = message.c_str();
  data.numbuttons = twoButtons ? 2 : 1;
  // With one button the array starts at its second entry, the positive one.
  data.buttons = twoButtons ? buttons : buttons + 1;
  // Matches neither button id, so a box closed without a choice gives false.
  int chosen = -1;
  if (SDL_ShowMessageBox(&data, &chosen) != 0) {
    if (error) *error = SDL_GetError();
    return std::nullopt;
  }
  return chosen == kPositive;
}

}  // namespace engine::sdl
