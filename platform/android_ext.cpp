/*
 * Runs the phone bridge's alerts, native events and quit sequence. An alert request either fills
 * alertCallback_ and goes to AlertPresenter::ShowNow, or waits in queuedAlerts_ until the current
 * one is answered. Answers arrive from the presenter or from the plug-in listener, whose events
 * are posted to the main thread. Both end in the same event methods, which empty the slot, run the
 * callback and then show the next alert. The slots and the queue have no lock, so they must be
 * touched on the main thread alone.
 */
#include "platform/android_ext.h"

#include <utility>

#include "engine/player_prefs.h"
#include "platform/alert_presenter.h"
#include "platform/debugger.h"
#include "platform/native_interface.h"
#include "platform/platform.h"
#include "platform/task_manager.h"
#include "sdk/app_control.h"
#include "sdk/device.h"

namespace Hollyfen {
namespace {

// Points at the bridge constructed last. Queued tasks look it up when they run instead of
// capturing a pointer, because the bridge may be destroyed in between.
AndroidExt* current = nullptr;

// Plug-in callbacks arrive on the plug-in's thread: they only queue the event for the main thread,
// where it finds the bridge that is live then (if any).
template <class Fn>
void OnMain(Fn fn) {
  TaskManager::ExecuteOnMainThread([fn = std::move(fn)] {
    if (AndroidExt* a = AndroidExt::Current()) fn(*a);
  });
}

// Answers a one-shot callback, emptying its slot first so the answer may ask for the next one.
template <class Callback, class... Args>
bool Answer(Callback& slot, Args&&... args) {
  // False means nothing was pending, which lets the alert events tell a stray or second answer
  // from a real one.
  if (!slot) return false;
  std::exchange(slot, nullptr)(std::forward<Args>(args)...);
  return true;
}

}  // namespace

AndroidExt::AndroidExt() {
  current = this;
  // The text is captured by value, since the reference passed in need not outlive this call while
  // the task runs later.
  listener_.onAlertButtonClicked = [](const std::string& t) { OnMain([t](AndroidExt& a) { a.alertButtonClickedEvent(t); }); };
  listener_.onAlertButtonCanceled = [] { OnMain([](AndroidExt& a) { a.alertButtonCanceledEvent(); }); };
  listener_.onShareClosed = [](bool c) { OnMain([c](AndroidExt& a) { a.shareClosedEvent(c); }); };
  listener_.onTakePhotoSucceeded = [](const std::string& p) { OnMain([p](AndroidExt& a) { a.takePhotoSucceededEvent(p); }); };
  listener_.onTakePhotoCanceled = [] { OnMain([](AndroidExt& a) { a.takePhotoCanceledEvent(); }); };
  listener_.onSelectAlbumSucceeded = [](const std::string& p) { OnMain([p](AndroidExt& a) { a.selectAlbumSucceededEvent(p); }); };
  listener_.onSelectAlbumCanceled = [] { OnMain([](AndroidExt& a) { a.selectAlbumCanceledEvent(); }); };
  listener_.onPermissionGranted = [](int r) { OnMain([r](AndroidExt& a) { a.OnPermissionGranted(r); }); };
}

AndroidExt::~AndroidExt() {
  // A newer bridge may already have registered itself; destroying the older one must not
  // unregister it.
  if (current == this) current = nullptr;
}

AndroidExt* AndroidExt::Current() { return current; }

std::string AndroidExt::GetCurrentLocaleID() {
  std::string region = sdk::Device::RegionCode();
  return region.empty() ? "EN" : region;
}

bool AndroidExt::IsRotationLock() {
  // A configured error wins over the stored setting, so the lock value is returned only while the
  // error text is empty.
  if (!rotationLockError_.empty())
    throw NativeCallError(NativeInterface::Settings().rotationLockClass + ".isRotationLock: " + rotationLockError_);
  return rotationLock_;
}

void AndroidExt::ApplicationQuit() {
  // The broadcast comes before the save so that whatever the quit handlers write to PlayerPrefs is
  // still flushed. Ending the process runs last, as a delayed task.
  Platform::BroadcastMessage("OnApplicationQuit");
  engine::PlayerPrefs::Save();
  TaskManager::DoSecondsAfter(
      [] {
        Debugger::Log("Application ProcessKill");
        sdk::AppControl::EndProcess(0);
      },
      0.1f);
}

void AndroidExt::SystemAlert(const std::string& title, const std::string& message, const std::string& positive,
                             const std::string& negative, BoolCallback callback) {
  TwoButtonAlert({title, message, positive, negative, std::move(callback)});
}

void AndroidExt::ShowAlert(const std::string& title, const std::string& message, const std::string& positive,
                           BoolCallback callback) {
  // The empty negative label marks a one-button alert: a "no" then goes through
  // alertButtonCanceledEvent instead of a click.
  TwoButtonAlert({title, message, positive, "", std::move(callback)});
}

void AndroidExt::ShowAlert(const std::string& title, const std::string& message, const std::string& positive,
                           const std::string& negative, BoolCallback callback) {
  TwoButtonAlert({title, message, positive, negative, std::move(callback)});
}

void AndroidExt::TwoButtonAlert(QueuedAlert alert) {
  // A filled slot is what marks a dialog as showing, so both the queueing here and HasPendingAlert
  // depend on it.
  if (alertCallback_) {
    // One dialog at a time; the next one waits instead of being dropped.
    Debugger::Log("alertCallBack is not null!! 2nd call is queued..");
    queuedAlerts_.push_back(std::move(alert));
    return;
  }
  // A request without a callback gets one that does nothing. With an empty slot the dialog would
  // not count as showing, and its answer would not move the queue on.
  alertCallback_ = alert.callback ? std::move(alert.callback) : BoolCallback([](bool) {});
  positiveButton_ = alert.positiveButton;
  // Each dialog gets its own number. If dialog 1 is answered through the listener and dialog 2
  // opens, a late presenter answer carrying 1 no longer matches alertSerial_ and is dropped.
  int serial = ++alertSerial_;
  // The plug-in's dialog; its answer comes back as a native event. An answer for a dialog that the
  // plug-in has already answered is ignored.
  std::string positive = alert.positiveButton;
  std::string negative = alert.negativeButton;
  // The slot, the label and the serial must be set before this call, because the presenter may
  // answer inside it.
  AlertPresenter::ShowNow({alert.title, alert.message, alert.positiveButton, alert.negativeButton},
                          [serial, positive, negative](bool yes) {
                            AndroidExt* a = AndroidExt::Current();
                            if (!a || a->alertSerial_ != serial || !a->alertCallback_) return;
                            if (yes)
                              a->alertButtonClickedEvent(positive);
                            else if (!negative.empty())
                              a->alertButtonClickedEvent(negative);
                            else
                              a->alertButtonCanceledEvent();
                          });
}

void AndroidExt::ShowNextQueuedAlert() {
  // The callback just run may have raised an alert of its own. That one took the empty slot at
  // once, so the queue waits until it is answered too.
  if (alertCallback_ || queuedAlerts_.empty()) return;
  QueuedAlert next = std::move(queuedAlerts_.front());
  queuedAlerts_.pop_front();
  TwoButtonAlert(std::move(next));
}

void AndroidExt::alertButtonClickedEvent(const std::string& buttonText) {
  Debugger::Log("alertButtonClickedEvent: " + buttonText);
  // The button is known only by its label: with "OK" as the positive label, "OK" answers true and
  // other text answers false. The comparison is made before the callback runs, as a new alert
  // raised there replaces positiveButton_.
  if (Answer(alertCallback_, buttonText == positiveButton_)) ShowNextQueuedAlert();
}

void AndroidExt::alertButtonCanceledEvent() {
  Debugger::Log("alertCanceledEvent");
  if (Answer(alertCallback_, false)) ShowNextQueuedAlert();
}

void AndroidExt::shareClosedEvent(bool cancelled) {
  Debugger::Log("shareClosedEvent");
  // The flag is passed on unchanged, so here true means cancelled, unlike the alert callbacks,
  // where true means the positive button.
  Answer(showShareCallback_, cancelled);
}

void AndroidExt::takePhotoSucceededEvent(const std::string& path) {
  Debugger::Log("takePhotoSucceededEvent: " + path);
  Answer(takePhotoCallback_, path);
}

void AndroidExt::takePhotoCanceledEvent() { Debugger::Log("takePhotoCanceledEvent: "); }

void AndroidExt::selectAlbumSucceededEvent(const std::string&) {}

void AndroidExt::selectAlbumCanceledEvent() { Debugger::Log("selectAlbumCanceledEvent: "); }

void AndroidExt::OnPermissionGranted(int result) { Answer(permissionGrantedCallback_, result); }

void AndroidExt::ShowWebPage(const std::string&) { Debugger::LogError("ShowWebPage need Mavrix Module Installed"); }

void AndroidExt::ChoosePhotoAlbum(PictureCallback) {
  Debugger::LogError("ChoosePhotoAlbum need Mavrix Module Installed");
}

}  // namespace Hollyfen
