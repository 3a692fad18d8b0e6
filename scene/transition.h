#pragma once
// A screen-change transition: a leave step and an enter step, each holding the input lock (unless
// told not to) while it calls the screen manager's hooks around its visual effect. Transitions are
// registered by name with the screen manager and live as long as it does.

#include <any>
#include <string>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/routine.h"

class Transition {
 public:
  Transition() = default;
  Transition(const Transition&) = delete;
  Transition& operator=(const Transition&) = delete;
  virtual ~Transition() = default;

  // When true each step holds the input lock.
  bool needLock = true;

  virtual const std::string& Name() const = 0;
  // The enter and leave effects, `duration` seconds each.
  virtual engine::Routine CoTransitionIn(float duration) = 0;
  virtual engine::Routine CoTransitionOut(float duration) = 0;

  // Leave step: lock, OnWillLeaveScene, the leave effect, OnDidLeaveScene(nextScene), unlock.
  engine::Routine TranslateOut(float duration, engine::Ref<engine::GameObject> nextScene);
  // Enter step: lock, OnWillEnterScene(param), the enter effect, OnDidEnterScene, unlock.
  engine::Routine TranslateIn(float duration, std::any param);
};
