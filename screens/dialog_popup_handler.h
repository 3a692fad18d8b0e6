#pragma once
// The base of the game's small dialogs (rate, feedback, having fun, thanks, exit, alert): they play
// "popup_in" when they open and "popup_out" when they leave, show their Christmas decoration when they
// first wake during Christmas, play the button sound before a button acts (the back key acts without
// it) and close themselves under their own name.

#include <any>
#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "scene/handler_roles.h"

class DialogPopupHandler : public engine::Component, public IPopupWnd {
 public:
  engine::Ref<engine::GameObject> xmasDeco;

  void Awake() override;
  void DoDataExchange() override {}
  void OnEnterPopup(const std::any& param) override;
  void OnLeavePopup() override;
  // The back key: by default as the close button, without its sound.
  virtual void OnEscape() { Close(); }

 protected:
  DialogPopupHandler();
  // The button message `message` plays the button sound, then runs `action`.
  void OnButton(std::string message, std::function<void()> action);
  // No popup is showing or closing, so a close would be done now.
  static bool CanClose();
  // Scene::ClosePopup under this popup's name; false when the screen manager refused (another popup
  // is showing or closing), and nothing should follow.
  bool Close(std::any result = {});
};
