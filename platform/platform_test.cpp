/*
 * Runs the platform's start-up in a simulated engine and checks what it leaves behind: the module
 * object and its components, the context slots, the exact log lines and the stored preferences.
 * The start-up tests share a fixture that registers the module template and a vendor check before
 * each Platform::Init. Some tests play several runs over one preference store, stepping frames and
 * moving the wall clock by hand so that dates and rates come out exact. The consent tests use the
 * plain platform fixture and never call Platform::Init.
 */
#include "platform/coinwarden_context.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/resources.h"
#include "engine/type_name.h"
#include "platform/ads_service.h"
#include "platform/context.h"
#include "platform/debugger.h"
#include "platform/module.h"
#include "platform/module_context_template.h"
#include "platform/platform_context.h"
#include "platform/platform_test_fixture.h"
#include "platform/profile.h"
#include "platform/vantlog_helper.h"
#include "sdk/dependency_check.h"

namespace Hollyfen {
namespace {

using engine::LogCapture;
using engine::LogType;
using engine::PlayerPrefs;

// What the ads layer puts on the module object, as far as the platform sees it.
class AdsComponent : public engine::Component {};

// Stands in for the ads layer: it adds one recognisable component and does nothing else, so a test
// can see where in the order the provider is called.
class AdsLayer : public AdsService::Provider {
 public:
  void AddModuleComponents(engine::GameObject& module) override { module.AddComponent<AdsComponent>(); }
  void SkipInterstitial(float) override {}
  void Stop() override {}
  int GetBannerHeightInPixel() override { return 0; }
  void InitRewardVideo() override {}
};

class PlatformInitTest : public testing::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    Boot();
  }
  // What every run of the game has before Platform::Init; the vendor check reports nothing here, so
  // its worker neither logs nor sets the flag behind a test's back.
  void Boot() {
    RegisterModuleContextTemplate();
    sdk::DependencyCheck::SetCurrent(std::make_unique<sdk::DependencyCheck>("unavailable"));
  }
  // Counts by name over all objects, so a second module object would show up even if
  // Platform::Holder still returned the first.
  int Holders() {
    int n = 0;
    engine::Engine::Get().ForEachObject([&](engine::GameObject* go) { n += go->name() == Module::HolderName; });
    return n;
  }
  // Plain log lines only; warnings, errors and exceptions are compared separately.
  std::vector<std::string> InfoLines(const LogCapture& logs) { return logs.Messages(LogType::Log); }
};

TEST_F(PlatformInitTest, TheModuleObjectIsMadeOnceAndItsComponentsFillTheirSlotsInTemplateOrder) {
  LogCapture logs;
  // Has to be installed before Platform::Init, because the provider's component is added while the
  // module object is built.
  AdsService::Install(std::make_unique<AdsLayer>());
  Platform::Init();
  engine::GameObject* holder = Platform::Holder();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->name(), "__HollyfenPlatform__");
  EXPECT_TRUE(holder->keepAlive());
  std::vector<std::string> order;
  for (const auto& c : holder->components()) order.push_back(engine::DemangledName(typeid(*c)));
  // The ads component sits between the platform's own components, ahead of the analytics logger,
  // and not at the end.
  EXPECT_EQ(order, (std::vector<std::string>{"Hollyfen::PlatformContext", "Hollyfen::CoinwardenContext",
                                             "Hollyfen::(anonymous namespace)::AdsComponent", "VantlogHelper"}));
  EXPECT_EQ(Context::HFPlatform.get(), holder->GetComponent<PlatformContext>());
  EXPECT_EQ(Platform::Info(), Context::HFPlatform.get());
  EXPECT_EQ(Context::AdManager.get(), nullptr);  // the ads layer's own component fills it
  EXPECT_EQ(Context::Vantlog.get(), nullptr);
  EXPECT_EQ(Context::Coinwarden.get(), holder->GetComponent<CoinwardenContext>());
  // The analytics logger woke after the platform context and read it.
  EXPECT_EQ(holder->GetComponent<VantlogHelper>()->appID, "gleamwhirl");
  EXPECT_EQ(holder->GetComponent<VantlogHelper>()->storeName, "GoogleStore");

  logs.Clear();
  // A second call must warn and keep the existing object instead of building another.
  Platform::Init();
  EXPECT_EQ(Holders(), 1);
  EXPECT_EQ(logs.Messages(LogType::Warning),
            std::vector<std::string>{"Module.Init is called more than once; the module object already exists"});
}

