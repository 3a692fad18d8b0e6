#pragma once
// An entrance and then an endless bob, on enable: the object drops from 8.5 units above its rest
// position into place (OutBack) while its `baby` child swings about z by 3, -6 and 3 degrees; a
// second later it bobs 0.2 units up and down, `duration` seconds each way with a 0.1 s rest.

#include "engine/game_object.h"
#include "engine/math/vector3.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

class BabyUpAndDown : public engine::Component {
 public:
  static constexpr float kDropHeight = 8.5f;
  static constexpr float kBobHeight = 0.2f;

  engine::Ref<engine::GameObject> baby;  // the child that swings
  float duration = 1;
  engine::Sequence seq;   // the bob
  engine::Sequence seq2;  // the swing
  engine::Vector3 orgPos{};  // the rest position, taken when it wakes

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine CoEntrance();
  void StopAll();

  engine::Tween drop_;
};
