#pragma once
// Runs every live tween once a frame in the engine's tween phase (the update-method pattern over a flat
// list) and finds tweens by id or target for the controls. One per process, emptied by Engine::Reset().
// Controls reach top-level tweens and sequences; a sequence is reached through its own id and target, or,
// when it has no target, through the targets of its tweens.

#include <memory>
#include <vector>

#include "engine/tween/tween_id.h"

namespace engine {

class TweenCore;

class TweenManager {
 public:
  // Also makes sure the tween phase of the current world runs the manager.
  static TweenManager& Get();
  static bool InUpdate();

  void Add(std::shared_ptr<TweenCore> tween);
  // One tween update: scaled and unscaled seconds since the last frame.
  void Update(float dt, float unscaledDt);

  // Each answers how many tweens it reached.
  static int KillById(const TweenId& id, bool complete = false);
  static int KillByTarget(const void* target, bool complete = false);
  static int KillAll(bool complete = false);
  static int CompleteById(const TweenId& id);
  static int CompleteByTarget(const void* target);
  static int CompleteAll();
  static int PauseById(const TweenId& id);
  static int PauseByTarget(const void* target);
  static int PauseAll();
  static int PlayById(const TweenId& id);
  static int PlayByTarget(const void* target);
  static int PlayAll();
  static bool IsTweeningId(const TweenId& id);
  static bool IsTweeningTarget(const void* target);
  // Live top-level tweens and sequences.
  static int ActiveCount();

  // Drops every tween without running anything; Engine::Reset() calls it.
  static void Reset();

 private:
  TweenManager() = default;
  static TweenManager& Instance();
  enum class Action { Kill, Complete, Pause, Play };
  template <class Match>
  int ForEach(Match&& match, Action action);
  static int ById(const TweenId& id, Action action);
  static int ByTarget(const void* target, Action action);
  static int All(Action action);
  void Compact();

  std::vector<std::shared_ptr<TweenCore>> active_;
  std::vector<std::shared_ptr<TweenCore>> graveyard_;  // reused, so dropping tweens allocates nothing
  bool hooked_ = false;
  bool updating_ = false;
};

}  // namespace engine
