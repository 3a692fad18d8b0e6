/*
 * Runs one popup that serves both as the settings window and as the pause window, the parameter
 * passed on entry deciding which. The constructor ties message names to member functions, so
 * buttons reach their handlers by text and a name here must match the one the button sends. A
 * switch handler flips the stored setting, applies it where needed, then has SetBtn redraw the
 * icons from the stored state, so the icons hold no state of their own. The handlers that end the
 * popup differ in the PAUSE_RESULT they hand to Close.
 */
#include "screens/setting_popup.h"

#include <string>
#include <utility>

#include "data/data_container.h"
#include "data/root.h"
#include "engine/engine.h"
#include "engine/player_prefs.h"
#include "platform/debugger.h"
#include "platform/haptic_helper.h"
#include "platform/hf_sound_helper.h"
#include "platform/share.h"
#include "scene/director.h"
#include "scene/locale.h"
#include "scene/notification_hooks.h"
#include "scene/scene.h"
#include "screens/leaderboard_entry.h"

using Hollyfen::HapticHelper;
using Hollyfen::HFSoundHelper;

namespace {

constexpr std::string_view kClick = "common_button";

// Null when there is no data root or the root holds no user data, so callers must test the result.
Data::UserData* Player() {
  Data::Root* root = Data::DataContainer<Data::Root>::Data();
  return root ? root->userdata.get() : nullptr;
}

// std::any_cast matches the exact type only, so each way of passing text needs its own test; a
// bare string literal arrives as const char*. An empty parameter, another type or a null pointer
// counts as not paused, which gives the settings layout.
bool IsPauseParam(const std::any& param) {
  if (auto* text = std::any_cast<std::string>(&param)) return *text == SettingPopupHandler::kPause;
  if (auto* text = std::any_cast<std::string_view>(&param)) return *text == SettingPopupHandler::kPause;
  if (auto* text = std::any_cast<const char*>(&param)) return *text && *text == SettingPopupHandler::kPause;
  return false;
}

// Builds the sprite name from the switch and its state: "bgm" while on gives "icon_bgm_on", while
// off "icon_bgm_off".
void SetIcon(engine::SpriteRenderer* icon, std::string_view name, bool on) {
  if (icon) icon->SetSprite("icon_" + std::string(name) + (on ? "_on" : "_off"));
}

void Place(engine::GameObject* button, engine::Vector3 at) {
  if (button) button->transform().SetLocalPosition(at);
}

// The director's music: on, or faded out. A world without the director (the popup on its own) has no
// music to set.
void ApplyMusicSetting() {
  if (Director* director = engine::Engine::Get().FindObjectOfType<Director>()) director->BGMSetting();
}

}  // namespace

SettingPopupHandler::SettingPopupHandler() {
  RegisterHandlerMessages(this);
  RegisterMessage("OnEscape", [this](const std::any&) { OnEscape(); });
  const std::pair<const char*, void (SettingPopupHandler::*)()> buttons[] = {
      {"OnClickSettingBgm", &SettingPopupHandler::OnClickSettingBgm},
      {"OnClickSettingSfx", &SettingPopupHandler::OnClickSettingSfx},
      {"OnClickHaptic", &SettingPopupHandler::OnClickHaptic},
      {"OnClickSettingNotice", &SettingPopupHandler::OnClickSettingNotice},
      {"OnClickLeaderBoard", &SettingPopupHandler::OnClickLeaderBoard},
      {"OnClickRate", &SettingPopupHandler::OnClickRate},
      {"OnClickFeedBack", &SettingPopupHandler::OnClickFeedBack},
      {"OnClickPrivacyPolice", &SettingPopupHandler::OnClickPrivacyPolice},
      {"OnClickClose", &SettingPopupHandler::OnClickClose},
      {"OnClickRetry", &SettingPopupHandler::OnClickRetry},
      {"OnClickBack", &SettingPopupHandler::OnClickBack},
  };
  // The member pointer is copied into each lambda, because the table is gone once the constructor
  // returns.
  for (const auto& [message, method] : buttons)
    RegisterMessage(message, [this, method = method](const std::any&) { (this->*method)(); });
}

void SettingPopupHandler::Awake() {
  if (engine::GameObject* deco = xmasDeco.get()) deco->SetActive(Director::IsChristmas());
}

