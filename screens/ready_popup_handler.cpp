/*
 * Fills the popup from the level passed as its parameter and turns the player's choice into a
 * result dictionary for the opener. Entry resets isClickable, and the end of the show animation
 * sets it, which unlocks play and edit. Close and the back key skip that check and leave it to
 * Close whether the popup may go.
 */
#include "screens/ready_popup_handler.h"

#include <string>

#include "data/data_container.h"
#include "data/root.h"
#include "platform/debugger.h"
#include "puzzle/effect_text.h"
#include "scene/locale.h"
#include "scene/scene.h"

namespace {

// Accepts a mutable or a const level pointer, as any_cast matches the exact type; any other
// content, or none, gives null.
Data::Level* LevelOf(const std::any& param) {
  if (auto* level = std::any_cast<Data::Level*>(&param)) return *level;
  if (auto* level = std::any_cast<const Data::Level*>(&param)) return const_cast<Data::Level*>(*level);
  return nullptr;
}

}  // namespace

ReadyPopupHandler::ReadyPopupHandler() : GamePopupHandler(std::string(kName)) {
  RegisterMessage("OnClickPlay", [this](const std::any&) { OnClickPlay(); });
  RegisterMessage("OnClickClose", [this](const std::any&) { OnClickClose(); });
  RegisterMessage("OnClickEditLevel", [this](const std::any&) { OnClickEditLevel(); });
  AnswerBackKey([this] { OnEscape(); });
}

ParamDictionary ReadyPopupHandler::PlayResult() { return {{"isPlay", true}, {"addMoveCount", 0}}; }

ParamDictionary ReadyPopupHandler::CloseResult() { return {{"isPlay", false}}; }

void ReadyPopupHandler::OnEnterPopup(const std::any& param) {
  PlaySound("popup_in");
  level = LevelOf(param);
  isClickable = false;
  Hollyfen::Debugger::Assert(level != nullptr, "ReadyPopup needs the level to play");
  // Without a level the popup still fills itself: no stars and blank texts.
  const int starCount = level ? level->record().starCount : 0;
  // levelNumber counts from zero, so 11 is shown as 12.
  if (engine::TextMesh* text = levelNumber.get())
    text->SetText(level ? Locale::GetString("level_prefix") + std::to_string(level->levelNumber + 1) : std::string());
  if (engine::TextMesh* text = mission.get())
    text->SetText(level ? EffectText::Format(Locale::GetString("ready_mission"),
                                             std::to_string(level->boardCondition.moveCount))
                        : std::string());
  // Stars light from the first on: a count of 2 shows indexes 0 and 1 and hides 2.
  for (size_t i = 0; i < stars.size(); ++i)
    if (engine::GameObject* star = stars[i].get()) star->SetActive(static_cast<int>(i) < starCount);
  // The editor's button only where the game holds the editor.
  if (engine::GameObject* edit = btnEdit.get()) edit->SetActive(Scene::FindScene(kEditScene) != nullptr);
}

void ReadyPopupHandler::OnLeavePopup() { PlaySound("popup_out"); }

void ReadyPopupHandler::OnClickPlay() {
  // Checked before the sound, so a tap that comes too early is silent as well.
  if (!isClickable) return;
  PlayButtonSound();
  Close(PlayResult());
}

void ReadyPopupHandler::OnClickClose() {
  PlayButtonSound();
  Close(CloseResult());
}

void ReadyPopupHandler::OnEscape() { Close(CloseResult()); }

void ReadyPopupHandler::OnClickEditLevel() {
  // A screen change closes no popup: the popup closes first (as declined), and only a close the
  // manager takes leads to the editor.
  if (!isClickable || !level) return;
  PlayButtonSound();
  // Without a root the editor still opens, with a null "currentPack".
  Data::Root* root = Data::DataContainer<Data::Root>::instance();
  ParamDictionary param{{"currentPack", root ? root->currentPackage : nullptr}, {"currentLevel", level}};
  if (Close(CloseResult())) Scene::ChangeTo(std::string(kEditScene), std::move(param));
}
