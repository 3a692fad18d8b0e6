/*
 * Runs NativeInterface over its two implementations, DummyExt and AndroidExt, and compares what
 * they answer, log and record. Effects outside the call are read back elsewhere: opened pages and
 * process ends from sdk::AppControl, alerts from AlertPresenter, recover points from a
 * PlatformContext. Some tests play the plug-in by calling AndroidExt's events directly or its
 * listener from a second thread. Step moves the engine on by frames, so checks before and after it
 * tell an immediate effect from a deferred one.
 */
#include "platform/native_interface.h"

#include <gtest/gtest.h>

#include <regex>
#include <thread>

#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/time.h"
#include "platform/alert_presenter.h"
#include "platform/android_ext.h"
#include "platform/debugger.h"
#include "platform/dummy_ext.h"
#include "platform/memory_reporter.h"
#include "platform/platform.h"
#include "platform/platform_context.h"
#include "platform/platform_test_fixture.h"
#include "platform/profile.h"
#include "platform/share.h"
#include "platform/task_runner.h"
#include "sdk/app_control.h"

namespace Hollyfen {
namespace {

using engine::LogCapture;
using engine::LogType;
using engine::PlayerPrefs;

// A test that does not call UseAndroid relies on the DummyExt that NativeInterface makes by
// itself.
class NativeInterfaceTest : public testing::PlatformTest {
 protected:
  // NativeInterface owns the object; the reference is good only until another implementation is
  // set or the engine resets.
  AndroidExt& UseAndroid() {
    auto a = std::make_unique<AndroidExt>();
    AndroidExt& ref = *a;
    NativeInterface::SetImplementation(std::move(a));
    return ref;
  }
  // An alert presenter that shows nothing and keeps each answer for the test to give.
  std::vector<AlertPresenter::Answer>& HoldAlerts() {
    // Entry i of shown and of answers belongs to the same alert; leaving the answer uncalled keeps
    // that alert open.
    AlertPresenter::SetShow([this](const AlertPresenter::Alert& a, AlertPresenter::Answer answer) {
      shown.push_back(a.title);
      answers.push_back(std::move(answer));
    });
    return answers;
  }
  std::vector<std::string> shown;
  std::vector<AlertPresenter::Answer> answers;
};

std::string B(bool b) { return b ? "true" : "false"; }

// What each bridge answers; the region comes from the locale, which names none here.
TEST_F(NativeInterfaceTest, TheAnswerTableOfBothBridges) {
  sdk::Device::SetMetrics(sdk::DisplayMetrics{1080, 1920, 420, 420});
  struct Row {
    const char* ask;
    std::function<std::string()> answer;
    const char* dummy;
    const char* android;
  };
  // Each answer is a function, so it is asked afresh in both passes, after the pass has set its
  // implementation.
  const Row rows[] = {
      {"IsMusicPlaying", [] { return B(NativeInterface::IsMusicPlaying()); }, "false", "false"},
      {"GetCurrentLocaleID", [] { return NativeInterface::GetCurrentLocaleID(); }, "KR", "EN"},
      {"GetBundleVersion", [] { return NativeInterface::GetBundleVersion(); }, "1.0", "1.0"},
      {"GetBundleIdentifier", [] { return NativeInterface::GetBundleIdentifier(); }, "com.gleamwhirl.game", ""},
      {"advertiser id", [] { return NativeInterface::Implementation().AdvertiserIdentifier(); }, "empty", ""},
      {"CanOpenURL", [] { return B(NativeInterface::CanOpenURL("https://x.example")); }, "true", "false"},
      {"IsCloudAvailable", [] { return B(NativeInterface::IsCloudAvailable()); }, "false", "false"},
      {"HasCamera", [] { return B(NativeInterface::HasCamera()); }, "true", "false"},
      {"HasPermission", [] { return std::to_string(NativeInterface::HasPermission("camera")); }, "0", "0"},
      {"GetUsedMemoryByMegabytes", [] { return std::to_string(NativeInterface::GetUsedMemoryByMegabytes()); }, "0", "0"},
      {"IsAndroid", [] { return B(NativeInterface::IsAndroid()); }, "false", "true"},
      {"PlatformName", [] { return NativeInterface::PlatformName(); }, "LinuxPlayer", "Android"},
      {"DisplayMetrics.ydpi", [] { return std::to_string(int(NativeInterface::DisplayMetrics().ydpi)); }, "0", "420"},
      {"IsTablet", [] { return B(NativeInterface::IsTablet()); }, "false", "false"},  // a 5.2-inch phone
      {"GetScreenDPI", [] { return std::to_string(int(NativeInterface::GetScreenDPI())); }, "160", "420"},
      {"IsRotationLock", [] { return B(NativeInterface::IsRotationLock()); }, "false", "false"},
  };
  // Setting the implementation also drops the cached metrics. Otherwise the zeros cached in the
  // DummyExt pass would reach the phone's pass, where ydpi must read 420.
  for (bool android : {false, true}) {
    if (android)
      UseAndroid();
    else
      NativeInterface::SetImplementation(std::make_unique<DummyExt>());
    for (const Row& r : rows) EXPECT_EQ(r.answer(), android ? r.android : r.dummy) << r.ask;
  }
}

// The phone answers from its plug-in; a failed Java call reaches the caller with the class it asked.
TEST_F(NativeInterfaceTest, ThePhonesRotationLockComesFromThePluginAndAFailedCallThrows) {
  AndroidExt& a = UseAndroid();
  a.SetRotationLock(true);
  EXPECT_TRUE(NativeInterface::IsRotationLock());
  // The error text is the plug-in class and method, a colon, then the Java exception given here.
  a.SetRotationLockError("java.lang.ClassNotFoundException");
  try {
    NativeInterface::IsRotationLock();
    // Reached only when nothing was thrown; an exception of another type would pass the handler by
    // and fail the test too.
    ADD_FAILURE() << "no error";
  } catch (const NativeCallError& e) {
    EXPECT_STREQ(e.what(), "com.gleamwhirl.plugin.DisplaySettings.isRotationLock: java.lang.ClassNotFoundException");
  }
}

TEST_F(NativeInterfaceTest, TheRegionCodeIsTheLocalesWhenItNamesOne) {
  SetRegion("DE");
  EXPECT_EQ(NativeInterface::GetCurrentLocaleID(), "DE");
  UseAndroid();
  EXPECT_EQ(NativeInterface::GetCurrentLocaleID(), "DE");
}

TEST_F(NativeInterfaceTest, DensityAndTabletFollowTheScreen) {
  UseAndroid();
  // Set before the first metrics read, since DisplayMetrics keeps what it reads first.
  sdk::Device::SetMetrics(sdk::DisplayMetrics{1600, 2560, 240, 240});  // a 12.6-inch tablet
  EXPECT_TRUE(NativeInterface::IsTablet());
  NativeInterface::SetImplementation(std::make_unique<DummyExt>());
  // Off the phone the density comes from ScreenDpi: 96 is returned as it is, and 0 falls back to
  // 160 with a log line, hence the single message below.
  sdk::Device::SetScreenDpi(96);
  LogCapture logs;
  Debugger::SetEnableLocalLog(true);
  EXPECT_EQ(NativeInterface::GetScreenDPI(), 96);
  sdk::Device::SetScreenDpi(0);
  EXPECT_EQ(NativeInterface::GetScreenDPI(), 160);
  EXPECT_EQ(logs.Messages(LogType::Log), std::vector<std::string>{"This device is not supported. Default DPI Return."});
}

TEST_F(NativeInterfaceTest, TheStaticAdvertiserIdIsStoredOnce) {
  // DummyExt answers "empty", so the id is a generated GUID: groups of 8, 4, 4, 4 and 12
  // lower-case hex digits, then the suffix.
  std::string id = NativeInterface::StaticAdvertiserIdentifier();
  EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}_GUID"))) << id;
  EXPECT_EQ(PlayerPrefs::GetString("DeviceUniqueId"), id);
  EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
  EXPECT_EQ(NativeInterface::StaticAdvertiserIdentifier(), id);
  EXPECT_EQ(NativeInterface::AdvertiserIdentifier(), Profile::UUID());  // "empty" reads as the installation id

