/*
 * Shows the consent notice and turns the player's taps into a stored consent. ShowGDPR keeps the
 * callback, has Initialize make the notice if there is none yet, and takes the back key. The
 * buttons reach their handlers through messages bound by name in the constructor. Continue on the
 * second page records consent and calls HideGDPR, which returns the key and answers the opener.
 * The notice, the callback and the back-key flag are static, so a new showing replaces the
 * callback of the last.
 */
#include "services/hf_gdpr.h"

#include <any>
#include <string>
#include <utility>

#include "engine/audio/audio_listener.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "platform/debugger.h"
#include "platform/platform.h"
#include "scene/scene.h"
#include "services/consent_layout.h"

namespace {

// The comma expression registers the hook during static initialisation and leaves true as the
// value. Without the hook these statics would carry over an engine reset.
const bool resetHooked = (engine::Engine::AddResetHook([] { HFGDPR::ResetForTests(); }), true);

constexpr std::string_view kBalloon1 = "Form/Texts/TextBalloon1";
constexpr std::string_view kBalloon2 = "Form/Texts/TextBalloon2";
constexpr std::string_view kMiniPopup = "Form/MiniPopup";
constexpr std::string_view kMiniBalloon1 = "Form/MiniPopup/Form/Texts/TextBalloon1";
constexpr std::string_view kMiniBalloon2 = "Form/MiniPopup/Form/Texts/TextBalloon2";

// Calls a copy: the callback may show the notice again and replace the one kept.
void Answer(bool agreed) {
  if (auto callback = HFGDPR::OnHidedGDPR) callback(agreed);
}

}  // namespace

HFGDPR::HFGDPR() {
  (void)resetHooked;
  // These strings must match the message names the template gives its buttons, or a tap finds no
  // handler.
  const std::pair<const char*, void (HFGDPR::*)()> buttons[] = {
      {"OnClickContinue", &HFGDPR::OnClickContinue},
      {"OnClickClose", &HFGDPR::OnClickClose},
      {"OnClickMiniPopupClose", &HFGDPR::OnClickMiniPopupClose},
      {"OnClickPrivacyPolice", &HFGDPR::OnClickPrivacyPolice},
      {"OnClickTermsOfService", &HFGDPR::OnClickTermsOfService},
      {"OnClickLearnMore", &HFGDPR::OnClickLearnMore},
      {"OnClickAdsPartners", &HFGDPR::OnClickAdsPartners},
  };
  for (auto [message, handler] : buttons) RegisterMessage(message, [this, handler](const std::any&) { (this->*handler)(); });
}

void HFGDPR::ShowGDPR(engine::GameObject* go, std::function<void(bool)> callback) {
  OnHidedGDPR = std::move(callback);
  if (Hollyfen::Platform::IsGDPRAgreed()) {
    Answer(false);
    return;
  }
  Initialize(go);
  HFGDPR* gdpr = instance.get();
  if (!gdpr) return;
  gdpr->gameObject()->SetActive(true);
  // The flag is left alone when the key is already off: on a second showing without a hide, the
  // flag set by the first still gets the key back.
  if (Scene::EnableAndroidEscapeEvent()) {
    Scene::SetEnableAndroidEscapeEvent(false);
    isChangedAndroidEscape = true;
  }
}

void HFGDPR::Initialize(engine::GameObject* go) {
  if (instance) return;
  HFGDPR* gdpr = ConsentLayout::HandlerOf<HFGDPR>(go, kTemplateName);
  if (!gdpr) return;
  instance = gdpr;
  gdpr->gameObject()->SetActive(false);
}

void HFGDPR::HideGDPR() {
  HFGDPR* gdpr = instance.get();
  if (!gdpr) {
    Hollyfen::Debugger::Log("HFGDPR.HideGDPR() instance is null");
    return;
  }
  gdpr->gameObject()->SetActive(false);
  // Done before the callback runs, so that a new showing started from there finds the key on and
  // can take it again.
  if (isChangedAndroidEscape) {
    Scene::SetEnableAndroidEscapeEvent(true);
    isChangedAndroidEscape = false;
  }
  Answer(true);
}

bool HFGDPR::IsEU() { return Hollyfen::Platform::IsEU(); }

void HFGDPR::OnClickContinue() {
  PlaySound();
  if (page == 1) {
    Show(kBalloon1, false);
    Show(kBalloon2, true);
    page = 2;
    return;
  }
  // Stored before HideGDPR() because that runs the callback, which may ask whether consent exists.
  Hollyfen::Platform::SetIsGDPRAgreed(true);
  HideGDPR();
  Show(kBalloon1, true);
  Show(kBalloon2, false);
  page = 1;
}

void HFGDPR::OnClickClose() {
  PlaySound();
  Show(kMiniPopup, true);
  Show(kMiniBalloon1, page == 1);
  Show(kMiniBalloon2, page != 1);
}

void HFGDPR::OnClickMiniPopupClose() {
  PlaySound();
  Show(kMiniPopup, false);
}

void HFGDPR::OnClickPrivacyPolice() { PlaySound(); }
void HFGDPR::OnClickTermsOfService() { PlaySound(); }
void HFGDPR::OnClickLearnMore() { PlaySound(); }
void HFGDPR::OnClickAdsPartners() { PlaySound(); }

void HFGDPR::PlaySound() {
  engine::Camera* main = engine::Camera::main();
  if (!main || !main->GetComponent<engine::AudioListener>()) return;
  if (engine::AudioSource* sound = buttonSound.get()) sound->Play();
}

void HFGDPR::Show(std::string_view path, bool on) {
  if (engine::GameObject* go = gameObject()->FindChild(path)) go->SetActive(on);
}

void HFGDPR::ResetForTests() {
  instance = nullptr;
  OnHidedGDPR = nullptr;
  isChangedAndroidEscape = false;
}
