/*
 * Builds one trip out and back, with both targets reckoned from the position taken on wake, so
 * repeated starts do not drift.
 */
#include "scene/animate_up_down.h"

#include "engine/tween/tween.h"

void AnimateUpDown::Awake() { orgPosition = transform().localPosition(); }

void AnimateUpDown::Rest() { transform().SetLocalPosition(orgPosition); }

// No loop is set, so `delay` only adds a still stretch after the bob.
engine::Sequence AnimateUpDown::Build() {
  engine::Transform& t = transform();
  return engine::Sequence::Create()
      .Append(engine::Tween::MoveLocal(t, orgPosition + offset, duration))
      .Append(engine::Tween::MoveLocal(t, orgPosition, duration))
      .AppendInterval(delay);
}
