#pragma once
// A sequence handle: tweens and callback steps on one timeline, played as a single tween (with its own
// delay, loops, ease, id and callbacks). Steps can only be added before the sequence begins.
//
//   Sequence::Create().SetId(id).Append(Tween::MoveLocal(t, rest, 0.7f)).AppendCallback(done).Play();
//
// A sequence begins at the next tween update, or inside Play(); one of no length (only callbacks) runs
// them and completes inside Play().

#include <functional>

#include "engine/tween/tween.h"
#include "engine/tween/tween_handle.h"

namespace engine {

class SequenceCore;

class Sequence : public TweenHandle<Sequence> {
 public:
  Sequence() = default;
  static Sequence Create();
  // Calls `fn` after `delay` seconds (scaled time unless told to ignore the time scale).
  static Sequence DelayedCall(float delay, std::function<void()> fn);

  // At the end of the sequence so far.
  Sequence& Append(const Tween& tween) { return Add(tween.core(), Where::End, 0); }
  Sequence& Append(const Sequence& nested) { return Add(nested.core(), Where::End, 0); }
  // Together with the tween added last.
  Sequence& Join(const Tween& tween) { return Add(tween.core(), Where::WithLast, 0); }
  Sequence& Join(const Sequence& nested) { return Add(nested.core(), Where::WithLast, 0); }
  // At a time from the sequence's start.
  Sequence& Insert(float at, const Tween& tween) { return Add(tween.core(), Where::At, at); }
  Sequence& Insert(float at, const Sequence& nested) { return Add(nested.core(), Where::At, at); }
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float at, std::function<void()> fn);

 private:
  enum class Where { End, WithLast, At };
  explicit Sequence(std::weak_ptr<TweenCore> core) : TweenHandle(std::move(core)) {}
  Sequence& Add(const std::shared_ptr<TweenCore>& tween, Where where, float at);
  std::shared_ptr<SequenceCore> sequence() const;
};

}  // namespace engine
