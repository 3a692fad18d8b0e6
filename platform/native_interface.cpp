/*
 * Forwards device questions and actions to the one NativeExt held in a process-wide State, making
 * a DummyExt when none was set. Calls that open something in front of the player record a named
 * recover point, then pass their arguments on. Screen metrics are read once and cached beside the
 * implementation, and the tablet answer is worked out from them. Swapping the implementation
 * clears that cache; an engine reset clears the whole state.
 */
#include "platform/native_interface.h"

#include <cmath>
#include <optional>

#include "engine/engine.h"
#include "engine/player_prefs.h"
#include "engine/random.h"
#include "platform/debugger.h"
#include "platform/dummy_ext.h"
#include "platform/platform.h"
#include "platform/profile.h"

namespace Hollyfen {
namespace {

// impl is null until Init or SetImplementation fills it. metrics is optional so that a cached
// all-zero answer differs from one not yet read.
struct State {
  std::unique_ptr<NativeExt> impl;
  NativeSettings settings;
  std::optional<sdk::DisplayMetrics> metrics;
};

// Built on first use, so a call made during static initialisation finds a constructed State.
State& S() {
  static State s;
  return s;
}

// Registers the hook during static initialisation; the comma expression only gives the constant a
// value. Without the hook, implementation, settings and metrics would outlive an engine reset.
const bool resetHooked = (engine::Engine::AddResetHook([] { NativeInterface::ResetForTests(); }), true);

}  // namespace

void NativeInterface::Init() {
  if (!S().impl) S().impl = std::make_unique<DummyExt>();
}

// Takes ownership and destroys the previous implementation. The metrics were read for the old
// host, so they go too; the settings stay. After a null argument the next call makes a DummyExt.
void NativeInterface::SetImplementation(std::unique_ptr<NativeExt> implementation) {
  S().impl = std::move(implementation);
  S().metrics.reset();
}

// The reference holds only until the next SetImplementation or reset, so fetch it again instead of
// keeping it.
NativeExt& NativeInterface::Implementation() {
  Init();
  return *S().impl;
}

const NativeSettings& NativeInterface::Settings() { return S().settings; }
void NativeInterface::SetSettings(NativeSettings settings) { S().settings = std::move(settings); }

bool NativeInterface::IsMusicPlaying() { return Implementation().IsMusicPlaying(); }
std::string NativeInterface::GetCurrentLocaleID() { return Implementation().GetCurrentLocaleID(); }
std::string NativeInterface::GetBundleVersion() { return Implementation().GetBundleVersion(); }
std::string NativeInterface::GetBundleIdentifier() { return Implementation().GetBundleIdentifier(); }

// Only the exact text "empty" is replaced; an id of no characters is returned as it is.
std::string NativeInterface::AdvertiserIdentifier() {
  std::string id = Implementation().AdvertiserIdentifier();
  return id == "empty" ? Profile::UUID() : id;
}

std::string NativeInterface::StaticAdvertiserIdentifier() {
  // Tests for the key, not the value, so a stored id of no characters still counts as obtained.
  if (engine::PlayerPrefs::HasKey("DeviceUniqueId")) return engine::PlayerPrefs::GetString("DeviceUniqueId");
  std::string id = Implementation().AdvertiserIdentifier();
  // Here "empty" becomes a new GUID with a suffix, not the installation id; saving it below keeps
  // later runs on the same id.
  if (id == "empty") id = engine::Random::NewGuid() + "_GUID";
  engine::PlayerPrefs::SetString("DeviceUniqueId", id);
  engine::PlayerPrefs::Save();
  return id;
}

bool NativeInterface::IsRotationLock() { return Implementation().IsRotationLock(); }

bool NativeInterface::CanOpenURL(const std::string& url) { return Implementation().CanOpenURL(url); }

void NativeInterface::OpenURL(const std::string& url) {
  Platform::SetRecoverPoint("openurl");
  Implementation().OpenURL(url);
}

bool NativeInterface::IsCloudAvailable() { return Implementation().IsCloudAvailable(); }
void NativeInterface::ApplicationQuit() { Implementation().ApplicationQuit(); }

void NativeInterface::SystemAlert(const std::string& title, const std::string& message, const std::string& positive,
                                  const std::string& negative, NativeExt::BoolCallback callback) {
  Platform::SetRecoverPoint("alert");
  Implementation().SystemAlert(title, message, positive, negative, std::move(callback));
}

void NativeInterface::ShowAlert(const std::string& title, const std::string& message, const std::string& positive,
                                NativeExt::BoolCallback callback) {
  Platform::SetRecoverPoint("showalert");
  Implementation().ShowAlert(title, message, positive, std::move(callback));
}

void NativeInterface::ShowAlert(const std::string& title, const std::string& message, const std::string& positive,
                                const std::string& negative, NativeExt::BoolCallback callback) {
  Platform::SetRecoverPoint("showalert");
  Implementation().ShowAlert(title, message, positive, negative, std::move(callback));
}

void NativeInterface::ShowWebPage(const std::string& url) {
  Platform::SetRecoverPoint("webpage");
  Implementation().ShowWebPage(url);
}

void NativeInterface::ChoosePhotoAlbum(NativeExt::PictureCallback callback) {
  Platform::SetRecoverPoint("photoalbum");
  Implementation().ChoosePhotoAlbum(std::move(callback));
}

bool NativeInterface::HasCamera() { return Implementation().HasCamera(); }

void NativeInterface::ShowShare(const std::string& title, const std::string& message) {
  ShowShare(title, message, nullptr, nullptr);
}

void NativeInterface::ShowShare(const std::string& title, const std::string& message,
                                NativeExt::BoolCallback callback) {
  ShowShare(title, message, nullptr, std::move(callback));
}

// The shorter overloads end here, so each share records its recover point once.
void NativeInterface::ShowShare(const std::string& title, const std::string& message, const NativePicture* picture,
                                NativeExt::BoolCallback callback) {
  Platform::SetRecoverPoint("showshare");
  Implementation().ShowShare(title, message, picture, std::move(callback));
}

void NativeInterface::TakePhoto(int width, int height, const std::string& fileName,
                                NativeExt::PathCallback callback) {
  Platform::SetRecoverPoint("takephoto");
  Implementation().TakePhoto(width, height, fileName, std::move(callback));
}

void NativeInterface::SelectAlbum(int width, int height, const std::string& fileName,
                                  NativeExt::PathCallback callback) {
  Platform::SetRecoverPoint("selectalbum");
  Implementation().SelectAlbum(width, height, fileName, std::move(callback));
}

void NativeInterface::GrantPermission(const std::string& permission, NativeExt::IntCallback callback) {
  Implementation().GrantPermission(permission, std::move(callback));
}

int NativeInterface::HasPermission(const std::string& permission) { return Implementation().HasPermission(permission); }
int NativeInterface::GetUsedMemoryByMegabytes() { return Implementation().GetUsedMemoryByMegabytes(); }
void NativeInterface::InitWebReloadManager() { Implementation().InitWebReloadManager(); }

bool NativeInterface::IsAndroid() { return Implementation().IsAndroid(); }
std::string NativeInterface::PlatformName() { return Implementation().PlatformName(); }

sdk::DisplayMetrics NativeInterface::DisplayMetrics() {
  State& s = S();
  // Off the phone the zeros are cached too. A later change of the device's metrics shows only
  // after SetImplementation or a reset.
  if (!s.metrics) s.metrics = IsAndroid() ? sdk::Device::Metrics() : sdk::DisplayMetrics{};
  return *s.metrics;
}

bool NativeInterface::IsTablet() {
  if (!IsAndroid()) return false;
  sdk::DisplayMetrics m = DisplayMetrics();
  // Without a density the size in inches cannot be worked out, so the answer is no.
  if (m.xdpi <= 0 || m.ydpi <= 0) return false;
  double w = m.widthPixels / m.xdpi;
  double h = m.heightPixels / m.ydpi;
  // 1600 x 2560 pixels at 240 dpi are 6.67 by 10.67 inches, a diagonal of 12.6, so a tablet.
  return std::sqrt(w * w + h * h) >= 6.0;
}

float NativeInterface::GetScreenDPI() {
  float dpi = sdk::Device::ScreenDpi();
  if (dpi == 0) {
    Debugger::Log("This device is not supported. Default DPI Return.");
    dpi = 160;
  }
  // On the phone the vertical density is the answer, so the 160 above is returned only off it.
  if (IsAndroid()) return DisplayMetrics().ydpi;
  return dpi;
}

void NativeInterface::ResetForTests() {
  State& s = S();
  s.impl.reset();
  s.settings = NativeSettings{};
  s.metrics.reset();
}

}  // namespace Hollyfen