// Sets both groups and both positions on each entry, so nothing from an earlier opening in the
// other mode stays behind. isPause_ must be set first, as the layout below reads it.
void SettingPopupHandler::OnEnterPopup(const std::any& param) {
  isPause_ = IsPauseParam(param);
  Place(bgm.get(), isPause_ ? kPauseBgmPosition : kSettingBgmPosition);
  Place(sfx.get(), isPause_ ? kPauseSfxPosition : kSettingSfxPosition);
  if (engine::GameObject* group = pauseContents.get()) group->SetActive(isPause_);
  if (engine::GameObject* group = settingContents.get()) group->SetActive(!isPause_);
  if (engine::TextMesh* label = title.get()) label->SetText(Locale::GetString(isPause_ ? "setting_pause" : "setting_title"));
  SetBtn();
  if (engine::GameObject* button = privacypolicy.get()) button->SetActive(true);
}

// Without a player record the switch reads as on.
bool SettingPopupHandler::IsNoticeOn() {
  Data::UserData* player = Player();
  return !player || player->record().notice;
}

void SettingPopupHandler::SetBtn() {
  SetIcon(bgmIcon.get(), "bgm", HFSoundHelper::EnableBGM());
  SetIcon(sfxIcon.get(), "sfx", HFSoundHelper::EnableSFX());
  SetIcon(noticeIcon.get(), "noti", IsNoticeOn());
  SetIcon(hapticIcon.get(), "haptic", HapticHelper::EnableHaptic());
}

// Each switch plays its click after the toggle, so the effects switch is heard only when it is now on.
void SettingPopupHandler::OnClickSettingBgm() {
  HFSoundHelper::SetEnableBGM(!HFSoundHelper::EnableBGM());
  // BGMSetting takes no argument, so the switch has to be flipped before this call.
  ApplyMusicSetting();
  SetBtn();
  HFSoundHelper::Play(kClick);
}

void SettingPopupHandler::OnClickSettingSfx() {
  HFSoundHelper::SetEnableSFX(!HFSoundHelper::EnableSFX());
  SetBtn();
  HFSoundHelper::Play(kClick);
}

void SettingPopupHandler::OnClickHaptic() {
  HapticHelper::SetEnableHaptic(!HapticHelper::EnableHaptic());
  SetBtn();
  HFSoundHelper::Play(kClick);
}

void SettingPopupHandler::OnClickSettingNotice() {
  if (Data::UserData* player = Player()) {
    // A reference, so the flip below changes the record itself before SaveContext runs.
    bool& notice = player->record().notice;
    notice = !notice;
    player->SaveContext();
    engine::PlayerPrefs::Save();
    if (notice)
      NotificationHooks::RegisterAlarm();
    else
      NotificationHooks::AllUnRegister();
  } else {
    // Nothing is flipped here, so SetBtn draws the icon as on again.
    Hollyfen::Debugger::LogWarning("SettingPopup : no player record to keep the notifications switch in");
  }
  SetBtn();
  HFSoundHelper::Play(kClick);
}

void SettingPopupHandler::OnClickLeaderBoard() {
  HFSoundHelper::Play(kClick);
  LeaderboardEntry::Show();
}

void SettingPopupHandler::OnClickRate() {
  HFSoundHelper::Play(kClick);
  Hollyfen::Share::OpenStorePage();
}

void SettingPopupHandler::OnClickFeedBack() {
  HFSoundHelper::Play(kClick);
  Hollyfen::Share::OpenStorePage();
}

void SettingPopupHandler::OnClickPrivacyPolice() { Hollyfen::Share::ShowPrivacyPolicyNotice(); }

void SettingPopupHandler::OnClickClose() {
  HFSoundHelper::Play(kClick);
  Close(PAUSE_RESULT::STAY);
}

void SettingPopupHandler::OnClickRetry() {
  HFSoundHelper::Play(kClick);
  Close(PAUSE_RESULT::RETRY);
}

void SettingPopupHandler::OnClickBack() {
  HFSoundHelper::Play(kClick);
  Close(PAUSE_RESULT::QUIT);
}

// Gives the same result as the close button, but without the click sound.
void SettingPopupHandler::OnEscape() { Close(PAUSE_RESULT::STAY); }

// The result travels as a std::any, so whoever receives it must cast to exactly PAUSE_RESULT.
void SettingPopupHandler::Close(PAUSE_RESULT result) { Scene::ClosePopup(kName, result); }
