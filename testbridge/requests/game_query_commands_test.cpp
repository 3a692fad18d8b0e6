// The game-data, ads, device and static-call commands over HTTP.
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/player_prefs.h"
#include "engine/type_registry.h"
#include "platform/coinwarden_context.h"
#include "platform/context.h"
#include "sdk/remote_config.h"
#include "services/ad_manager.h"
#include "testbridge/command_test_fixture.h"
#include "testbridge/command_registry.h"
#include "testbridge/job.h"
#include "testbridge/requests/request_types.h"

namespace Tapwire::testing {
namespace {

using scene_testing::Journal;
using scene_testing::Only;

// The order is part of the check: it is alphabetical except for GetEngineCommandList, which
// follows GetSceneGraph, so sorting the registrations would fail here. The text ends in a comma
// and a blank because each name brings its own separator.
TEST_F(CommandTest, TheCommandListNamesAllTwentyEightInRegistrationOrder) {
  EXPECT_EQ(Answer("GetEngineCommandList"),
            R"(0: {"commands":"AdShow, CallStatic, ChangeScene, ClearElementText, ClickElement, ClosePopup, )"
            "ComplexTapElement, ElementReflection, FindElement, GetAdConfig, GetAllShopItems, GetElementAttribute, "
            "GetElementLocation, GetElementSize, GetElementText, GetInterstitialZones, GetPlatformPerformance, "
            "GetSceneGraph, GetEngineCommandList, LoadLevel, OpenPopup, PageSource, SetElementText, SetTestDevice, "
            R"(TouchDownElement, TouchLongClickElement, TouchMoveElement, TouchUpElement, "})");
}

// Without an active bridge object there is no list to give (the command runs as a job here).
TEST(GetEngineCommandList, WithoutTheBridgesObjectTheListIsEmpty) {
  // Clears what earlier tests left in the engine, so that no active server can be found; the reset
  // at the end does the same for later tests.
  engine::Engine::Reset();
  CommandRegistry registry;
  // Filling this registry does not change the answer: the command reads the names from the active
  // server, not from the registry that created it.
  for (CommandRegistry::CommandType& type : Requests::GetTypesInNameSpace()) registry.AddActionHandler(std::move(type));
  Job job(registry.Create("GetEngineCommandList", JsonKit::Json::JsonValue(JsonKit::Json::JsonValue::Object{})));
  // The job is run by hand, without HTTP, and its response is read only afterwards.
  job.Process();
  EXPECT_EQ(job.Response()->Status(), 0);
  EXPECT_EQ(job.Response()->Content().AsString(), R"({"commands":""})");
  engine::Engine::Reset();
}

// The same command fails before a catalogue is set and succeeds after. A comma within a name is
// kept as it is, so "1,000 Coins" looks like two entries to a reader splitting on commas; quotes
// are escaped by the JSON writer.
TEST_F(CommandTest, ShopItemsAreTheCataloguesNamesEachFollowedByAComma) {
  EXPECT_EQ(Answer("GetAllShopItems"), "13: The shop catalogue is not loaded yet");
  auto* catalogue = engine::GameObject::Create("Module")->AddComponent<Hollyfen::CoinwardenContext>();
  catalogue->shopItems.resize(3);
  catalogue->shopItems[0].name = "1,000 Coins";
  catalogue->shopItems[1].name = "No Ads";
  catalogue->shopItems[2].name = "Say \"hi\"";
  Hollyfen::Context::Coinwarden = catalogue;
  EXPECT_EQ(Answer("GetAllShopItems"), R"(0: {"items":"1,000 Coins,No Ads,Say \"hi\","})");
}

TEST_F(CommandTest, TheAdConfigurationIsItsOrderAndZoneListThenTheZoneListAgain) {
  EXPECT_EQ(Answer("GetAdConfig"), "13: The ads configuration is not loaded yet");
  sdk::RemoteConfig::Reset();
  sdk::RemoteConfig::SetHeld(true);  // the built-in list stays
  // Adding the component makes the configuration available; until then the command fails, and the
  // next line dereferences Config() unchecked.
  engine::GameObject::Create("Module")->AddComponent<AdManager>();
  AdManager::Config()->zoneList = {{"ClearPopup", InterstitialZone::WHEN::OUT, 60}, {std::nullopt, InterstitialZone::WHEN::IN, 5}};
  // A zone without a name leaves "Name" out instead of writing null, and "When" is written as the
  // enumerator's name.
  const std::string zones = R"([{"Name":"ClearPopup","When":"OUT","Interval":60},{"When":"IN","Interval":5}])";
  EXPECT_EQ(Answer("GetAdConfig"), R"(0: {"config":{"order":[],"zoneList":)" + zones + R"(},"zoneList":)" + zones + "}");
  sdk::RemoteConfig::Reset();
}

