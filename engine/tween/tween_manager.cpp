#include "engine/tween/tween_manager.h"

#include <exception>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/tween/tween_core.h"

namespace engine {
namespace {

// Top level and not ended: what the update runs and the controls reach. Nested tweens run with their
// sequence.
bool Live(const TweenCore& t) { return !t.parent() && !t.ended(); }

}  // namespace

TweenManager& TweenManager::Instance() {
  static TweenManager* instance = [] {
    static TweenManager manager;
    Engine::AddResetHook([] { TweenManager::Reset(); });
    return &manager;
  }();
  return *instance;
}

TweenManager& TweenManager::Get() {
  TweenManager* instance = &Instance();
  if (!instance->hooked_) {
    // Phase hooks belong to a world; a fresh world after a reset is hooked again on first use.
    instance->hooked_ = true;
    Engine& e = Engine::Get();
    e.AddPhaseHook(FramePhase::Tweens, [] {
      const TimeState& t = Engine::Get().time();
      TweenManager::Get().Update(t.deltaTime, t.unscaledDeltaTime);
    });
  }
  return *instance;
}

bool TweenManager::InUpdate() { return Instance().updating_; }

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
  if (tween) active_.push_back(std::move(tween));
}

void TweenManager::Update(float dt, float unscaledDt) {
  if (updating_) return;
  updating_ = true;
  bool anyEnded = false;
  // Tweens made by callbacks during this pass join the list and begin at the next update.
  const size_t n = active_.size();
  constexpr size_t kAhead = 6;  // tweens live all over the heap: ask for the next ones early
  for (size_t i = 0; i < n; ++i) {
    if (i + kAhead < n) {
      const char* next = reinterpret_cast<const char*>(active_[i + kAhead].get());
      __builtin_prefetch(next);
      __builtin_prefetch(next + 64);
      __builtin_prefetch(next + 128);
    }
    if (i + kAhead / 2 < n) active_[i + kAhead / 2]->Prefetch();
    TweenCore* t = active_[i].get();
    if (!Live(*t)) {
      anyEnded = true;
      continue;
    }
    try {
      if (t->Advance(t->ignoresTimeScale() ? unscaledDt : dt)) anyEnded = true;
    } catch (const std::exception& ex) {
      // A getter or setter that throws stops its own tween, not the tween phase.
      Log::Exception(std::string("Exception in tween; it is stopped: ") + ex.what());
      t->Kill();
      anyEnded = true;
    }
  }
  updating_ = false;
  if (anyEnded) Compact();
}

void TweenManager::Compact() {
  size_t w = 0;
  for (size_t r = 0; r < active_.size(); ++r) {
    if (!Live(*active_[r]))
      graveyard_.push_back(std::move(active_[r]));
    else if (w != r)
      active_[w++] = std::move(active_[r]);
    else
      ++w;
  }
  active_.resize(w);
  // Destroyed last: a dying tween's captures may make new tweens.
  graveyard_.clear();
}

template <class Match>
int TweenManager::ForEach(Match&& match, Action action) {
  int count = 0;
  const size_t n = active_.size();
  for (size_t i = 0; i < n; ++i) {
    TweenCore* raw = active_[i].get();
    if (!Live(*raw) || !match(*raw)) continue;
    std::shared_ptr<TweenCore> t = active_[i];  // kept alive through the callbacks run below
    ++count;
    switch (action) {
      case Action::Kill: t->Kill(); break;
      case Action::Complete: t->Complete(); break;
      case Action::Pause: t->SetPaused(true); break;
      case Action::Play: t->SetPaused(false); break;
    }
  }
  return count;
}

int TweenManager::ById(const TweenId& id, Action action) {
  if (id.empty()) return 0;
  return Get().ForEach([&](const TweenCore& t) { return t.id() == id; }, action);
}

int TweenManager::ByTarget(const void* target, Action action) {
  return Get().ForEach([&](const TweenCore& t) { return t.MatchesTarget(target); }, action);
}

int TweenManager::All(Action action) {
  return Get().ForEach([](const TweenCore&) { return true; }, action);
}

int TweenManager::KillById(const TweenId& id, bool complete) {
  return ById(id, complete ? Action::Complete : Action::Kill);
}
int TweenManager::KillByTarget(const void* target, bool complete) {
  return ByTarget(target, complete ? Action::Complete : Action::Kill);
}
int TweenManager::KillAll(bool complete) { return All(complete ? Action::Complete : Action::Kill); }
int TweenManager::CompleteById(const TweenId& id) { return ById(id, Action::Complete); }
int TweenManager::CompleteByTarget(const void* target) { return ByTarget(target, Action::Complete); }
int TweenManager::CompleteAll() { return All(Action::Complete); }
int TweenManager::PauseById(const TweenId& id) { return ById(id, Action::Pause); }
int TweenManager::PauseByTarget(const void* target) { return ByTarget(target, Action::Pause); }
int TweenManager::PauseAll() { return All(Action::Pause); }
int TweenManager::PlayById(const TweenId& id) { return ById(id, Action::Play); }
int TweenManager::PlayByTarget(const void* target) { return ByTarget(target, Action::Play); }
int TweenManager::PlayAll() { return All(Action::Play); }

bool TweenManager::IsTweeningId(const TweenId& id) {
  if (id.empty()) return false;
  for (const auto& t : Get().active_)
    if (Live(*t) && t->id() == id) return true;
  return false;
}

bool TweenManager::IsTweeningTarget(const void* target) {
  for (const auto& t : Get().active_)
    if (Live(*t) && t->MatchesTarget(target)) return true;
  return false;
}

int TweenManager::ActiveCount() {
  int n = 0;
  for (const auto& t : Get().active_)
    if (Live(*t)) ++n;
  return n;
}

void TweenManager::Reset() {
  // Runs between two worlds: touch nothing of the engine here.
  TweenManager& m = Instance();
  std::vector<std::shared_ptr<TweenCore>> doomed = std::move(m.active_);
  m.active_.clear();
  m.graveyard_.clear();
  m.updating_ = false;
  m.hooked_ = false;
  doomed.clear();
}

}  // namespace engine
