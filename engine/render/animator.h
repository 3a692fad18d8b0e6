#pragma once
// A stand-in animation state machine: named states with lengths (from the template), one layer.
// It keeps the time the game reads (current state, its length, normalised time that runs past 1 for
// a state that has ended) and, for a state that names a sprite, shows it on the object's sprite.
// It starts over in its default state each time it is enabled.

#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"

namespace engine {

struct AnimatorStateInfo {
  std::string name;
  float length = 0;          // seconds
  float normalizedTime = 0;  // elapsed / length; its whole part counts finished loops
  bool loop = false;
  bool IsName(std::string_view n) const { return name == n; }
};

class Animator : public Component {
 public:
  Animator() = default;
  void OnEnable() override;
  void Update() override;

  // The first state added is the default one unless another is named.
  void AddState(std::string name, float length, bool loop = false, std::string spriteName = {});
  void SetDefaultState(std::string_view name) { defaultState_ = std::string(name); }
  const std::string& defaultState() const { return defaultState_; }
  bool HasState(std::string_view name) const { return Find(name) >= 0; }

  // Plays a state from normalizedTime (0 = its start); an unknown state logs a warning and changes nothing.
  void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
  // Layer 0 only; other layers read as an empty state.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
  float speed() const { return speed_; }
  void SetSpeed(float s) { speed_ = s; }
  // Advances the current state by seconds (Update does this with the frame's scaled delta x speed).
  void Advance(float seconds);

 private:
  struct State {
    std::string name;
    float length;
    bool loop;
    std::string sprite;
  };
  int Find(std::string_view name) const;
  void Enter(int state, float normalizedTime);

  std::vector<State> states_;
  std::string defaultState_;
  int current_ = -1;
  float elapsed_ = 0;
  float speed_ = 1;
};

}  // namespace engine
