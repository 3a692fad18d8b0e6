#pragma once
// The roles a screen, popup or overlay handler plays for Scene, and the marker roles of the director
// and the widgets. Scene reaches handlers by message name; RegisterHandlerMessages binds the messages
// of every role a handler implements to its methods, so a handler only writes the methods.
//
//   class PlaySceneHandler : public engine::Component, public IGameScene {
//    public:
//     PlaySceneHandler() { RegisterHandlerMessages(this); }
//     ...
//   };

#include <any>

#include "engine/component.h"
#include "engine/routine.h"

// Every handler: "DoDataExchange", sent right after the member is activated, before its enter message.
class IHandlerBase {
 public:
  virtual ~IHandlerBase() = default;
  virtual void DoDataExchange() = 0;
};

// A screen's handler: "OnEnterScene" (param) and "OnLeaveScene".
class IGameScene : public virtual IHandlerBase {
 public:
  virtual void OnEnterScene(const std::any& param) = 0;
  virtual void OnLeaveScene() = 0;
};

// A popup's handler: "OnEnterPopup" (param) and "OnLeavePopup".
class IPopupWnd : public virtual IHandlerBase {
 public:
  virtual void OnEnterPopup(const std::any& param) = 0;
  virtual void OnLeavePopup() = 0;
};

// An overlay's handler: "OnEnterUIOveray" (param) and "OnLeaveUIOveray"; the spelling is the messages'.
class IUIOverlay : public virtual IHandlerBase {
 public:
  virtual void OnEnterUIOveray(const std::any& param) = 0;
  virtual void OnLeaveUIOveray() = 0;
};

// A popup's show and hide animation; Scene waits for each routine to end.
class IAnimationHandler {
 public:
  virtual ~IAnimationHandler() = default;
  virtual engine::Routine CoShowAnimation() = 0;
  virtual engine::Routine CoHideAnimation() = 0;
};

// Markers without operations.
class IDirector {
 public:
  virtual ~IDirector() = default;
};
class IWidget {
 public:
  virtual ~IWidget() = default;
};

// Registers on `handler` the messages of each role it implements. Call it from the constructor of the
// most derived class (a base constructor sees only the roles of the base).
void RegisterHandlerMessages(engine::Component* handler);
