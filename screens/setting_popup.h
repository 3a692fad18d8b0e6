#pragma once
// The handler of "SettingPopup", the settings panel of the level map and the challenge screen
// (parameter "Setting") and the pause panel of the play screens (parameter "Pause"). Both carry the
// switches for music, effects, notifications and haptics and the privacy-policy button; each shows its
// own group of further buttons. The switches belong to their owners and are only toggled here; every
// opening reads them again. The popup closes with a PAUSE_RESULT.

#include <any>
#include <string_view>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math/vector3.h"
#include "engine/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "scene/handler_roles.h"
#include "screens/pause_result.h"

class SettingPopupHandler : public engine::Component, public IPopupWnd {
 public:
  static constexpr const char* kName = "SettingPopup";
  // The parameter of the pause variant; anything else opens the settings variant.
  static constexpr std::string_view kPause = "Pause";
  static constexpr std::string_view kSetting = "Setting";

  // Where the music and effects buttons stand in each variant.
  static constexpr engine::Vector3 kPauseBgmPosition{1.28f, 2.72f, -1};
  static constexpr engine::Vector3 kPauseSfxPosition{-1.28f, 2.72f, -1};
  static constexpr engine::Vector3 kSettingBgmPosition{0, 2.72f, -1};
  static constexpr engine::Vector3 kSettingSfxPosition{-2.52f, 2.72f, -1};

  // Views set with the popup.
  engine::Ref<engine::GameObject> pauseContents;
  engine::Ref<engine::GameObject> settingContents;
  engine::Ref<engine::GameObject> bgm;
  engine::Ref<engine::GameObject> sfx;
  engine::Ref<engine::GameObject> privacypolicy;
  engine::Ref<engine::SpriteRenderer> bgmIcon;
  engine::Ref<engine::SpriteRenderer> sfxIcon;
  engine::Ref<engine::SpriteRenderer> noticeIcon;
  engine::Ref<engine::SpriteRenderer> hapticIcon;
  engine::Ref<engine::TextMesh> title;
  engine::Ref<engine::GameObject> xmasDeco;

  SettingPopupHandler();

  void Awake() override;
  void DoDataExchange() override {}
  void OnEnterPopup(const std::any& param) override;
  void OnLeavePopup() override {}
  // The back key: closes with STAY, without a sound.
  void OnEscape();

  void OnClickSettingBgm();
  void OnClickSettingSfx();
  void OnClickHaptic();
  void OnClickSettingNotice();
  void OnClickLeaderBoard();
  void OnClickRate();
  void OnClickFeedBack();
  void OnClickPrivacyPolice();
  void OnClickClose();
  void OnClickRetry();
  void OnClickBack();

  // The four icons from the switches as they are now.
  void SetBtn();

  // Whether the last opening was the pause variant.
  bool isPause() const { return isPause_; }
  // The players' notifications switch; on when no game data is loaded.
  static bool IsNoticeOn();

 private:
  void Close(PAUSE_RESULT result);

  bool isPause_ = false;
};
