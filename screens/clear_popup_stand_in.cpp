/*
 * Fills the panel once on entry from the untyped parameter list, then waits for a message from a
 * button or the back key, which closes the popup by name with a ClearType. The constructor
 * registers those messages under string names, and the template's buttons send the same strings,
 * so the two must be renamed together.
 */
#include "screens/clear_popup_stand_in.h"

#include <memory>
#include <string>
#include <vector>

#include "data/level.h"
#include "platform/hf_sound_helper.h"
#include "platform/invariant_text.h"
#include "puzzle/score_info.h"
#include "scene/locale.h"
#include "scene/scene.h"

ClearPopupStandIn::ClearPopupStandIn() {
  RegisterHandlerMessages(this);
  RegisterMessage("OnClickNext", [this](const std::any&) { OnClickNext(); });
  RegisterMessage("OnClickReplay", [this](const std::any&) { OnClickReplay(); });
  RegisterMessage("OnClickClose", [this](const std::any&) { OnClickClose(); });
  // The back key goes straight to ClosePopup and so skips the click sound that Close plays for the
  // buttons.
  RegisterMessage("OnEscape", [](const std::any&) { Scene::ClosePopup(kName, ClearType::Close); });
}

void ClearPopupStandIn::OnEnterPopup(const std::any& param) {
  Hollyfen::HFSoundHelper::Play("popup_in");
  const Data::Level* cleared = nullptr;
  std::shared_ptr<ScoreInfo> result;
  // The pointer form of any_cast yields null on a type mismatch instead of throwing, so a bad or
  // short list leaves an empty level text, score "0" and unlit stars.
  if (const auto* values = std::any_cast<std::vector<std::any>>(&param); values && values->size() >= 2) {
    if (const auto* l = std::any_cast<Data::Level*>(&(*values)[0])) cleared = *l;
    if (const auto* s = std::any_cast<std::shared_ptr<ScoreInfo>>(&(*values)[1])) result = *s;
  }
  // levelNumber counts from 0, so level 0 reads as 1.
  if (engine::TextMesh* text = level.get())
    text->SetText(cleared ? Locale::GetString("level_prefix") + std::to_string(cleared->levelNumber + 1) : std::string());
  if (engine::TextMesh* text = score.get())
    text->SetText(result ? Hollyfen::InvariantText::N0(result->score) : std::string("0"));
  const int earned = result ? result->star : 0;
  // With 2 stars earned, indices 0 and 1 are lit and 2 is set to the unlit sprite.
  for (size_t i = 0; i < stars.size(); ++i)
    if (engine::SpriteRenderer* star = stars[i].get()) star->SetSprite(static_cast<int>(i) < earned ? kStarOn : kStarOff);
}

void ClearPopupStandIn::OnLeavePopup() { Hollyfen::HFSoundHelper::Play("popup_out"); }

void ClearPopupStandIn::Close(ClearType type) {
  Hollyfen::HFSoundHelper::Play(Hollyfen::HFSoundHelper::buttonClipName);
  Scene::ClosePopup(kName, type);
}
