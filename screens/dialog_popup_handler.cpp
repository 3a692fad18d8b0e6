/*
 * Gives the small dialogs their sounds, decoration and closing. A derived constructor binds its
 * buttons through OnButton, and their actions usually end in Close, whose result tells them
 * whether to go on.
 */
#include "screens/dialog_popup_handler.h"

#include "platform/hf_sound_helper.h"
#include "scene/director.h"
#include "scene/scene.h"

DialogPopupHandler::DialogPopupHandler() {
  RegisterHandlerMessages(this);
  // The call is virtual and made when the message arrives, so an override such as
  // ExitPopupHandler's runs.
  RegisterMessage("OnEscape", [this](const std::any&) { OnEscape(); });
}

void DialogPopupHandler::Awake() {
  if (xmasDeco) xmasDeco->SetActive(Director::IsChristmas());
}

void DialogPopupHandler::OnEnterPopup(const std::any&) { Hollyfen::HFSoundHelper::Play("popup_in"); }

void DialogPopupHandler::OnLeavePopup() { Hollyfen::HFSoundHelper::Play("popup_out"); }

void DialogPopupHandler::OnButton(std::string message, std::function<void()> action) {
  RegisterMessage(std::move(message), [action = std::move(action)](const std::any&) {
    Hollyfen::HFSoundHelper::Play(Hollyfen::HFSoundHelper::buttonClipName);
    action();
  });
}

bool DialogPopupHandler::CanClose() { return !Scene::IsPopupShowing() && !Scene::IsPopupClosing(); }

bool DialogPopupHandler::Close(std::any result) { return Scene::ClosePopup(gameObject()->name(), std::move(result)); }
