#pragma once
// Turns the first touch and the back key into static events, once a frame: down, press (every frame
// while held), drag (held and moved) and up, each with the touch position in screen pixels (z = 0),
// and a back key accepted at most once every `timeEscapeInterval` seconds of game time. Nothing at
// all happens while the time scale is 0 or less. The mouse is touch 0 and Escape the back key in the
// desktop window, so both reach the game here as on a phone.

#include "engine/input/multicast_event.h"
#include "engine/math/vector3.h"
#include "platform/singleton_component.h"

class InputManager : public Hollyfen::SingletonComponent<InputManager> {
 public:
  static inline engine::MulticastEvent<engine::Vector3> onMouseDown;
  static inline engine::MulticastEvent<engine::Vector3> onMouseUp;
  static inline engine::MulticastEvent<engine::Vector3> onMousePress;
  static inline engine::MulticastEvent<engine::Vector3> onMouseDrag;
  static inline engine::MulticastEvent<> onEscape;
  static inline float timeEscapeInterval = 0.6f;

  bool buttonDown = false;
  engine::Vector3 mousePosition{};
  float timeEscape = 0;

  void Update() override;
  // The next back key is accepted only timeEscapeInterval seconds from now.
  void ResetAndroidEscapeKeyState();

  // Empties the events and restores the interval; Engine::Reset() runs it.
  static void ResetForTests();

 private:
  void UpdateTouch();
  void UpdateKey();
};
