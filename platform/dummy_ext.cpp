/*
 * Answers the bridge calls that need more than a fixed value, passing them on to the engine, the
 * SDK or the alert presenter and keeping no state here.
 */
#include "platform/dummy_ext.h"

#include "engine/application.h"
#include "platform/alert_presenter.h"
#include "platform/debugger.h"
#include "platform/native_interface.h"
#include "sdk/app_control.h"
#include "sdk/device.h"

namespace Hollyfen {

std::string DummyExt::GetCurrentLocaleID() {
  std::string region = sdk::Device::RegionCode();
  return region.empty() ? "KR" : region;
}

std::string DummyExt::GetBundleIdentifier() { return NativeInterface::Settings().bundleIdentifier; }

void DummyExt::ApplicationQuit() { engine::Application::Quit(); }

void DummyExt::SystemAlert(const std::string& title, const std::string& message, const std::string& positive,
                           const std::string& negative, BoolCallback callback) {
  // The callback arrives by value and is handed over, so nothing after this line may use it.
  AlertPresenter::Present({title, message, positive, negative}, std::move(callback));
}

void DummyExt::ShowAlert(const std::string& title, const std::string& message, const std::string& positive,
                         BoolCallback callback) {
  // With no negative text to pass on, this overload fills the fourth field with an empty string.
  AlertPresenter::Present({title, message, positive, ""}, std::move(callback));
}

void DummyExt::ShowAlert(const std::string& title, const std::string& message, const std::string& positive,
                         const std::string& negative, BoolCallback callback) {
  AlertPresenter::Present({title, message, positive, negative}, std::move(callback));
}

void DummyExt::ShowWebPage(const std::string& url) { sdk::AppControl::OpenURL(url); }

void DummyExt::ChoosePhotoAlbum(PictureCallback callback) {
  Debugger::LogError("ChoosePhotoAlbum is not implemented here");
  // Null is the answer for "no picture", given before the method returns so that the caller is not
  // left waiting; an empty callback is skipped.
  if (callback) callback(nullptr);
}

}  // namespace Hollyfen
