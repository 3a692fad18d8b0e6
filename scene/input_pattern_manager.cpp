/*
 * Turns InputManager's down, drag and up events into a string of cell digits and runs the action
 * registered for it. PatternIndex maps each point to a cell; a down starts the string, drags
 * extend it and an up looks it up in the map. The handlers share patternIndex, the last cell
 * visited or -1 when no gesture is under way, and pattern, the string so far. Listening begins in
 * Start, and enabling or disabling the component later resumes or stops it.
 */
#include "scene/input_pattern_manager.h"

#include <cmath>

#include "engine/game_object.h"
#include "platform/debugger.h"
#include "scene/input_manager.h"

using engine::Vector3;
using Hollyfen::Debugger;

namespace {

// The callback is checked before `ok` is consulted, so a call with both arguments empty reports
// both.
bool CheckPair(const std::string& pattern, const InputPatternManager::Action& callback) {
  bool ok = Debugger::Assert(!pattern.empty(), "InputPatternManager : pattern is empty");
  return Debugger::Assert(static_cast<bool>(callback), "InputPatternManager : callback is null") && ok;
}

}  // namespace

void InputPatternManager::RegisterPattern(const std::string& pattern, Action callback) {
  if (!CheckPair(pattern, callback)) return;
  InputPatternManager* self = Instance();
  if (!self) return;
  self->map.try_emplace(pattern, callback);
}

void InputPatternManager::UnRegisterPattern(const std::string& pattern, Action callback) {
  if (!CheckPair(pattern, callback)) return;
  InputPatternManager* self = Instance();
  if (!self) return;
  auto it = self->map.find(pattern);
  if (it != self->map.end() && it->second == callback) self->map.erase(it);
}

void InputPatternManager::Start() {
  // A camera assigned beforehand is kept; the main camera is only the fallback.
  if (!viewCamera) viewCamera = engine::Camera::main();
  Subscribe();
}

// Static events would outlive this component: it leaves them whenever it stops listening.
void InputPatternManager::OnEnable() {
  // Start makes the first subscription itself, so this one serves only a later enable.
  if (hasStarted()) Subscribe();
}
void InputPatternManager::OnDisable() { Unsubscribe(); }
void InputPatternManager::OnDestroy() { Unsubscribe(); }

void InputPatternManager::Subscribe() {
  InputManager::onMouseDown.Add<&InputPatternManager::OnMouseDown>(this);
  InputManager::onMouseDrag.Add<&InputPatternManager::OnMouseDrag>(this);
  InputManager::onMouseUp.Add<&InputPatternManager::OnMouseUp>(this);
}

void InputPatternManager::Unsubscribe() {
  InputManager::onMouseDown.Remove<&InputPatternManager::OnMouseDown>(this);
  InputManager::onMouseDrag.Remove<&InputPatternManager::OnMouseDrag>(this);
  InputManager::onMouseUp.Remove<&InputPatternManager::OnMouseUp>(this);
}

int InputPatternManager::PatternIndex(Vector3 screenPoint) const {
  const engine::Camera* cam = viewCamera.get();
  if (!cam) return -1;
  const Vector3 d = cam->ScreenToWorldPoint(screenPoint) - cam->transform().position();
  const float a = cam->orthographicSize() * cam->aspect();  // half the view's width
  const float b = cam->orthographicSize();                  // half its height
  // The view is cut into thirds around its centre. With a = 6.67 the borders lie at -2.22 and
  // 2.22, so d.x = 2.0 is still the middle column.
  const int c = d.x < -a / 3 ? -1 : (d.x < a / 3 ? 0 : 1);
  const int r = d.y < -b / 3 ? -1 : (d.y < b / 3 ? 0 : 1);
  const float cx = c * 2 * a / 3, cy = r * 2 * b / 3;
  // With a = 6.67 and b = 10 the radius is 1.67, so an offset of (2, 0) falls in the middle cell
  // but misses its disc and gives -1. For a hit, column 1 and row -1 give 1 - 3 + 5 = 3, the
  // bottom right cell.
  if (std::hypot(d.x - cx, d.y - cy) < (a + b) / 10) return c + 3 * r + 5;
  return -1;
}

void InputPatternManager::OnMouseDown(Vector3 point) {
  patternIndex = PatternIndex(point);
  // A down off the discs leaves the old string in place, but the -1 makes the following drags and
  // the up do nothing.
  if (patternIndex >= 0) pattern = std::to_string(patternIndex);
}

void InputPatternManager::OnMouseDrag(Vector3 point) {
  if (patternIndex < 0) return;
  const int index = PatternIndex(point);
  // Points between discs are skipped without ending the gesture, and lingering on a cell adds
  // nothing. Going from 1 to 2 and back still gives "121", because only the last cell is compared.
  if (index < 0 || index == patternIndex) return;
  patternIndex = index;
  // A single character is enough, as the index here is between 1 and 9.
  pattern += static_cast<char>('0' + index);
}

void InputPatternManager::OnMouseUp(Vector3 point) {
  // The string is not cleared here; the next down on a cell replaces it.
  if (patternIndex < 0 || PatternIndex(point) < 0) return;
  auto it = map.find(pattern);
  if (it != map.end()) {
    Action action = it->second;  // the action may change the map
    action();
  }
}