TEST_F(PlatformInitTest, WithoutTheTemplateAnErrorIsLoggedAndEverySlotStaysEmpty) {
  // SetUp has already registered the template through Boot, so the reset is what takes it away.
  // The device values and the vendor check are then put in place again, the template left out.
  engine::Engine::Reset();  // a world without the template
  ApplyDevice();
  sdk::DependencyCheck::SetCurrent(std::make_unique<sdk::DependencyCheck>("unavailable"));
  LogCapture logs;
  Platform::Init();
  EXPECT_EQ(Holders(), 0);
  EXPECT_EQ(logs.Messages(LogType::Error),
            std::vector<std::string>{"Module.Init: the module template \"ModuleContext\" is missing"});
  // Asking for the holder logs an exception when there is none, which the count on the next line
  // expects; Platform::Info just returns null.
  EXPECT_EQ(Platform::Holder(), nullptr);
  EXPECT_EQ(logs.Count(LogType::Exception), 1);  // the holder's assertion
  EXPECT_EQ(Platform::Info(), nullptr);
  EXPECT_EQ(Context::AdManager.get(), nullptr);
  EXPECT_EQ(Context::AppsFlyerHelper.get(), nullptr);
  Platform::SetRecoverPoint("openurl");  // no context: nothing to record, nothing breaks
}

// The layers above add their service components after the platform's own, in the order they came.
TEST_F(PlatformInitTest, ComponentsAddedFromAboveComeAfterThePlatformsOwnInTheOrderAdded) {
  struct First : engine::Component {};
  struct Second : engine::Component {};
  // Second is registered before First, so the result shows that the order of registration decides,
  // not the names or the order of declaration.
  AddModuleContextComponents([](engine::GameObject& root) { root.AddComponent<Second>(); });
  AddModuleContextComponents([](engine::GameObject& root) { root.AddComponent<First>(); });
  Platform::Init();
  const auto& components = Platform::Holder()->components();
  // Three of the platform's own and the two added here. Without an ads provider the analytics
  // logger moves up to index 2. The assertion also guards the indexing below.
  ASSERT_EQ(components.size(), 5u);  // no ads layer here
  EXPECT_NE(dynamic_cast<VantlogHelper*>(components[2].get()), nullptr);
  EXPECT_NE(dynamic_cast<Second*>(components[3].get()), nullptr);
  EXPECT_NE(dynamic_cast<First*>(components[4].get()), nullptr);
}

// The boot lines: the profile's set-up (which may turn local logging on) comes after the banner on a
// normal boot, so only a profile set up earlier shows the advertiser id.
TEST_F(PlatformInitTest, TheBootBannerIsExact) {
  const std::string line = "============================================================";
  const std::string banner = line + "\n\tgleamwhirl (com.gleamwhirl.game) Version: 1.0[r1/1]";
  const std::string screen = "\n\tScreen - Width: 640, Height: 960\n" + line;
  // The expected level line shows LL(True) for this value: local logging is on once the profile
  // has read it, but not before.
  PlayerPrefs::SetInt("Profile.userLv", 536871936);
  PlayerPrefs::SetString("DeviceUniqueId", "ad-42");
  const std::string level =
      "Profile.SetUserLv: 536871936  SU(False) LL(True) LR(False) EC(False) AT(False) DA(False) EI(False) FQ(1)";
  {
    LogCapture logs;
    Platform::Init();
    // Platform::Init builds the module object before it sets up the profile, so the banner is
    // written while local logging is still off and carries no ADID line.
    EXPECT_EQ(InfoLines(logs), (std::vector<std::string>{"Initialize Debugger", "Debugger.EnableLocalLog:False",
                                                         banner + screen, level,
                                                         "Profile.InstallTime is set to 2024-03-05 10:20:30"}));
  }
  // The preferences carry over to this run, so the user level and the device id need not be stored
  // again.
  NextRun(false);
  Boot();
  LogCapture logs;
  // Setting up the profile first moves the level line ahead of the boot lines and switches local
  // logging on in time for the banner. Platform::Init sets the profile up again, yet the level
  // line appears just once.
  Profile::Init();
  Platform::Init();
  EXPECT_EQ(InfoLines(logs), (std::vector<std::string>{level, "Initialize Debugger", "Debugger.EnableLocalLog:True",
                                                       banner + "\n\tADID: ad-42" + screen}));
}

