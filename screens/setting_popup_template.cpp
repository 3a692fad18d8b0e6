// The template "SettingPopup": the settings and pause panel, sliding up from below over a dimmed
// screen. Title on top with the close button; the effects and music switches on the first row (placed
// by the handler for each variant) and the notifications and haptics switches under them; then the
// buttons of the variant (settings: leaderboard, rate, feedback; pause: resume, retry, quit), the
// privacy-policy button, and a note that this build has no store or policy pages to show.
#include "engine/game_object.h"
#include "engine/resources.h"
#include "scene/popup_animation.h"
#include "scene/text_button_handler.h"
#include "screens/popup_stage.h"
#include "screens/screens_templates.h"
#include "screens/setting_popup.h"
#include "services/consent_layout.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr Vector3 kPlace{0, -1000, 0};
constexpr engine::Vector2 kBackdropPixels{2400, 2400};
constexpr engine::Vector2 kPanelPixels{560, 780};
constexpr engine::Vector2 kWidePixels{400, 84};
constexpr engine::Vector2 kButtonPixels{240, 80};
constexpr engine::Vector2 kLinkPixels{320, 60};
constexpr float kSwitchRow2 = 0.2f;
constexpr float kSwitchSide = 1.28f;

GameObject* AddButton(GameObject& parent, const char* name, const char* key, Vector3 at, engine::Vector2 pixels,
                      GameObject& root, const char* method) {
  return ConsentLayout::AddButton(parent, name, key, at, pixels, root, method);
}

}  // namespace

void RegisterSettingPopupTemplate() {
  RegisterSettingPopupSprites();
  engine::Resources::RegisterTemplate(SettingPopupHandler::kName, [](GameObject& root) {
    engine::ToolkitCamera* cam = PopupStage::Build(root, kPlace);
    GameObject* backdrop = ConsentLayout::AddBlocker(root, "backdrop", kBackdropPixels, {0, 0, 5}, 0.6f);
    GameObject* content = GameObject::Create("content", &root);
    auto* handler = root.AddComponent<SettingPopupHandler>();

    ConsentLayout::AddPanel(*content, "panel", kPanelPixels, {0, 0, 1});
    handler->title = ConsentLayout::AddText(*content, "title", "setting_title", {0, 6.9f, 0}, 1.0f, ConsentLayout::kGold);
    PopupStage::AddIconButton(*content, "setting_close", "btn_close", "", {4.95f, 7.35f, -1}, root, "OnClickClose");

    handler->bgmIcon = PopupStage::AddIconButton(*content, "setting_bgm", "icon_bgm_on", "setting_music",
                                                 SettingPopupHandler::kSettingBgmPosition, root, "OnClickSettingBgm");
    handler->bgm = handler->bgmIcon->gameObject();
    handler->sfxIcon = PopupStage::AddIconButton(*content, "setting_sfx", "icon_sfx_on", "setting_sound",
                                                 SettingPopupHandler::kSettingSfxPosition, root, "OnClickSettingSfx");
    handler->sfx = handler->sfxIcon->gameObject();
    handler->noticeIcon = PopupStage::AddIconButton(*content, "setting_notice", "icon_noti_on", "setting_notices",
                                                    {-kSwitchSide, kSwitchRow2, -1}, root, "OnClickSettingNotice");
    handler->hapticIcon = PopupStage::AddIconButton(*content, "setting_haptic", "icon_haptic_on", "setting_haptics",
                                                    {kSwitchSide, kSwitchRow2, -1}, root, "OnClickHaptic");

    GameObject* settings = GameObject::Create("settingContents", content);
    PopupStage::AddIconButton(*settings, "setting_leaderboard", "icon_leaderboard", "setting_leaderboard",
                              {2.52f, 2.72f, -1}, root, "OnClickLeaderBoard");
    AddButton(*settings, "setting_rate", "setting_rate", {-2.7f, -3.3f, -1}, kButtonPixels, root, "OnClickRate");
    AddButton(*settings, "setting_feedback", "setting_feedback", {2.7f, -3.3f, -1}, kButtonPixels, root,
              "OnClickFeedBack");
    handler->settingContents = settings;

    GameObject* pause = GameObject::Create("pauseContents", content);
    AddButton(*pause, "setting_resume", "setting_resume", {0, -2.55f, -1}, kWidePixels, root, "OnClickClose");
    AddButton(*pause, "setting_retry", "setting_retry", {-2.7f, -4.55f, -1}, kButtonPixels, root, "OnClickRetry");
    AddButton(*pause, "setting_quit", "setting_quit", {2.7f, -4.55f, -1}, kButtonPixels, root, "OnClickBack");
    handler->pauseContents = pause;

    if (GameObject* privacy = AddButton(*content, "setting_privacy", "setting_privacy", {0, -6.2f, -1}, kLinkPixels,
                                        root, "OnClickPrivacyPolice")) {
      if (auto* button = privacy->GetComponent<TextButtonHandler>()) button->background->SetSprite("panel");
      handler->privacypolicy = privacy;
    }
    ConsentLayout::AddText(*content, "note", "setting_standin", {0, -7.35f, 0}, 0.34f, ConsentLayout::kSoft);

    handler->xmasDeco = PopupStage::AddXmasDeco(*content, {-4.95f, 7.35f, -1});

    auto* slide = root.AddComponent<PopupAnimation>();
    slide->cam = cam;
    slide->target = content;
    slide->bg = backdrop;
    slide->showDirection = PopupAnimation::DIRECTION::UP;
    slide->closeDirection = PopupAnimation::DIRECTION::UP;
  });
}