  // With the key gone the phone is asked and gives an id of no characters. That is stored as well,
  // and the key's presence is what stops a new request.
  PlayerPrefs::DeleteKey("DeviceUniqueId");
  UseAndroid();
  EXPECT_EQ(NativeInterface::StaticAdvertiserIdentifier(), "");
  EXPECT_TRUE(PlayerPrefs::HasKey("DeviceUniqueId"));
  EXPECT_EQ(NativeInterface::StaticAdvertiserIdentifier(), "");
}

TEST_F(NativeInterfaceTest, NativeActionsRecordTheirRecoverPoint) {
  PlatformContext* info = engine::GameObject::Create("Info")->AddComponent<PlatformContext>();
  // The alerts are held open, so the ShowAlert row comes while the SystemAlert one still waits for
  // its answer. Its point is recorded all the same, because that happens before the implementation
  // gets the alert.
  HoldAlerts();
  struct Row {
    std::function<void()> act;
    const char* point;
  };
  // Each row is checked when its action returns, so the point must be the last one set during it;
  // the two Share rows expect names of their own.
  const Row rows[] = {
      {[] { NativeInterface::OpenURL("u"); }, "openurl"},
      {[] { NativeInterface::SystemAlert("t", "m", "ok", "no", nullptr); }, "alert"},
      {[] { NativeInterface::ShowAlert("t", "m", "ok", nullptr); }, "showalert"},
      {[] { NativeInterface::ShowWebPage("u"); }, "webpage"},
      {[] { NativeInterface::ChoosePhotoAlbum(nullptr); }, "photoalbum"},
      {[] { NativeInterface::ShowShare("t", "m"); }, "showshare"},
      {[] { NativeInterface::TakePhoto(1, 1, "f", nullptr); }, "takephoto"},
      {[] { NativeInterface::SelectAlbum(1, 1, "f", nullptr); }, "selectalbum"},
      {[] { Share::SendFeedback(); }, "support"},
      {[] { Share::ShowPrivacyPolicyNotice(); }, "privacypolicynotice"},
  };
  LogCapture logs;
  for (const Row& r : rows) {
    r.act();
    EXPECT_EQ(info->recoverPoint, r.point);
  }
}

TEST_F(NativeInterfaceTest, OffThePhoneWebPagesOpenAndThePhotoAlbumAnswersNone) {
  LogCapture logs;
  NativeInterface::ShowWebPage("https://a.example/page");
  Share::ShowPrivacyPolicyNotice();
  Share::OpenStorePage();
  // One list collects the pages in call order; its size of 3 further down shows that the phone
  // added none.
  EXPECT_EQ(sdk::AppControl::OpenedUrls(),
            (std::vector<std::string>{"https://a.example/page",
                                      "https://help.gleamwhirl.example/faq/terms_private?os=LinuxPlayer",
                                      "https://store.gleamwhirl.example/store/apps/details?id=com.gleamwhirl.game"}));
  bool called = false;
  // called turns true only if the callback ran with a null picture; with no Step in between, it
  // must run inside the call.
  NativeInterface::ChoosePhotoAlbum([&](const NativePicture* p) { called = p == nullptr; });
  EXPECT_TRUE(called);
  UseAndroid();
  NativeInterface::ShowWebPage("https://a.example/page");
  NativeInterface::ChoosePhotoAlbum(nullptr);
  EXPECT_EQ(sdk::AppControl::OpenedUrls().size(), 3u);
  EXPECT_EQ(logs.Messages(LogType::Error),
            (std::vector<std::string>{"ChoosePhotoAlbum is not implemented here", "ShowWebPage need Mavrix Module Installed",
                                      "ChoosePhotoAlbum need Mavrix Module Installed"}));
}

// The publisher is the part after com or kr.co, as fernly in kr.co.fernly.game. Another prefix
// such as org, or a prefix with nothing after it, gives an empty id.
TEST_F(NativeInterfaceTest, ThePublisherIdComesFromTheBundleId) {
  const std::pair<const char*, const char*> rows[] = {
      {"com.gleamwhirl.game", "gleamwhirl"}, {"kr.co.fernly.game", "fernly"}, {"org.x.y", ""},
      {"", ""}, {"com", ""}, {"kr.co", ""}};
  LogCapture logs;
  for (auto [bundle, pub] : rows) {
    NativeSettings s;
    s.bundleIdentifier = bundle;
    NativeInterface::SetSettings(s);
    EXPECT_EQ(Share::GetPubId(), pub) << bundle;
  }
}

// Alerts always answer: off the phone through the presenter, or with "no" on the next frame when
// nobody can show them, with the runner or without it; a second alert waits for the first, and each
// one shown is recorded.
TEST_F(NativeInterfaceTest, AlertsWithoutAPresenterAnswerNoOnTheNextFrame) {
  for (bool runner : {true, false}) {
    // Drops the state of the pass before, so both begin with a new DummyExt and an empty alert
    // record.
    engine::Engine::Reset();
    if (!runner) TaskRunner::Instance().runner()->SetEnabled(false);
    LogCapture logs;
    std::vector<std::string> got;
    Platform::SystemAlert("Quit?", "Really", "Yes", "No", [&](bool yes) { got.push_back("platform " + B(yes)); });
    NativeInterface::SystemAlert("Sure?", "m", "Yes", "", [&](bool yes) { got.push_back("bridge " + B(yes)); });
    // No answer may come from inside the call, even with nobody to show the alert.
    EXPECT_TRUE(got.empty());
    // Both front ends feed one queue, and the second alert is shown only once the first is
    // answered, so each frame answers one.
    Step();
    EXPECT_EQ(got, std::vector<std::string>{"platform false"});
    Step();
    EXPECT_EQ(got, (std::vector<std::string>{"platform false", "bridge false"})) << runner;
    EXPECT_EQ(logs.Count(LogType::Warning), 2);
    EXPECT_EQ(AlertPresenter::Recorded(), (std::vector<AlertPresenter::Alert>{{"Quit?", "Really", "Yes", "No"},
                                                                              {"Sure?", "m", "Yes", ""}}));
  }
}

TEST_F(NativeInterfaceTest, AlertsAreShownOneAtATimeAndEachAnswersOnce) {
  auto& held = HoldAlerts();
  std::vector<std::string> got;
  NativeInterface::ShowAlert("first", "m", "OK", [&](bool yes) { got.push_back("first " + B(yes)); });
  NativeInterface::ShowAlert("second", "m", "OK", "Cancel", [&](bool yes) { got.push_back("second " + B(yes)); });
  EXPECT_EQ(shown, std::vector<std::string>{"first"});
  // Answering the first alert shows the second within the same call, with no Step needed.
  held[0](true);
  held[0](false);  // a second answer to the same alert changes nothing
  EXPECT_EQ(shown, (std::vector<std::string>{"first", "second"}));
  held[1](false);
  EXPECT_EQ(got, (std::vector<std::string>{"first true", "second false"}));
}

TEST_F(NativeInterfaceTest, OnThePhoneASecondAlertWaitsAndThePositiveButtonAnswersTrueOnce) {
  AndroidExt& a = UseAndroid();
  HoldAlerts();
  std::vector<std::string> got;
  LogCapture logs;
  Debugger::SetEnableLocalLog(true);
  NativeInterface::SystemAlert("t1", "m", "Yes", "No", [&](bool yes) { got.push_back("one " + B(yes)); });
  NativeInterface::SystemAlert("t2", "m", "Yes", "", [&](bool yes) { got.push_back("two " + B(yes)); });
  EXPECT_TRUE(a.HasPendingAlert());
  // Counts only the waiting alerts; the first is pending, not queued.
  EXPECT_EQ(a.QueuedAlerts(), 1);
  // The text matches the first alert's positive button, so "one" gets true and t2 takes its place.
  // The cancel then goes to t2 and answers false. The last click is still logged but has no alert
  // to answer.
  a.alertButtonClickedEvent("Yes");  // the plug-in reports the click
  a.alertButtonCanceledEvent();
  a.alertButtonClickedEvent("Yes");  // nothing is pending any more
  EXPECT_EQ(got, (std::vector<std::string>{"one true", "two false"}));
  EXPECT_EQ(shown, (std::vector<std::string>{"t1", "t2"}));
  EXPECT_EQ(logs.Messages(LogType::Log),
            (std::vector<std::string>{"alertCallBack is not null!! 2nd call is queued..", "alertButtonClickedEvent: Yes",
                                      "alertCanceledEvent", "alertButtonClickedEvent: Yes"}));
}

TEST_F(NativeInterfaceTest, PlugInCallbacksFromItsThreadRunOnTheMainThread) {
  AndroidExt& a = UseAndroid();
  HoldAlerts();
  std::thread::id ranOn;
  bool answer = false;
  NativeInterface::ShowAlert("t", "m", "OK", [&](bool yes) {
    answer = yes;
    ranOn = std::this_thread::get_id();
  });
  // Calls the listener from a second thread, as the plug-in does. Joining it before the next check
  // keeps the two threads from overlapping.
  std::thread plugin([&] { a.PluginListener().alertButtonClicked("OK"); });
  plugin.join();
  EXPECT_TRUE(a.HasPendingAlert());  // only queued so far
  // This frame runs the queued click, so the callback sees the test's own thread id.
  Step();
  EXPECT_TRUE(answer);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(NativeInterfaceTest, TheMemoryReporterRunsOnceAndOnlyLogs) {
  AndroidExt& a = UseAndroid();
  LogCapture logs;
  Debugger::SetEnableLocalLog(true);
  MemoryReporter::StartReporting();
  MemoryReporter::StartReporting();
  EXPECT_EQ(a.memoryListener(), MemoryReporter::Running());
  // No Step follows, so the line must be logged on the calling thread and not wait for the main
  // one.
  std::thread plugin([] { MemoryReporter::Running()->onTrimMemory(15, "300"); });
  plugin.join();
  EXPECT_EQ(logs.Messages(LogType::Warning), std::vector<std::string>{"MemoryReporter aleady running..."});
  EXPECT_EQ(logs.Messages(LogType::Log),
            std::vector<std::string>{"MemoryReporter.OnTrimMemory(15) : 300/" +
                                     std::to_string(sdk::Device::TotalMemoryMegabytes()) + "mb"});
}

// Counts the quit calls it gets; one on a root and one on its child check that nested objects are
// reached.
class QuitRecorder : public engine::Component {
 public:
  void OnApplicationQuit() override { ++quits; }
  int quits = 0;
};

TEST_F(NativeInterfaceTest, ThePhonesQuitRunsTheQuitHandlersFlushesAndEndsTheProcessLater) {
  UseAndroid();
  auto* root = engine::GameObject::Create("Root")->AddComponent<QuitRecorder>();
  auto* child = engine::GameObject::Create("Child", root->gameObject())->AddComponent<QuitRecorder>();
  // Leaves an unsaved change, which quitting must write out before the process ends.
  PlayerPrefs::SetInt("unsaved", 1);
  LogCapture logs;
  Debugger::SetEnableLocalLog(true);
  NativeInterface::ApplicationQuit();
  EXPECT_EQ(root->quits + child->quits, 2);
  EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
  // Five frames of 1/60 s are too few; the sixth brings the time to 0.1 s, and one process end is
  // recorded.
  Step(5);  // 0.083 s
  EXPECT_TRUE(sdk::AppControl::EndProcessCalls().empty());
  Step();
  EXPECT_EQ(sdk::AppControl::EndProcessCalls(), std::vector<int>{0});
  EXPECT_TRUE(logs.Contains(LogType::Log, "Application ProcessKill"));

  NativeInterface::SetImplementation(std::make_unique<DummyExt>());
  NativeInterface::ApplicationQuit();  // off the phone the engine is asked to quit
  EXPECT_TRUE(engine::Engine::Get().quitRequested());
}

}  // namespace
}  // namespace Hollyfen
