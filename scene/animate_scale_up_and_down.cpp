/*
 * Pulses between the scale taken on wake and `upScale`; Rest puts the wake scale back.
 */
#include "scene/animate_scale_up_and_down.h"

void AnimateScaleUpAndDown::Awake() { orgScale = transform().localScale(); }

void AnimateScaleUpAndDown::Rest() { transform().SetLocalScale(orgScale); }

engine::Sequence AnimateScaleUpAndDown::Build() { return Pulse(transform(), upScale, orgScale, duration); }
