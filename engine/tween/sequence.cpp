/*
 * Forwards the calls on a sequence handle to the SequenceCore behind it, which Create registers
 * with the tween manager. The handle holds the core weakly, so each call locks it first: once the
 * core is gone, Add warns, while the interval and callback calls do nothing. The step methods
 * return the handle, so a chain carries on either way.
 */
#include "engine/tween/sequence.h"

#include <utility>

#include "engine/log.h"
#include "engine/tween/sequence_core.h"
#include "engine/tween/tween_manager.h"

namespace engine {

Sequence Sequence::Create() {
  auto core = std::make_shared<SequenceCore>();
  TweenManager::Get().Add(core);
  return Sequence(core);
}

Sequence Sequence::DelayedCall(float delay, std::function<void()> fn) {
  Sequence s = Create();
  // The delay is an interval with no steps in it, so completion falls when it has passed.
  s.AppendInterval(delay).OnComplete(std::move(fn));
  return s;
}

std::shared_ptr<SequenceCore> Sequence::sequence() const {
  return std::static_pointer_cast<SequenceCore>(core_.lock());
}

Sequence& Sequence::Add(const std::shared_ptr<TweenCore>& tween, Where where, float at) {
  auto s = sequence();
  if (!s) {
    Log::Warning("Sequence: the sequence has ended; step ignored");
    return *this;
  }
  switch (where) {
    case Where::End: s->Append(tween); break;
    case Where::WithLast: s->Join(tween); break;
    case Where::At: s->Insert(at, tween); break;
  }
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (auto s = sequence()) s->AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  if (auto s = sequence()) s->AppendCallback(std::move(fn));
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
  if (auto s = sequence()) s->InsertCallback(at, std::move(fn));
  return *this;
}

}  // namespace engine
