/*
 * Checks the attribution shell and its message receiver on a real engine world. The first test
 * wakes the shell under several regions and consents, the second sends conversion messages to the
 * receiver and reads the static campaign name, and the third runs the game's start-up and looks at
 * the module object.
 */
#include "services/apps_flyer_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "platform/context.h"
#include "platform/module_context_template.h"
#include "platform/platform.h"
#include "platform/platform_test_fixture.h"
#include "sdk/dependency_check.h"
#include "services/analytics_start.h"
#include "services/apps_flyer_tracker_callbacks.h"

namespace {

using engine::LogCapture;
using engine::LogType;

class AttributionTest : public Hollyfen::testing::PlatformTest {
 protected:
  // Gives a table row a fresh world inside one test, since the framework runs SetUp and TearDown
  // just once per test.
  void Restart() {
    TearDown();
    SetUp();
  }
  static int CallbackObjects() {
    int n = 0;
    // The comparison adds 1 for a matching name and 0 for another, so n ends as the number of
    // receivers.
    engine::Engine::Get().ForEachObject(
        [&](engine::GameObject* go) { n += go->name() == AppsFlyerManager::kCallbacksName; });
    return n;
  }
};

// Held back inside the EU until the player agrees; once set up it is not set up again.
TEST_F(AttributionTest, TheShellSetsUpOnceOutsideTheEUOrWithConsent) {
  struct Row {
    const char* region;
    bool agreed;
    bool initialised;
  };
  for (const Row& r : {Row{"", false, true}, Row{"US", false, true}, Row{"FR", false, false}, Row{"FR", true, true}}) {
    Restart();
    SetRegion(r.region);
    // Consent has to be stored before the component is added, because AddComponent already wakes
    // the shell and Awake reads the consent there.
    if (r.agreed) engine::PlayerPrefs::SetInt("GDPR_Agreed", 1);
    LogCapture logs;
    auto* shell = engine::GameObject::Create("Module")->AddComponent<AppsFlyerManager>();
    shell->Awake();  // a second wake changes nothing
    EXPECT_EQ(shell->isInitialized(), r.initialised) << r.region << r.agreed;
    // A shell that held back must leave the Context slot empty, not merely report itself as not
    // initialised.
    EXPECT_EQ(Hollyfen::Context::AppsFlyerHelper.get(), r.initialised ? shell : nullptr) << r.region << r.agreed;
    EXPECT_EQ(CallbackObjects(), r.initialised ? 1 : 0) << r.region << r.agreed;
    EXPECT_EQ(logs.Messages(LogType::Log),
              r.initialised ? std::vector<std::string>{"AppsFlyer::Initialize()"} : std::vector<std::string>{});
  }
}

// The service is never started, so this text would come from outside: only a JSON object that says
// organic or names a campaign changes the campaign.
TEST_F(AttributionTest, ConversionDataSetsTheCampaignAndAnythingElseChangesNothing) {
  engine::GameObject::Create("Module")->AddComponent<AppsFlyerManager>();
  engine::GameObject* callbacks = engine::GameObject::Find(AppsFlyerManager::kCallbacksName);
  ASSERT_NE(callbacks, nullptr);
  EXPECT_TRUE(callbacks->keepAlive());
  EXPECT_EQ(AppsFlyerManager::CampaignName, "none");
  struct Row {
    std::string data;
    std::string campaign;
    int errors;
  };
  // The rows run in order and share one campaign name. The third sets "autumn" and the four after
  // it are unusable, so each of those must log one error and leave "autumn" in place.
  const Row rows[] = {
      {R"({"af_status":"Non-organic","campaign":"spring"})", "spring", 0},
      {R"({"af_status":"Organic","campaign":"ignored"})", "organic", 0},
      {R"({"af_status":"Non-organic","campaign":"autumn","is_first_launch":true})", "autumn", 0},
      {R"({"af_status":"Non-organic"})", "autumn", 1},
      {R"({"campaign":7})", "autumn", 1},
      {"not json", "autumn", 1},
      {R"(["campaign"])", "autumn", 1},
  };
  for (const Row& r : rows) {
    LogCapture logs;
    // Sent as a std::string because the receiver casts the argument to exactly that type and drops
    // conversion data of another type.
    callbacks->SendMessage("didReceiveConversionData", std::string(r.data));
    EXPECT_EQ(AppsFlyerManager::CampaignName, r.campaign) << r.data;
    EXPECT_EQ(logs.Count(LogType::Error), r.errors) << r.data;
    // The receiver logs its name before it parses, so the line is expected for unreadable data
    // too.
    EXPECT_TRUE(logs.Contains(LogType::Log, "AppsFlyerTrackerCallbacks::didReceiveConversionData")) << r.data;
  }
  LogCapture logs;
  callbacks->SendMessage("didReceiveConversionDataWithError", std::string("timeout"));
  EXPECT_EQ(logs.Messages(LogType::Log),
            std::vector<std::string>{"AppsFlyerTrackerCallbacks::didRecieveConversionDataWithError"});
  EXPECT_EQ(AppsFlyerManager::CampaignName, "autumn");
}

// The game's start-up puts the shell on the module object, after the analytics logger.
TEST_F(AttributionTest, TheStartUpPutsTheShellOnTheModuleObjectLast) {
  Hollyfen::RegisterModuleContextTemplate();
  InstallAnalyticsServices();
  sdk::DependencyCheck::SetCurrent(std::make_unique<sdk::DependencyCheck>("unavailable"));
  Hollyfen::Platform::Init();
  engine::GameObject* holder = Hollyfen::Platform::Holder();
  ASSERT_NE(holder, nullptr);
  ASSERT_FALSE(holder->components().empty());
  // Components are kept in the order they were added, so the shell being at the back shows that it
  // came after the others.
  EXPECT_EQ(holder->components().back().get(), holder->GetComponent<AppsFlyerManager>());
  EXPECT_EQ(Hollyfen::Context::AppsFlyerHelper.get(), holder->GetComponent<AppsFlyerManager>());
}

}  // namespace
