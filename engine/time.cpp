/*
 * Reads and sets the one TimeState the Engine instance holds, keeping no copy here, so a setter's
 * change shows at the next read.
 */
#include "engine/time.h"

#include "engine/engine.h"

namespace engine {

float Time::deltaTime() {
  const TimeState& t = Engine::Get().time();
  return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() { return Engine::Get().time().unscaledDeltaTime; }
// The clock is kept as a double and narrowed only on return; at 100,000 seconds neighbouring
// floats are already about 0.008 s apart.
float Time::time() {
  const TimeState& t = Engine::Get().time();
  return static_cast<float>(t.inFixedStep ? t.fixedTime : t.time);
}
double Time::timeAsDouble() { return Engine::Get().time().time; }
float Time::unscaledTime() { return static_cast<float>(Engine::Get().time().unscaledTime); }
double Time::unscaledTimeAsDouble() { return Engine::Get().time().unscaledTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(Engine::Get().time().realtimeSinceStartup); }
double Time::realtimeSinceStartupAsDouble() { return Engine::Get().time().realtimeSinceStartup; }
float Time::fixedTime() { return static_cast<float>(Engine::Get().time().fixedTime); }
int Time::frameCount() { return Engine::Get().time().frameCount; }
float Time::timeScale() { return Engine::Get().time().timeScale; }
// Time cannot run backwards: a scale of -1 is stored as 0.
void Time::SetTimeScale(float scale) { Engine::Get().time().timeScale = scale < 0 ? 0 : scale; }
float Time::fixedDeltaTime() { return Engine::Get().time().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float dt) {
  // Zero or a negative step is ignored and the previous step stays.
  if (dt > 0) Engine::Get().time().fixedDeltaTime = dt;
}

}  // namespace engine
