// The template "SettingPopup": the settings and pause panel in the game's popup frame (sliding up from
// below over a dimmed screen, the title, the close button). The effects and music switches on the first
// row (placed by the handler for each variant) and the notifications and haptics switches under them;
// then the buttons of the variant (settings: leaderboard, rate, feedback; pause: resume, retry, quit),
// the privacy-policy button, and a note that this build has no store or policy pages to show.
#include "engine/game_object.h"
#include "engine/resources.h"
#include "scene/locale.h"
#include "scene/screen_layout.h"
#include "screens/popup_layout.h"
#include "screens/screens_templates.h"
#include "screens/setting_popup.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr engine::Vector2 kPanelPixels{560, 660};
constexpr float kPanelTop = 6.0f;  // the bottom edge stays above the banner
constexpr engine::Vector2 kWidePixels{400, 84};
constexpr engine::Vector2 kButtonPixels{240, 80};
constexpr engine::Vector2 kLinkPixels{320, 52};
constexpr float kButtonLine = 0.6f;
constexpr float kSwitchRow2 = -0.3f;
constexpr float kSwitchSide = 1.28f;

TextButtonHandler* AddButton(GameObject& parent, const char* name, const char* key, Vector3 at, engine::Vector2 pixels,
                             GameObject& root, const char* method) {
  return popup_layout::AddButton(parent, name, Locale::GetString(key), at, pixels, kButtonLine, &root, method);
}

engine::SpriteRenderer* AddSwitch(GameObject& parent, const char* name, const char* icon, const char* key, Vector3 at,
                                  GameObject& root, const char* method) {
  return popup_layout::AddIconButton(parent, name, icon, Locale::GetString(key), at, root, method);
}

}  // namespace

void RegisterSettingPopupTemplate() {
  RegisterSettingPopupSprites();
  engine::Resources::RegisterTemplate(SettingPopupHandler::kName, [](GameObject& root) {
    auto* handler = root.AddComponent<SettingPopupHandler>();
    PopupParts parts = popup_layout::BuildFrame(root, Locale::GetString("setting_title"), kPanelPixels, kPanelTop, false);
    GameObject& content = *parts.content;
    handler->title = parts.title;
    handler->xmasDeco = parts.xmasDeco;

    handler->bgmIcon = AddSwitch(content, "setting_bgm", "icon_bgm_on", "setting_music",
                                 SettingPopupHandler::kSettingBgmPosition, root, "OnClickSettingBgm");
    handler->bgm = handler->bgmIcon->gameObject();
    handler->sfxIcon = AddSwitch(content, "setting_sfx", "icon_sfx_on", "setting_sound",
                                 SettingPopupHandler::kSettingSfxPosition, root, "OnClickSettingSfx");
    handler->sfx = handler->sfxIcon->gameObject();
    handler->noticeIcon = AddSwitch(content, "setting_notice", "icon_noti_on", "setting_notices",
                                    {-kSwitchSide, kSwitchRow2, -1}, root, "OnClickSettingNotice");
    handler->hapticIcon = AddSwitch(content, "setting_haptic", "icon_haptic_on", "setting_haptics",
                                    {kSwitchSide, kSwitchRow2, -1}, root, "OnClickHaptic");

    GameObject* settings = GameObject::Create("settingContents", &content);
    AddSwitch(*settings, "setting_leaderboard", "icon_leaderboard", "setting_leaderboard", {2.52f, 2.72f, -1}, root,
              "OnClickLeaderBoard");
    AddButton(*settings, "setting_rate", "setting_rate", {-2.7f, -3.9f, -1}, kButtonPixels, root, "OnClickRate");
    AddButton(*settings, "setting_feedback", "setting_feedback", {2.7f, -3.9f, -1}, kButtonPixels, root,
              "OnClickFeedBack");
    handler->settingContents = settings;

    GameObject* pause = GameObject::Create("pauseContents", &content);
    AddButton(*pause, "setting_resume", "setting_resume", {0, -2.9f, -1}, kWidePixels, root, "OnClickClose");
    AddButton(*pause, "setting_retry", "setting_retry", {-2.7f, -4.75f, -1}, kButtonPixels, root, "OnClickRetry");
    AddButton(*pause, "setting_quit", "setting_quit", {2.7f, -4.75f, -1}, kButtonPixels, root, "OnClickBack");
    handler->pauseContents = pause;

    if (TextButtonHandler* privacy = AddButton(content, "setting_privacy", "setting_privacy", {0, -6.3f, -1},
                                               kLinkPixels, root, "OnClickPrivacyPolice")) {
      if (privacy->background) privacy->background->SetSprite("popup_button_grey");
      handler->privacypolicy = privacy->gameObject();
    }
    AddTextLabel(content, "note", Locale::GetString("setting_standin"), {0, -7.25f, 0}, 0.34f, popup_layout::kSoft);
  });
}
