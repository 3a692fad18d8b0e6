#pragma once
// The static platform entry: the start-up, the vendor-check flag, the consent gate, system alerts that
// always answer, broadcasts to every root object and the recover point of the last native action.

#include <any>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/game_object.h"

namespace Hollyfen {

class PlatformContext;

class Platform {
 public:
  static constexpr std::array<std::string_view, 28> EUCountries = {
      "BE", "FR", "IT", "LU", "NL", "DE", "DK", "IE", "GB", "GR", "PT", "ES", "AT", "FI",
      "SE", "HU", "CY", "CZ", "EE", "LV", "LT", "MT", "PL", "SK", "SI", "BG", "RO", "HR"};

  // Once, from the boot component: the vendor check, the module object, the profile.
  static void Init();

  // Written by the vendor check's completion on a worker thread.
  static bool CheckAndFixedFirebase();
  static void SetCheckAndFixedFirebase(bool value);

  static PlatformContext* Info();
  static engine::GameObject* Holder();

  static bool IsGDPRAgreed();
  // Stores 1 or 0 under "GDPR_Agreed", flushes and logs the analytics event.
  static void SetIsGDPRAgreed(bool agreed);
  // The device's region code, upper-cased, is one of the EU codes.
  static bool IsEU();
  static bool IsEURegion(std::string_view regionCode);
  // Closed inside the EU until the player agrees.
  static bool IsConsentGateClosed();
  static void PlatformModulesGDPRStateChange(bool) {}

  // Shown through the alert presenter; the callback always gets an answer.
  static void SystemAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
                          const std::string& negativeButton, std::function<void(bool)> callback);

  template <class Fn, class... Args>
  static void SafeCallback(const Fn& callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
  }

  // The named message with its argument to every component of every root object and its descendants;
  // components without a handler are skipped.
  static void BroadcastMessage(std::string_view name, const std::any& argument = {});
  static void SetRecoverPoint(std::string_view name);

  static void ResetForTests();
};

}  // namespace Hollyfen
