#pragma once
// Recognises gestures drawn over a 3 x 3 grid of cells laid over a camera's view, numbered like a
// keypad with world y upward (1, 2, 3 along the bottom, 7, 8, 9 along the top). Only a disc around
// each cell's centre counts. A gesture is the string of cells a touch visits from a down on a cell;
// when it ends on a cell and a registered pattern matches, that pattern's action runs. The touches
// come from InputManager's events, which it leaves again when disabled or destroyed.

#include <map>
#include <string>

#include "engine/delegate.h"
#include "engine/math/vector3.h"
#include "engine/ref.h"
#include "engine/render/camera.h"
#include "platform/singleton_component.h"

class InputPatternManager : public Hollyfen::SingletonComponent<InputPatternManager> {
 public:
  using Action = engine::Delegate<>;

  engine::Ref<engine::Camera> viewCamera;
  int patternIndex = -1;
  std::string pattern;
  std::map<std::string, Action, std::less<>> map;

  // A pattern already registered keeps its first action.
  static void RegisterPattern(const std::string& pattern, Action callback);
  // Removes the pattern only when it is registered with this very action.
  static void UnRegisterPattern(const std::string& pattern, Action callback);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The cell (1..9) of a screen point, or -1 outside the discs or without a camera.
  int PatternIndex(engine::Vector3 screenPoint) const;

 private:
  void OnMouseDown(engine::Vector3 point);
  void OnMouseDrag(engine::Vector3 point);
  void OnMouseUp(engine::Vector3 point);
  void Subscribe();
  void Unsubscribe();
};