// An unset preference reads as 0. 1234.567 becomes 123457 hundredths when rounded, hence 1,234 and
// 57; 0.004 is 0.4 hundredths and rounds down to 0.00.
TEST_F(CommandTest, BootTimeHasTwoDecimalsAndGroupedDigits) {
  EXPECT_EQ(Answer("GetPlatformPerformance"), R"(0: {"boottime":"0.00"})");
  engine::PlayerPrefs::SetFloat("boottime", 1234.567f);
  EXPECT_EQ(Answer("GetPlatformPerformance"), R"(0: {"boottime":"1,234.57"})");
  engine::PlayerPrefs::SetFloat("boottime", 0.004f);
  EXPECT_EQ(Answer("GetPlatformPerformance"), R"(0: {"boottime":"0.00"})");
}

TEST_F(CommandTest, AdShowLogsAnUnknownTypeAndShowsNothingTheDeviceCommandsDoNothing) {
  struct Case {
    std::string params;
    Journal logged;
  };
  // The type is matched with its letter case, so "video" passes and "Video" is unknown. A missing
  // type is reported as an empty one, and the reply is an empty success in every row.
  const std::vector<Case> cases = {
      {R"({"adtype": "banner", "network": "admob", "key1": "a", "key2": "b"})", {}},
      {R"({"adtype": "interstitial"})", {}},
      {R"({"adtype": "video"})", {}},
      {R"({"adtype": "Video"})", {"error:Unknown adType: Video"}},
      {R"({"adtype": "popup"})", {"error:Unknown adType: popup"}},
      {R"({})", {"error:Unknown adType: "}},
  };
  for (const Case& c : cases) {
    // Emptied for each row, or errors logged by an earlier row would be counted again.
    journal.clear();
    EXPECT_EQ(Answer("AdShow", c.params), "0: ") << c.params;
    EXPECT_EQ(Only(journal, {"error:"}), c.logged) << c.params;
  }
  EXPECT_EQ(Answer("SetTestDevice", R"({"audienceNetwork": "hash", "admob": "id"})"), "0: ");
  EXPECT_EQ(Answer("GetInterstitialZones"), "0: ");
}

// Needs no members: it only gives the registry a C++ type to attach the static functions to.
struct Probe {};

TEST_F(CommandTest, CallStaticReachesOnlyTheListedFunctions) {
  int touched = 0;
  // The number is how many parameters a function takes: Join takes two, so "p3" never reaches it.
  // Arguments arrive as optional texts, so the JSON number 2 is read as "2" and a missing "p2" as
  // none.
  engine::TypeRegistry::Define<Probe>("Tapwire.Testing.Probe")
      .Static("Touch", 0, [&touched](const auto&) { ++touched; })
      .Static("Join", 2, [](const auto& args) { return args[0].value_or("<none>") + "+" + args[1].value_or("<none>"); })
      .Static("Fail", 0, [](const auto&) -> std::string { throw std::runtime_error("no, thank you"); });
  struct Case {
    std::string params, answer, asserted;
  };
  // An exception thrown by the function itself becomes the failure text without an assert. An
  // unknown type or method fails and also asserts, with the blanks of the message turned into
  // underscores in the journal.
  const std::vector<Case> cases = {
      {R"({"class": "Tapwire.Testing.Probe", "method": "Touch"})", "0: ", ""},
      {R"({"class": "Tapwire.Testing.Probe", "method": "Join", "p1": "a", "p2": 2, "p3": "ignored"})", "0: a+2", ""},
      {R"({"class": "Tapwire.Testing.Probe", "method": "Join", "p1": "a"})", "0: a+<none>", ""},
      {R"({"class": "Tapwire.Testing.Probe", "method": "Fail"})", "13: no, thank you", ""},
      {R"({"class": "System.IO.File", "method": "Delete", "p1": "/tmp/x"})", "13: type not found : System.IO.File",
       "assert:type_not_found_:_System.IO.File"},
      {R"({"class": "Tapwire.Testing.Probe", "method": "Reset"})", "13: method not found : Reset",
       "assert:method_not_found_:_Reset"},
      // A registered type's members are no static functions.
      {R"({"class": "engine.UI.Button", "method": "IsInteractable"})", "13: method not found : IsInteractable",
       "assert:method_not_found_:_IsInteractable"},
  };
  for (const Case& c : cases) {
    journal.clear();
    EXPECT_EQ(Answer("CallStatic", c.params), c.answer) << c.params;
    EXPECT_EQ(Only(journal, {"assert:"}), c.asserted.empty() ? Journal{} : Journal{c.asserted}) << c.params;
  }
  // Only the first row calls Touch; a higher count would mean another row had reached it.
  EXPECT_EQ(touched, 1);

  // The game's own list: the wallet's counts, and quitting the way the player does.
  EXPECT_EQ(Answer("CallStatic", R"({"class": "Hollyfen.Wallet", "method": "GetItemCount", "p1": "coin"})"), "0: 0");
  // Checked first, so that the request seen below can only come from the command.
  EXPECT_FALSE(engine::Engine::Get().quitRequested());
  EXPECT_EQ(Answer("CallStatic", R"({"class": "engine.Application", "method": "Quit"})"), "0: ");
  EXPECT_TRUE(engine::Engine::Get().quitRequested());
}

}  // namespace
}  // namespace Tapwire::testing
