/*
 * Binds message names to role methods. Each lambda holds a raw pointer to the handler's role, so
 * the registered messages are usable only while the handler lives.
 */
#include "scene/handler_roles.h"

void RegisterHandlerMessages(engine::Component* handler) {
  if (!handler) return;
  // The roles inherit IHandlerBase virtually, so a handler with several roles has one such base
  // and this cast stays unambiguous.
  if (auto* base = dynamic_cast<IHandlerBase*>(handler))
    handler->RegisterMessage("DoDataExchange", [base](const std::any&) { base->DoDataExchange(); });
  if (auto* screen = dynamic_cast<IGameScene*>(handler)) {
    handler->RegisterMessage("OnEnterScene", [screen](const std::any& p) { screen->OnEnterScene(p); });
    handler->RegisterMessage("OnLeaveScene", [screen](const std::any&) { screen->OnLeaveScene(); });
  }
  if (auto* popup = dynamic_cast<IPopupWnd*>(handler)) {
    handler->RegisterMessage("OnEnterPopup", [popup](const std::any& p) { popup->OnEnterPopup(p); });
    handler->RegisterMessage("OnLeavePopup", [popup](const std::any&) { popup->OnLeavePopup(); });
  }
  if (auto* overlay = dynamic_cast<IUIOverlay*>(handler)) {
    handler->RegisterMessage("OnEnterUIOveray", [overlay](const std::any& p) { overlay->OnEnterUIOveray(p); });
    handler->RegisterMessage("OnLeaveUIOveray", [overlay](const std::any&) { overlay->OnLeaveUIOveray(); });
  }
}
