/*
 * Pulses between the scale taken on wake and `nextScale`; Rest puts the wake scale back.
 */
#include "scene/animate_direction.h"

void AnimateDirection::Awake() { orgScale = transform().localScale(); }

void AnimateDirection::Rest() { transform().SetLocalScale(orgScale); }

engine::Sequence AnimateDirection::Build() { return Pulse(transform(), nextScale, orgScale, duration); }