TEST_F(PlatformInitTest, TheVendorCheckCompletesOnAWorkerAndOnlySetsTheFlag) {
  struct Row {
    const char* status;
    bool flag;
  };
  for (const Row& r : {Row{"available", true}, Row{"missing", false}}) {
    // Held back until Release, which lets the test look at the flag while the check is still
    // pending.
    auto check = std::make_unique<sdk::DependencyCheck>(r.status, /*held=*/true);
    sdk::DependencyCheck* c = check.get();
    sdk::DependencyCheck::SetCurrent(std::move(check));
    std::vector<std::thread::id> loggedOn;
    // The hook runs on whichever thread logs, so the list is guarded against the worker.
    std::mutex m;
    int hook = engine::Log::AddHook([&](const std::string& msg, const std::string&, LogType) {
      std::lock_guard lock(m);
      if (msg == "xxx + checkAndFixedFirebase true ") loggedOn.push_back(std::this_thread::get_id());
    });
    Platform::Init();
    EXPECT_FALSE(Platform::CheckAndFixedFirebase());  // still running
    c->Release();
    // Waits for the completion to finish; only then may the hook go and the flag and the list be
    // read without a race.
    c->Join();
    engine::Log::RemoveHook(hook);
    EXPECT_EQ(Platform::CheckAndFixedFirebase(), r.flag) << r.status;
    // An assertion and not an expectation, since the next block indexes the first entry.
    ASSERT_EQ(loggedOn.size(), r.flag ? 1u : 0u);
    if (r.flag) {
      EXPECT_NE(loggedOn[0], std::this_thread::get_id());
    }
    // The platform's reset hook puts the flag back to false, so the second row does not inherit
    // true from the first.
    engine::Engine::Reset();
    ApplyDevice();
    Boot();
  }
}

TEST_F(PlatformInitTest, TheFrameRateIsSampledEveryTwoSeconds) {
  struct Row {
    float dt;
    int frames;
    float fps;
  };
  // Frames times step is two seconds in each row, for example 120 frames of 1/60 second, which
  // gives 120 / 2 = 60.
  for (const Row& r : {Row{1.0f / 60, 120, 60}, Row{1.0f / 30, 60, 30}, Row{0.1f, 20, 10}}) {
    engine::Engine::Reset();
    ApplyDevice();
    Boot();
    Platform::Init();
    Step(r.frames - 1, r.dt);
    // One frame short of the window nothing has been sampled, and the rate is still NaN.
    EXPECT_TRUE(std::isnan(Profile::FPS()));
    Step(1, r.dt);
    EXPECT_EQ(Profile::FPS(), r.fps) << r.dt;
  }
}

