#include "scene/input_manager.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/time.h"

using engine::Input;
using engine::Vector3;

namespace {

const bool resetHooked = (engine::Engine::AddResetHook([] { InputManager::ResetForTests(); }), true);

Vector3 FirstTouch() {
  engine::Vector2 p = Input::GetTouch(0).position;
  return {p.x, p.y, 0};
}

}  // namespace

void InputManager::Update() {
  (void)resetHooked;
  if (engine::Time::timeScale() <= 0) return;
  UpdateTouch();
  UpdateKey();
}

void InputManager::UpdateTouch() {
  if (Input::touchCount() == 0) return;
  const Vector3 previous = mousePosition;
  if (Input::GetMouseButtonDown(0) && !buttonDown) {
    buttonDown = true;
    mousePosition = FirstTouch();
    onMouseDown.Invoke(mousePosition);
  }
  if (Input::GetMouseButtonUp(0) && buttonDown) {
    buttonDown = false;
    mousePosition = FirstTouch();
    onMouseUp.Invoke(mousePosition);
  }
  if (Input::GetMouseButton(0) && buttonDown) {
    onMousePress.Invoke(mousePosition);
    mousePosition = FirstTouch();
    // Vector3 equality is the squared distance below 1e-10.
    if (!(previous == Input::mousePosition())) onMouseDrag.Invoke(mousePosition);
  }
}

// The back key counts on the phone and in the authoring environment; the desktop builds play the
// part of the latter, so their Escape key always counts.
void InputManager::UpdateKey() {
  if (!Input::GetKeyUp(engine::KeyCode::Escape)) return;
  const float now = engine::Time::time();
  if (now - timeEscape <= timeEscapeInterval) return;
  timeEscape = now;
  onEscape.Invoke();
}

void InputManager::ResetAndroidEscapeKeyState() { timeEscape = engine::Time::time(); }

void InputManager::ResetForTests() {
  onMouseDown.Clear();
  onMouseUp.Clear();
  onMousePress.Clear();
  onMouseDrag.Clear();
  onEscape.Clear();
  timeEscapeInterval = 0.6f;
}
