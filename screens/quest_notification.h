#pragma once
// The weekend quest's banner on the play screen: each bubble counted for the quest slides it in from
// the screen's edge, where it counts up to the level's total, and slides it back 2.3 s after the last
// bubble. Every level start sends it back to rest with "+0".

#include <string>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/routine.h"
#include "engine/tween/tween.h"

class QuestNotification : public engine::Component {
 public:
  static constexpr engine::Vector3 kRest{0, 0, 0};
  static constexpr engine::Vector3 kOpen{-6, 0, 0};
  static constexpr float kOpenDelay = 0.5f;
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr float kCloseAfter = 2.3f;

  engine::Ref<engine::SpriteRenderer> image;
  engine::Ref<engine::TextMesh> collectCount;

  engine::Tween openSeq;
  engine::Tween closeSeq;
  int count = 0;
  int currentCount = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnResetCount();
  void OnCollect(const std::string& spriteName, int count);
  void CloseNotification();
  engine::Routine CoUpdateCount();

 private:
  engine::Routine CoCloseLater();
  void WriteCount();
  int resetToken_ = 0;
  int collectToken_ = 0;
};