TEST_F(PlatformInitTest, TheInputEchoRunsOnlyWithItsFlag) {
  // This source reports a touch on every frame, so silence in the first half proves that the
  // routine was not started.
  PlatformContext::SetTouchSource([] { return std::optional<PlatformContext::Touch>({"Began", 12.5f, 300}); });
  {
    LogCapture logs;
    Platform::Init();
    EXPECT_FALSE(Platform::Info()->echoingInput());
    Step(2);
    EXPECT_FALSE(logs.Contains("EI] "));
  }
  // With the flag, the player's real touches are echoed, one line a frame while a finger is down.
  NextRun(false);
  Boot();
  PlayerPrefs::SetInt("Profile.userLv", Profile::DEFAULT_USER_LV | Profile::ECHO_INPUT | Profile::LOG_LOCAL);
  LogCapture logs;
  Platform::Init();
  engine::Input::PushTouch(0, engine::TouchPhase::Began, {12.5f, 300});
  // Two frames after the press: the first reports Began, the second Stationary, because the finger
  // has not moved.
  Step(2);
  engine::Input::PushTouch(0, engine::TouchPhase::Ended, {20, 310});
  // Ended is reported for one frame. The other has no touch left and adds no line, so four frames
  // give three echo lines.
  Step(2);
  std::vector<std::string> echo;
  for (const auto& m : logs.Messages(LogType::Log))
    if (m == "IsEchoInput" || m.rfind("EI] ", 0) == 0) echo.push_back(m);
  EXPECT_EQ(echo, (std::vector<std::string>{"IsEchoInput", "EI] Began (12.5,300)", "EI] Stationary (12.5,300)",
                                            "EI] Ended (20,310)"}));
}

// First run is decided once per installation: a killed first run does not make the next one a first
// run again. Three runs on one store: killed, quit in order, started again.
TEST_F(PlatformInitTest, FirstRunAndTheDatesOverThreeRuns) {
  // Boots one run and sums it up as text, including the raw stored "lastPlayed", so that the value
  // in memory and the value in the store can be compared.
  auto run = [&] {
    Boot();
    Platform::Init();
    PlatformContext* p = Platform::Info();
    return std::string(p->isFirstRun ? "first" : "again") + " installed " + p->installed.ToString() +
           " lastPlayed " + p->lastPlayed.ToString() + " stored " + PlayerPrefs::GetString("lastPlayed");
  };
  std::vector<std::string> runs;
  runs.push_back(run());
  engine::WallClock::Advance(engine::TimeSpan(1, 0, 0));
  // The clock stands at 11:20:30, but a killed run never reaches OnApplicationQuit, so the second
  // run still reads 10:20:30 from the first boot.
  NextRun(false);  // killed
  runs.push_back(run());
  engine::WallClock::Advance(engine::TimeSpan(2, 0, 0));
  NextRun(true);  // quit in order at 13:20:30
  // A day passes before the third run, which shows that lastPlayed is the time of the quit,
  // 13:20:30, and not of the new boot.
  engine::WallClock::Advance(engine::TimeSpan(24, 0, 0));
  runs.push_back(run());
  EXPECT_EQ(runs, (std::vector<std::string>{
                      "first installed 2024/03/05 10:20:30 lastPlayed 2024/03/05 10:20:30 stored 2024/03/05 10:20:30",
                      "again installed 2024/03/05 10:20:30 lastPlayed 2024/03/05 10:20:30 stored 2024/03/05 10:20:30",
                      "again installed 2024/03/05 10:20:30 lastPlayed 2024/03/05 13:20:30 stored 2024/03/05 13:20:30"}));
}

TEST_F(PlatformInitTest, AnUnreadableStoredDateIsReportedAndReplaced) {
  // Only the install date is spoilt. "lastPlayed" is simply missing, which is a normal first run
  // and must not add a second error.
  PlayerPrefs::SetString("installed", "garbage");
  LogCapture logs;
  Platform::Init();
  EXPECT_EQ(logs.Messages(LogType::Error),
            std::vector<std::string>{"PlatformContext: the stored \"installed\" is not a date: garbage"});
  // The boot time of the simulated clock takes the place of the unreadable text.
  EXPECT_EQ(PlayerPrefs::GetString("installed"), "2024/03/05 10:20:30");
}

