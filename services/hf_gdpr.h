#pragma once
// The data-protection notice: two pages, and Continue on the second records the player's consent
// (Platform::SetIsGDPRAgreed). Made from the template "HFGDPR" on first use and shown by activating
// it, over everything and outside the screen framework's popup stack; while it shows, the back key is
// off. Its close button only opens a small note saying why the notice stays: there is no way past it
// without consent.

#include <functional>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"

class HFGDPR : public engine::Component {
 public:
  static constexpr std::string_view kTemplateName = "HFGDPR";

  // The one loaded notice, the opener's callback and whether the notice switched the back key off.
  static inline engine::Ref<HFGDPR> instance;
  static inline std::function<void(bool)> OnHidedGDPR;
  static inline bool isChangedAndroidEscape = false;

  int page = 1;
  engine::Ref<engine::AudioSource> buttonSound;

  HFGDPR();

  // Keeps `callback`; with consent given already it answers false at once and shows nothing.
  // Otherwise shows the notice (made from `go`, or from the template when none is given).
  static void ShowGDPR(engine::GameObject* go, std::function<void(bool)> callback);
  // Once: takes the notice on `go`, or makes it from the template, and hides it.
  static void Initialize(engine::GameObject* go);
  // Hides the notice, gives the back key back when it took it, and tells the opener true.
  static void HideGDPR();
  // The device's region, taken whole, is one of the EU codes (the consent gate's list).
  static bool IsEU();

  // Buttons; each plays the button sound first.
  void OnClickContinue();
  void OnClickClose();
  void OnClickMiniPopupClose();
  void OnClickPrivacyPolice();
  void OnClickTermsOfService();
  void OnClickLearnMore();
  void OnClickAdsPartners();

  static void ResetForTests();

 private:
  // Heard only when a main camera with an audio listener exists.
  void PlaySound();
  void Show(std::string_view path, bool on);
};
