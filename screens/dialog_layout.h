#pragma once
// How the game's small dialogs look, in the portrait 640 x 960 layout: each stands at a place of its
// own far from the screens (seen only by its camera "cam", which clears nothing, so the game shows
// behind), with the curtain the screen manager raises under "curtain", a dimmed backdrop that swallows
// touches, and the content that slides up from below: a panel with a title, a message, one or two
// buttons along its foot and, when asked for, a round close button in its corner sending
// "OnClickClose". Every button's message goes to the popup's root.

#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/render/text_mesh.h"

namespace dialog_layout {

struct Button {
  std::string name;     // the object's name (its bounce goes by it)
  std::string textKey;  // string-table key of its label
  std::string method;   // the message it sends to the popup's root
};

struct Look {
  int place = 0;  // which of the dialogs' places it stands at; one per dialog
  std::string titleKey;
  std::string messageKey;
  std::vector<Button> buttons;  // left to right
  bool closeButton = true;
};

struct Parts {
  engine::GameObject* content = nullptr;
  engine::TextMesh* title = nullptr;
  engine::TextMesh* message = nullptr;
  engine::GameObject* xmasDeco = nullptr;
};

Parts Build(engine::GameObject& root, const Look& look);

// The drawing of the close button; start-up registers it once (the panel is the popups' own).
void RegisterSprites();

}  // namespace dialog_layout
