// The template "HFGDPR": the two-page notice on a panel over the dimmed game, with its close button's
// small note above it; portrait, 640 x 960.

#include "engine/audio/audio_source.h"
#include "engine/game_object.h"
#include "engine/resources.h"
#include "services/consent_layout.h"
#include "services/hf_gdpr.h"
#include "services/consent_templates.h"

using engine::GameObject;
using namespace ConsentLayout;

namespace {

constexpr engine::Vector3 kPlace{1000, 0, 0};
constexpr engine::Vector2 kPanelPixels{580, 780};
constexpr engine::Vector2 kMiniPanelPixels{520, 400};
constexpr float kBodyLine = 0.52f;
constexpr float kButtonZ = -0.2f;  // nearer than the panel, so the button takes the touch

}  // namespace

void RegisterHFGDPRTemplate() {
  engine::Resources::RegisterTemplate(std::string(HFGDPR::kTemplateName), [](GameObject& root) {
    BuildStage(root, kPlace);
    auto* gdpr = root.AddComponent<HFGDPR>();
    gdpr->buttonSound = root.AddComponent<engine::AudioSource>();

    GameObject* form = GameObject::Create("Form", &root);
    AddPanel(*form, "Panel", kPanelPixels, {0, 0, 1});
    AddText(*form, "Title", "gdpr_title", {0, 6.6f, 0}, 0.72f, kGold);
    GameObject* texts = GameObject::Create("Texts", form);
    AddText(*texts, "TextBalloon1", "gdpr_page1", {0, 2.4f, 0}, kBodyLine, kWhite);
    AddText(*texts, "TextBalloon2", "gdpr_page2", {0, 2.4f, 0}, kBodyLine, kWhite)->gameObject()->SetActive(false);
    AddText(*form, "Note", "gdpr_note", {0, -3.0f, 0}, 0.4f, kSoft);
    AddButton(*form, "GDPRClose", "gdpr_close", {-2.75f, -6.2f, kButtonZ}, {220, 88}, root, "OnClickClose");
    AddButton(*form, "GDPRContinue", "gdpr_continue", {2.5f, -6.2f, kButtonZ}, {260, 88}, root, "OnClickContinue");

    // The note the close button opens, over the notice and its buttons.
    GameObject* mini = GameObject::Create("MiniPopup", form);
    mini->transform().SetLocalPosition({0, 0, -1});
    AddBlocker(*mini, "Blocker", kPanelPixels, {0, 0, 0.5f}, 0.75f);
    AddPanel(*mini, "Panel", kMiniPanelPixels, {0, 0, 0.3f});
    GameObject* miniTexts = GameObject::Create("Texts", GameObject::Create("Form", mini));
    AddText(*miniTexts, "TextBalloon1", "gdpr_mini1", {0, 1.0f, 0}, 0.5f, kWhite);
    AddText(*miniTexts, "TextBalloon2", "gdpr_mini2", {0, 1.0f, 0}, 0.5f, kWhite)->gameObject()->SetActive(false);
    AddButton(*mini, "GDPRMiniClose", "ok", {0, -2.6f, kButtonZ}, {200, 80}, root, "OnClickMiniPopupClose");
    mini->SetActive(false);
  });
}
