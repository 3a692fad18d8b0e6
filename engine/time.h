#pragma once
// The engine clock, read through static accessors like the engines the game was written for.

namespace engine {

struct TimeState {
  double time = 0;             // scaled seconds since start
  double unscaledTime = 0;
  double realtimeSinceStartup = 0;
  double fixedTime = 0;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  float fixedAccumulator = 0;
  int frameCount = 0;
  bool inFixedStep = false;
};

class Time {
 public:
  // Inside FixedUpdate the delta is the fixed step, as game code expects.
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static double timeAsDouble();
  static float unscaledTime();
  static double unscaledTimeAsDouble();
  static float realtimeSinceStartup();
  static double realtimeSinceStartupAsDouble();
  static float fixedTime();
  static int frameCount();
  static float timeScale();
  static void SetTimeScale(float scale);
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float dt);
};

}  // namespace engine
