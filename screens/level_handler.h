#pragma once
// One level ball of the map, a pooled object (template "Level"): its number, its lock, the stars
// earned, the mark of an unpaid reward box and the ring of the level to play next, all read from the
// level's record. A tap opens the level through the map's handler; a locked level opens only through
// the developer unlock, which the authoring environment turns on.

#include <array>
#include <string_view>
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "platform/hf_recycler.h"

namespace Data {
class Level;
class Package;
}  // namespace Data

class LevelHandler : public Hollyfen::HFRecycler {
 public:
  static constexpr std::string_view kTemplateName = "Level";
  static constexpr std::string_view kBallSpritePrefix = "obj_levelball_";
  // The ball's colour, by package index modulo 6.
  static constexpr std::array<std::string_view, 6> colors = {"green", "sky", "blue", "pink", "red", "orange"};
  static constexpr float kFontSize = 6.5f;
  static constexpr float kSmallFontSize = 6;  // for numbers of 100 and more
  static constexpr float kLockedFontScale = 0.9f;

  Data::Package* package = nullptr;
  Data::Level* level = nullptr;

  // Bound by the template.
  engine::Ref<engine::GameObject> lockObj;
  engine::Ref<engine::GameObject> unlockObj;
  engine::Ref<engine::GameObject> curEffect;
  std::vector<engine::Ref<engine::GameObject>> star;
  engine::Ref<engine::GameObject> box;
  engine::Ref<engine::SpriteRenderer> btnSprite;
  engine::Ref<engine::TextMesh> levelnum;

  LevelHandler();

  // Binds the ball to the level and draws it.
  void SetData(Data::Package* package, Data::Level* level);
  // Draws the ball from the level's record.
  void DoDataExchange();
  // The ball's button: the button sound, then the level through the map (see the class comment).
  void OnClick_Self();
  // Developer unlock: every package up to the level's is unlocked (the one before each marked
  // cleared), and every level before it cleared with three stars, the third star score and its reward
  // taken; the level itself is unlocked. Every record changed is saved.
  static void Cheat(Data::Package* package, Data::Level* level);
};
