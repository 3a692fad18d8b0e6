/*
 * Draws a map ball from its level's record and passes taps on to the map. SetData() binds package
 * and level and redraws at once; since balls are reused, the redraw switches parts off as well as
 * on. A tap looks up the LevelSceneHandler on the ball's scene root, which does the opening.
 */
#include "screens/level_handler.h"

#include <string>

#include "data/data_container.h"
#include "data/root.h"
#include "engine/application.h"
#include "platform/debugger.h"
#include "platform/hf_sound_helper.h"
#include "platform/profile.h"
#include "scene/scene.h"
#include "screens/level_scene_handler.h"

using Hollyfen::Debugger;

LevelHandler::LevelHandler() {
  RegisterMessage("OnClick_Self", [this](const std::any&) { OnClick_Self(); });
}

void LevelHandler::SetData(Data::Package* p, Data::Level* l) {
  package = p;
  level = l;
  DoDataExchange();
}

void LevelHandler::DoDataExchange() {
  if (!package || !level) return;
  const Data::LevelRecord& record = level->record();
  // The ring goes off first and comes back at the end only for an unlocked, uncleared level, so a
  // reused ball drops it.
  if (curEffect) curEffect->SetActive(false);
  // levelNumber 99 shows 100 and takes the small size, 6; locked, that becomes 6 * 0.9 = 5.4.
  const int number = level->levelNumber + 1;
  float fontSize = number >= 100 ? kSmallFontSize : kFontSize;
  if (record.locked) {
    if (lockObj) lockObj->SetActive(true);
    if (unlockObj) unlockObj->SetActive(false);
    fontSize *= kLockedFontScale;
  } else {
    if (lockObj) lockObj->SetActive(false);
    if (unlockObj) unlockObj->SetActive(true);
    if (engine::SpriteRenderer* sprite = btnSprite.get()) {
      // Package 6 gives 6 % 6 = 0, green again.
      const std::string name = std::string(kBallSpritePrefix) + std::string(colors[package->index % colors.size()]);
      sprite->gameObject()->SetName(name);
      sprite->SetSprite(name);
    }
  }
  if (engine::TextMesh* text = levelnum.get()) {
    text->SetText(std::to_string(number));
    text->SetFontSize(fontSize);
  }
  for (size_t i = 0; i < star.size(); ++i)
    if (engine::GameObject* s = star[i].get()) s->SetActive(static_cast<int>(i) < record.starCount);
  // levelNumber 3 gives 8 % 8 = 0, so balls 4, 12 and 20 carry a box, even when locked, until the
  // reward is taken.
  if (box) box->SetActive((level->levelNumber + 5) % 8 == 0 && !record.isGainReward);
  if (curEffect && !record.locked && !record.isClear) curEffect->SetActive(true);
}

void LevelHandler::OnClick_Self() {
  Hollyfen::HFSoundHelper::Play(Hollyfen::HFSoundHelper::buttonClipName);
  engine::GameObject* root = Scene::FindSceneRoot(gameObject()->parent());
  auto* map = root ? root->GetComponent<LevelSceneHandler>() : nullptr;
  if (!Debugger::Assert(map != nullptr, "LevelHandler : the ball is not on the level map") || !package || !level) return;
  // Set ahead of the check below, so in the editor the first tap already unlocks.
  if (engine::Application::isEditor()) Hollyfen::Profile::SetIsEnableCheat(true);
  if (Hollyfen::Profile::IsEnableCheat())
    Cheat(package, level);
  else if (level->record().locked)
    return;
  map->OnClickLevel(package, level);
}

void LevelHandler::Cheat(Data::Package* package, Data::Level* level) {
  Data::Root* root = Data::DataContainer<Data::Root>::Data();
  if (!root || !package || !level) return;
  for (int p = 0; p <= package->index && p < static_cast<int>(root->packages.size()); ++p) {
    Data::Package& unlocked = *root->packages[static_cast<size_t>(p)];
    // The first package has none before it, so index 0 is used rather than -1.
    Data::Package& before = *root->packages[static_cast<size_t>(p > 0 ? p - 1 : 0)];
    unlocked.record().locked = false;
    before.record().isClear = true;
    unlocked.SaveContext();
    before.SaveContext();
    for (const auto& l : unlocked.levels) {
      Data::LevelRecord& record = l->record();
      record.locked = false;
      // The level's package is the last one the outer loop reaches, so stopping here leaves later
      // levels untouched and the target's own clear state and stars as they were.
      if (l.get() == level) {
        l->SaveContext();
        break;
      }
      const std::vector<int32_t>& scores = l->boardCondition.starScore;
      record.isClear = true;
      record.isGainReward = true;
      record.starCount = 3;
      record.bestScore = scores.size() >= 3 ? scores[2] : 0;
      l->SaveContext();
    }
  }
}
