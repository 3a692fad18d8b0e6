/*
 * Draws one ball of the challenge row and passes its tap on to the scene's handler. SetData stores
 * level, slot and state and redraws at once. DoDataExchange first resets the highlight and the
 * font size, so it can be repeated for any state.
 */
#include "events/challenge_level_handler.h"

#include "events/challenge_scene_handler.h"
#include "platform/hf_sound_helper.h"
#include "scene/scene.h"
#include "screens/view_refs.h"

ChallengeLevelHandler::ChallengeLevelHandler() {
  RegisterMessage("OnClick_Self", [this](const std::any&) { OnClick_Self(); });
}

void ChallengeLevelHandler::SetData(Data::Level* l, int n, CHALLENGELEVEL_STATE s) {
  level = l;
  num = n;
  state = s;
  DoDataExchange();
}

void ChallengeLevelHandler::DoDataExchange() {
  view_refs::Show(curEffect, false);
  if (engine::TextMesh* label = levelnum.get()) {
    // Slots count from 0, the label from 1.
    label->SetText(std::to_string(num + 1));
    label->SetFontSize(kFontSize);
  }
  const bool locked = state == CHALLENGELEVEL_STATE::LOCK;
  view_refs::Show(lockObj, locked);
  view_refs::Show(unlockObj, !locked);
  if (!locked) {
    // Slot 3 takes obj_levelball_pink, and slot 6 would wrap round to green.
    if (engine::SpriteRenderer* sprite = btnSprite.get()) {
      // The drawing goes with the name: each slot has a ball of its own colour.
      const std::string name = kBallSpritePrefix + colors[static_cast<size_t>(num) % colors.size()];
      sprite->gameObject()->SetName(name);
      sprite->SetSprite(name);
    }
  } else if (engine::TextMesh* label = levelnum.get()) {
    // The size was set to 6.5 above, so a locked ball gets 5.85 however often it is redrawn.
    label->SetFontSize(label->fontSize() * kLockedFontScale);
  }
  if (state == CHALLENGELEVEL_STATE::UNLOCK) view_refs::Show(curEffect, true);
  if (engine::BoxCollider* box = boxCollider.get()) box->SetEnabled(state == CHALLENGELEVEL_STATE::UNLOCK);
}

void ChallengeLevelHandler::OnClick_Self() {
  Hollyfen::HFSoundHelper::Play("common_button");
  engine::GameObject* parent = gameObject()->parent();
  engine::GameObject* root = parent ? Scene::FindSceneRoot(parent) : nullptr;
  // Without a parent, a scene root or the challenge handler on it, the tap only makes its sound.
  auto* screen = root ? root->GetComponent<ChallengeSceneHandler>() : nullptr;
  if (screen && state != CHALLENGELEVEL_STATE::LOCK) screen->OnClickLevel(this);
}
