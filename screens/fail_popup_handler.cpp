/*
 * Runs the fail popup: entering it fills the title and picks which of the two retry buttons shows,
 * and each way out closes it with a result for the opener. The video retry ends in a callback that
 * arrives later, so closing checks each time that the popup is still open.
 */
#include "screens/fail_popup_handler.h"

#include <string>

#include "data/level.h"
#include "platform/debugger.h"
#include "scene/locale.h"
#include "scene/scene.h"
#include "services/reward_video_ad.h"

using Result = FailPopupHandler::FAILPOPUP_RESULT;

FailPopupHandler::FailPopupHandler() : GamePopupHandler(std::string(kName)) {
  RegisterMessage("OnClickRetry", [this](const std::any&) { OnClickRetry(); });
  RegisterMessage("OnClickRetry2", [this](const std::any&) { OnClickRetry2(); });
  RegisterMessage("OnClickClose", [this](const std::any&) { OnClickClose(); });
  AnswerBackKey([this] { OnEscape(); });
}

void FailPopupHandler::OnEnterPopup(const std::any& param) {
  PlaySound("popup_in");
  const Data::Level* level = nullptr;
  // any_cast matches the exact type, so a const and a non-const level pointer each need their own
  // try.
  if (auto* l = std::any_cast<Data::Level*>(&param)) level = *l;
  if (auto* l = std::any_cast<const Data::Level*>(&param)) level = *l;
  Hollyfen::Debugger::Assert(level != nullptr, "FailPopup needs the failed level");
  // Level numbers count from 0, so number 6 is shown as 7; without a level the title is left
  // empty.
  if (engine::TextMesh* text = title.get())
    text->SetText(level ? Locale::GetString("level_prefix") + std::to_string(level->levelNumber + 1) : std::string());
  bool offerVideo = false;
  // Below this level nothing is logged, not even "Hide".
  if (level && level->levelNumber >= kVideoRetryFromLevel) {
    offerVideo = RewardVideoAd::IsPossibleToShowVideo();
    LogRewardAds(std::string(kName), offerVideo ? "Show" : "Hide");
  }
  if (engine::GameObject* button = btnRetry.get()) button->SetActive(!offerVideo);
  if (engine::GameObject* button = btnRetry2.get()) button->SetActive(offerVideo);
}

void FailPopupHandler::OnLeavePopup() { PlaySound("popup_out"); }

void FailPopupHandler::OnClickRetry() {
  PlayButtonSound();
  CloseIfOpen(Result::RETRY);
}

void FailPopupHandler::OnClickRetry2() {
  PlayButtonSound();
  const bool played = PlayRewardVideo(std::string(kName), [this](bool watched) {
    // A video not watched to its end still replays the level, only without the beam.
    if (Scene::IsPopupOpen(kName)) CloseWhenAllowed(watched ? Result::ADDBEAM : Result::RETRY);
  });
  // When no video could start, the player still gets the plain retry.
  if (!played) CloseIfOpen(Result::RETRY);
}

void FailPopupHandler::OnClickClose() {
  PlayButtonSound();
  CloseIfOpen(Result::STOP);
}

void FailPopupHandler::OnEscape() { CloseIfOpen(Result::STOP); }

void FailPopupHandler::CloseIfOpen(Result result) {
  if (Scene::IsPopupOpen(kName)) Close(result);
}
