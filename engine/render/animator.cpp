/*
 * Keeps a clock over named states instead of playing frames. Enter picks the state, its starting
 * time and its sprite; Update adds scaled time through Advance; and the state info turns elapsed
 * seconds into normalised time. The clock stands still until OnEnable or Play enters a state.
 */
#include "engine/render/animator.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"

namespace engine {

void Animator::AddState(std::string name, float length, bool loop, std::string spriteName) {
  if (defaultState_.empty()) defaultState_ = name;
  // Looked up before name is moved from. A repeated name replaces its state in place, so indices
  // such as current_ stay valid.
  int i = Find(name);
  State s{std::move(name), length > 0 ? length : 0, loop, std::move(spriteName)};
  if (i >= 0)
    states_[i] = std::move(s);
  else
    states_.push_back(std::move(s));
}

int Animator::Find(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

void Animator::OnEnable() {
  int d = Find(defaultState_);
  if (d >= 0) Enter(d, 0);
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  // The default layer of -1 passes and plays on the one layer.
  if (layer > 0) return;
  int i = Find(state);
  if (i < 0) {
    Log::Warning("Animator on '" + gameObject()->name() + "' has no state \"" + std::string(state) + "\"");
    return;
  }
  Enter(i, normalizedTime);
}

void Animator::Enter(int state, float normalizedTime) {
  current_ = state;
  // A state of 0.5 s entered at 0.5 starts with 0.25 s elapsed.
  elapsed_ = normalizedTime * states_[state].length;
  if (!states_[state].sprite.empty())
    if (auto* sprite = gameObject()->GetComponent<SpriteRenderer>()) sprite->SetSprite(states_[state].sprite);
}

void Animator::Update() { Advance(Time::deltaTime() * speed_); }

void Animator::Advance(float seconds) {
  if (current_ >= 0 && seconds > 0) elapsed_ += seconds;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  AnimatorStateInfo info;
  if (layer != 0 || current_ < 0) return info;
  const State& s = states_[current_];
  info.name = s.name;
  info.length = s.length;
  info.loop = s.loop;
  // A state without length reads as ended, which also avoids dividing by zero.
  info.normalizedTime = s.length > 0 ? elapsed_ / s.length : 1;
  return info;
}

}  // namespace engine
