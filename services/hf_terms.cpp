/*
 * Shows the terms popup and closes it once both boxes are ticked. A button message flips its own
 * flag and runs CheckAgreement, which redraws both sets of boxes and, with both flags on, saves
 * the agreement and hides the popup through HideTerms. The one instance is shared and made on
 * first use by ShowTerms or HideTerms.
 */
#include "services/hf_terms.h"

#include <any>
#include <string>

#include "engine/engine.h"
#include "engine/player_prefs.h"
#include "engine/render/screen.h"
#include "platform/debugger.h"
#include "services/consent_layout.h"

namespace {

const bool resetHooked = (engine::Engine::AddResetHook([] { HFTerms::ResetForTests(); }), true);

const char* OrientationName(engine::ScreenOrientation o) {
  switch (o) {
    case engine::ScreenOrientation::Portrait: return "Portrait";
    case engine::ScreenOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
    case engine::ScreenOrientation::LandscapeLeft: return "LandscapeLeft";
    case engine::ScreenOrientation::LandscapeRight: return "LandscapeRight";
    case engine::ScreenOrientation::AutoRotation: return "AutoRotation";
    default: return "Unknown";
  }
}

void SetBoxes(const std::vector<engine::Ref<engine::SpriteRenderer>>& boxes, bool on) {
  for (const auto& box : boxes)
    if (engine::SpriteRenderer* sprite = box.get()) sprite->SetSprite(on ? "on" : "off");
}

}  // namespace

HFTerms::HFTerms() {
  (void)resetHooked;
  RegisterMessage("OnClickTermsOfService", [this](const std::any&) { OnClickTermsOfService(); });
  RegisterMessage("OnClickProtectionPolicy", [this](const std::any&) { OnClickProtectionPolicy(); });
}

void HFTerms::Initialize() {
  if (instance) return;
  HFTerms* terms = ConsentLayout::HandlerOf<HFTerms>(nullptr, kTemplateName);
  // `instance` stays null if the popup cannot be made, so the caller does nothing and the next
  // call tries again.
  if (!terms) return;
  instance = terms;
  terms->SetCanvas(terms->gameObject());
  terms->gameObject()->SetActive(false);
}

void HFTerms::ShowTerms() {
  Initialize();
  if (HFTerms* terms = instance.get()) terms->gameObject()->SetActive(true);
}

void HFTerms::HideTerms() {
  Initialize();
  if (HFTerms* terms = instance.get()) terms->gameObject()->SetActive(false);
}

// Only the key's presence counts; the stored value is not read.
bool HFTerms::IsTermsAgree() { return engine::PlayerPrefs::HasKey(kAgreeKey); }

void HFTerms::OnClickTermsOfService() {
  isTermsOfService = !isTermsOfService;
  CheckAgreement();
}

void HFTerms::OnClickProtectionPolicy() {
  isProtectionPolicy = !isProtectionPolicy;
  CheckAgreement();
}

void HFTerms::CheckAgreement() {
  SetBoxes(checkTermsOfService, isTermsOfService);
  SetBoxes(checkProtectionPolicy, isProtectionPolicy);
  // One tick stops here and can still be taken back. The tick that makes both flags true is itself
  // the agreement, with no further button to press.
  if (!isTermsOfService || !isProtectionPolicy) return;
  engine::PlayerPrefs::SetInt(kAgreeKey, 1);
  engine::PlayerPrefs::Save();
  HideTerms();
}

void HFTerms::SetCanvas(engine::GameObject* go) {
  const engine::ScreenOrientation o = engine::Screen::orientation();
  Hollyfen::Debugger::Log(std::string("Screen Orientation : ") + OrientationName(o));
  const bool portrait = o == engine::ScreenOrientation::Portrait || o == engine::ScreenOrientation::PortraitUpsideDown;
  // Hides the layout that does not fit. Both portrait values hide "Landscape"; the rest,
  // AutoRotation and unknown values included, hide "Portrait".
  if (engine::GameObject* other = go ? go->FindChild(portrait ? "Landscape" : "Portrait") : nullptr) other->SetActive(false);
}

void HFTerms::ResetForTests() { instance = nullptr; }