TEST_F(PlatformInitTest, QuitLogsTheRecoverPointAndStoresTheLastPlayedTime) {
  PlayerPrefs::SetInt("Profile.userLv", Profile::DEFAULT_USER_LV | Profile::LOG_LOCAL);
  Platform::Init();
  Platform::SetRecoverPoint("webpage");
  // Five minutes, so the stored time moves from 10:20:30 to 10:25:30 and cannot be mistaken for
  // the one written at boot.
  engine::WallClock::Advance(engine::TimeSpan(0, 5, 0));
  LogCapture logs;
  // Shutting the engine down is what brings on OnApplicationQuit.
  engine::Engine::Get().Shutdown();
  EXPECT_TRUE(logs.Contains(LogType::Log, "OnApplicationQuit : recoverPoint:webpage"));
  EXPECT_EQ(PlayerPrefs::GetString("lastPlayed"), "2024/03/05 10:25:30");
  EXPECT_EQ(Profile::AccumSessionCount(), 1);  // the analytics logger closed the session
  EXPECT_EQ(Profile::DailySessionCount(), 1);
}

class ConsentTest : public testing::PlatformTest {};

TEST_F(ConsentTest, TheEURegionIsComparedUpperCased) {
  // The whole code has to match a two-letter entry: "DEU" fails although it begins with "DE", and
  // "EU" is not itself in the list.
  const std::pair<const char*, bool> rows[] = {{"DE", true}, {"de", true}, {"Gb", true}, {"HR", true},
                                               {"US", false}, {"KR", false}, {"", false}, {"EU", false},
                                               {"DEU", false}, {"CH", false}};
  for (auto [code, eu] : rows) EXPECT_EQ(Platform::IsEURegion(code), eu) << code;
  // Goes through the device's region instead of a direct argument, in lower case to cover the
  // conversion on that path too.
  SetRegion("it");
  EXPECT_TRUE(Platform::IsEU());
  SetRegion("");
  EXPECT_FALSE(Platform::IsEU());  // the bridge's fallback "KR"
}

TEST_F(ConsentTest, AgreeingStoresFlushesAndLogsTheEvent) {
  SetRegion("DE");
  EXPECT_TRUE(Platform::IsConsentGateClosed());
  LogCapture logs;
  Platform::SetIsGDPRAgreed(true);
  EXPECT_EQ(PlayerPrefs::GetInt("GDPR_Agreed"), 1);
  // Shows that the setter saved at once and did not leave the answer to a later flush.
  EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
  EXPECT_TRUE(Platform::IsGDPRAgreed());
  EXPECT_FALSE(Platform::IsConsentGateClosed());
  Platform::SetIsGDPRAgreed(false);
  // The default of 7 tells a stored 0 from a missing key: a refusal is written down, not erased.
  EXPECT_EQ(PlayerPrefs::GetInt("GDPR_Agreed", 7), 0);
  EXPECT_EQ(logs.Messages(LogType::Log), (std::vector<std::string>{"VantlogLight.logEvent:GDPR_Agreed v1:True",
                                                                   "VantlogLight.logEvent:GDPR_Agreed v1:False"}));
}

class Pinged : public engine::Component {
 public:
  Pinged() {
    // The argument is unpacked as exactly int; another type would throw std::bad_any_cast inside
    // the handler.
    RegisterMessage("Ping", [this](const std::any& p) { got += std::any_cast<int>(p); });
  }
  int got = 0;
};

TEST_F(ConsentTest, BroadcastReachesEveryRootAndItsDescendants) {
  auto* a = engine::GameObject::Create("A")->AddComponent<Pinged>();
  // Not a root itself, so it can be reached only through its parent A.
  auto* child = engine::GameObject::Create("Child", a->gameObject())->AddComponent<Pinged>();
  engine::GameObject::Create("Silent");
  auto* kept = engine::GameObject::Create("Kept")->AddComponent<Pinged>();
  // Moves the object out of the ordinary scene; the broadcast still has to count it among the
  // roots.
  kept->gameObject()->DontDestroyOnLoad();
  LogCapture logs;
  Platform::BroadcastMessage("Ping", 2);
  // Three receivers get 2 once each. A child visited both through its parent and on its own would
  // make it 8.
  EXPECT_EQ(a->got + child->got + kept->got, 6);
  // "Silent" has no handler for the message, and that must not be reported as an error.
  EXPECT_EQ(logs.Count(LogType::Error), 0);
}

}  // namespace
}  // namespace Hollyfen
