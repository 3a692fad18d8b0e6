#pragma once
// One button of the play screens' booster bar: the booster's icon on its background, and the badges
// that say what a tap does: the count in the wallet, a plus (none held: a tap offers the store), the
// unlimited mark (free on this level) or the lock (not yet open). Dimmed while it cannot be used.

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"

class Item : public engine::Component {
 public:
  // The alpha of a button that cannot be used now.
  static constexpr float kDimmedAlpha = 0.5f;

  engine::Ref<engine::SpriteRenderer> item;
  engine::Ref<engine::SpriteRenderer> itemBg;
  engine::Ref<engine::SpriteRenderer> itemCountBg;
  engine::Ref<engine::SpriteRenderer> itemPlus;
  engine::Ref<engine::SpriteRenderer> itemUnlimit;
  engine::Ref<engine::TextMesh> itemCount;
  engine::Ref<engine::GameObject> itemLock;

  void SetItemActive(bool isActive, bool isUnlock, bool isUnlimit, int itemCount);
  // A charged booster waiting on its gauge: lit, no badge but what the unlimited mark and count were.
  void SetBooster();
};
