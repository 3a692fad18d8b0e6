/*
 * Derives the publisher id and store address from the bundle identifier, opens web pages, and runs
 * the wait behind a picture post. The post and the outcome handlers meet only in static flags: a
 * handler sets a done or cancel flag, and the routine polls the Facebook pair once a frame and
 * turns it into the callback's answer. Because the flags are shared by the whole class, the
 * routine clears them before it starts to wait.
 */
#include "platform/share.h"

#include <algorithm>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "platform/context.h"
#include "platform/debugger.h"
#include "platform/invariant_text.h"
#include "platform/native_interface.h"
#include "platform/platform.h"
#include "platform/platform_context.h"
#include "platform/task_manager.h"
#include "platform/www_hollyfen.h"
#include "sdk/app_control.h"

namespace Hollyfen {
namespace {

// The variable exists for its initialiser, which registers the reset hook during static
// initialisation; the comma expression discards the call's result and yields true.
const bool resetHooked = (engine::Engine::AddResetHook([] { Share::ResetForTests(); }), true);

}  // namespace

std::string Share::GetPubId() {
  Debugger::Log("bundleId");
  std::string id = NativeInterface::GetBundleIdentifier();
  std::vector<std::string> parts;
  size_t start = 0;
  // Splits at each dot. The last part is pushed before the loop ends, so even an empty identifier
  // gives one part and parts[0] exists. "kr.co.studio.game" answers "studio" from index 2,
  // "com.studio.game" answers "studio" from index 1, and "kr.studio" is too short and answers
  // empty text.
  for (;;) {
    size_t dot = id.find('.', start);
    parts.push_back(id.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  if (parts[0] == "kr" && parts.size() > 2) return parts[2];
  if (parts[0] == "com" && parts.size() > 1) return parts[1];
  return "";
}

void Share::SendFeedback() {
  engine::Log::Info(GetPubId());
  Platform::SetRecoverPoint("support");
}

void Share::ShowPrivacyPolicyNotice() {
  Platform::SetRecoverPoint("privacypolicynotice");
  sdk::AppControl::OpenURL(NativeInterface::Settings().helpSiteHost + "/faq/terms_private?os=" +
                           NativeInterface::PlatformName());
}

std::string Share::StorePageUrl() {
  return NativeInterface::Settings().storeHost + "/store/apps/details?id=" +
         WWWHollyfen::EscapeURL(NativeInterface::GetBundleIdentifier());
}

void Share::OpenStorePage() { sdk::AppControl::OpenURL(StorePageUrl()); }

// --- Sharing front ---

void Share::FacebookReadyToPublish(Callback) {}
void Share::FacebookPost(std::string_view, std::string_view, Callback) {}
void Share::FacebookLikePage(std::string_view, Callback) {}
void Share::Twit(std::string_view, Callback) {}

void Share::FacebookPostImage(std::shared_ptr<const engine::Texture2D> picture, std::string, Callback callback) {
  (void)resetHooked;
  if (!picture) {
    Debugger::LogError("FacebookPostImage Fail : image is null");
    if (callback) callback(false);
    return;
  }
  TaskManager::StartRoutine(CoFacebookPostImage(std::move(callback)));
}

// While the permission list is unset, every name answers false.
bool Share::isPermissionExist(std::string_view name) {
  return permissions && std::find(permissions->begin(), permissions->end(), name) != permissions->end();
}

engine::Routine Share::CoFacebookReady() { co_await engine::NextFrame{}; }

// Takes the callback by value so that it lives in the coroutine's frame; a reference could dangle
// once FacebookPostImage has returned.
engine::Routine Share::CoFacebookPostImage(Callback callback) {
  // The readiness check belongs to the platform context; without one it waits on the runner.
  engine::RoutineHandle ready = Context::HFPlatform ? Context::HFPlatform->StartRoutine(CoFacebookReady())
                                                    : TaskManager::StartRoutine(CoFacebookReady());
  co_await ready;
  // Read after the readiness wait, so an initialisation that happens during that wait still
  // counts.
  if (!fbInit) {
    if (callback) callback(false);
    co_return;
  }
  // Drops outcomes left by earlier requests. A handler that fires before this point is forgotten,
  // so only reports made once the wait has begun can answer this post.
  fbCancel = false;
  fbDone = false;
  Platform::SetRecoverPoint("fb");
  // The loop ends only when a flag is set. Done is tested first, so if both flags are set between
  // two checks the answer is true.
  for (;;) {
    if (fbDone) {
      if (callback) callback(true);
      co_return;
    }
    if (fbCancel) {
      if (callback) callback(false);
      co_return;
    }
    co_await engine::NextFrame{};
  }
}

void Share::facebookLoginFailed(std::string_view error) {
  engine::Log::Info("Facebook login failed: " + std::string(error));
  fbCancel = true;
}

void Share::facebookReauthorizationFailed(std::string_view error) {
  engine::Log::Info("facebookReauthorizationFailed : " + std::string(error));
  fbCancel = true;
}

void Share::facebookDialogFailed(std::string_view error) {
  engine::Log::Info("facebookDialogFailed: " + std::string(error));
  fbCancel = true;
}

// One event covers both results: true sets the done flag and false the cancel flag, never both.
void Share::facebookComposerCompleted(bool succeeded) {
  engine::Log::Info("facebookComposerCompletedEvent did succeed: " + InvariantText::Bool(succeeded));
  (succeeded ? fbDone : fbCancel) = true;
}

void Share::facebookDialogCompletedWithUrl(std::string_view url) {
  engine::Log::Info("facebookDialogCompletedWithUrl: " + std::string(url));
  fbDone = true;
}

void Share::facebookGraphRequestCompleted(std::string_view result) {
  engine::Log::Info("facebookGraphRequestCompleted succeed: " + std::string(result));
  fbDone = true;
}

void Share::facebookGraphRequestFailed(std::string_view error) {
  engine::Log::Info("facebookGraphRequestFailed failed : " + std::string(error));
  fbCancel = true;
}

void Share::twitterLoginFailed(std::string_view error) {
  engine::Log::Info("twitterLoginFailed : " + std::string(error));
  twCancel = true;
}

void Share::twitterPostFailed(std::string_view error) {
  engine::Log::Info("twitterPostFailed : " + std::string(error));
  twCancel = true;
}

void Share::twitterRequestSucceeded(std::string_view) { twDone = true; }

void Share::twitterPostSucceeded() { twDone = true; }

void Share::twitterSheetCompleted(bool succeeded) { (succeeded ? twDone : twCancel) = true; }

// Puts the flags and the permission list back to their initial values, so no outcome carries over
// from one test to the next.
void Share::ResetForTests() {
  fbInit = fbCancel = fbDone = false;
  twInit = twCancel = twDone = false;
  permissions.reset();
}

}  // namespace Hollyfen
