#pragma once
// One level ball of the challenge screen: its slot number, its lock, and the highlight of the ball to
// play next. Only the playable ball (UNLOCK) takes a tap, which opens its level card through the screen.

#include <array>
#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "screens/challengelevel_state.h"

namespace Data {
class Level;
}

class ChallengeLevelHandler : public engine::Component {
 public:
  static constexpr float kFontSize = 6.5f;
  static constexpr float kLockedFontScale = 0.9f;
  static constexpr const char* kBallSpritePrefix = "obj_levelball_";

  engine::Ref<engine::GameObject> lockObj;
  engine::Ref<engine::GameObject> unlockObj;
  engine::Ref<engine::GameObject> curEffect;
  engine::Ref<engine::SpriteRenderer> btnSprite;
  engine::Ref<engine::TextMesh> levelnum;
  engine::Ref<engine::BoxCollider> boxCollider;

  Data::Level* level = nullptr;
  int num = 0;
  CHALLENGELEVEL_STATE state = CHALLENGELEVEL_STATE::LOCK;
  const std::array<std::string, 6> colors{"green", "sky", "blue", "pink", "red", "orange"};

  ChallengeLevelHandler();

  void SetData(Data::Level* level, int num, CHALLENGELEVEL_STATE state);
  void DoDataExchange();
  void OnClick_Self();
};
