// The bridge's element lookup on the running game: the game's content booted through its loading
// scene into its first screen, the bridge made as --automation makes it (on a free port), and the
// driver's requests over the loopback socket. The screens are stand-ins that will be replaced, so the
// rows hold to what stays: the three tagged roots, the screen the game shows (whichever it is), the
// bridge's own object, the waiting indicator, and objects the test adds.
#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "app/game_loop.h"
#include "data/json/json.h"
#include "engine/engine_scene.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "platform/platform_test_fixture.h"
#include "scene/indicator_with_message.h"
#include "scene/play_engine_scene.h"
#include "scene/scene.h"
#include "scene/scene_templates.h"
#include "sdk/dependency_check.h"
#include "testbridge/appium_server_template.h"
#include "testbridge/bridge_test_fixture.h"
#include "testbridge/scene_graph.h"
#include "testbridge/sticky.h"

namespace app {
namespace {

using JsonKit::Json::JsonReader;
using JsonKit::Json::JsonValue;
using Tapwire::testing::Action;
using Tapwire::testing::Exchange;
using Tapwire::testing::Request;

constexpr float kFrame = 1.0f / 60;

class GameBridgeLookup : public Hollyfen::testing::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    sdk::DependencyCheck::SetCurrent(std::make_unique<sdk::DependencyCheck>("unavailable"));
    SetUpScreen(640, 960);
    RegisterContent();
    engine::SceneManager::LoadScene(kLoadingSceneName);
    ASSERT_TRUE(StepUntil([] { return Scene::CurrentScene() && !Scene::IsChangingScene(); }));
    bridge_ = Tapwire::CreateAppiumServer(0);
    ASSERT_NE(bridge_, nullptr);
    server_ = bridge_->GetComponent<Tapwire::Server>();
    ASSERT_EQ(server_->state(), Tapwire::EServerState::STARTED);
  }

  template <class Done>
  bool StepUntil(Done done, int frames = 600) {
    for (int i = 0; i < frames && !done(); ++i) engine::Engine::Get().Step(kFrame);
    return done();
  }

  // The driver's request, answered while the game runs its frames.
  JsonValue Ask(const std::string& action, const std::string& params) {
    auto reply = std::async(std::launch::async, [port = server_->listenerPort(), body = Action(action, params)] {
      return Exchange(port, Request("POST", "/action/", body));
    });
    return JsonReader::Deserialize<JsonValue>(Tapwire::testing::Serve(*server_, reply).body);
  }
  static std::string Status(const JsonValue& reply) { return reply.Find("status")->AsString(); }
  static std::string Value(const JsonValue& reply) {
    const JsonValue& v = *reply.Find("value");
    if (v.kind() == JsonValue::Kind::String) return v.AsString();
    if (const JsonValue* id = v.Find("ELEMENT")) return id->AsString();
    std::string ids;
    for (const JsonValue& entry : v.AsArray()) ids += (ids.empty() ? "" : " ") + entry.Find("ELEMENT")->AsString();
    return ids;
  }
  std::string Find(const std::string& strategy, const std::string& selector, bool multiple = false) {
    const JsonValue reply = Ask("FindElement", R"({"strategy": ")" + strategy + R"(", "selector": ")" + selector +
                                                   R"(", "multiple": )" + (multiple ? "true" : "false") + "}");
    return Status(reply) == "0" ? Value(reply) : "13: " + Value(reply);
  }
  static std::string Id(const engine::GameObject* go) { return std::to_string(go->GetInstanceID()); }

  engine::LogCapture logs_;  // the boot's own lines stay out of the test's output
  engine::GameObject* bridge_ = nullptr;
  Tapwire::Server* server_ = nullptr;
};

TEST_F(GameBridgeLookup, TheRootsTheScreenAndTheBridgeAreFoundByEveryStrategy) {
  const engine::GameObject* screen = Scene::CurrentScene();
  const engine::GameObject* screens = screen->parent();
  ASSERT_NE(screens, nullptr);
  EXPECT_EQ(Find("tag name", std::string(Scene::kSceneRootTag)), Id(screens));
  for (std::string_view tag : {Scene::kSceneRootTag, Scene::kPopupRootTag, Scene::kOverlayRootTag}) {
    const std::string one = Find("tag name", std::string(tag));
    EXPECT_EQ(Find("tag name", std::string(tag), true), one) << tag;  // one root each
    EXPECT_EQ(Find("id", one), one) << tag;
    EXPECT_EQ(Find("xpath", "/" + engine::GameObject::FindWithTag(tag)->name()), one) << tag;
  }

  // The screen the game shows, by name and by its path; its siblings are found though inactive.
  EXPECT_EQ(Find("name", screen->name()), Id(screen));
  EXPECT_EQ(Find("xpath", "/" + screens->name() + "/" + screen->name()), Id(screen));
  for (const std::string& member : PlayEngineScene::Members(PlayEngineScene::Role::Screen)) {
    const engine::GameObject* other = screens->FindChild(member);
    ASSERT_NE(other, nullptr) << member;
    EXPECT_EQ(Find("name", member), Id(other));
    EXPECT_EQ(Find("id", Id(other)), Id(other));  // a numeric id finds an inactive object
    if (other != screen) {
      EXPECT_EQ(Find("xpath", "/" + screens->name() + "/" + member),
                "13: Could not find <Transform> on </" + screens->name() + "/" + member + ">");
    }
  }

  // The bridge's object has an authored Sticky: its ids are the same in every run.
  const std::string sticky = "Tapwire-" + std::string(Tapwire::kAppiumServerGuid);
  EXPECT_EQ(Find("class name", "Tapwire.Server"), sticky + ":Transform");
  EXPECT_EQ(Find("name", "AppiumServer:Server"), sticky + ":Server");
  EXPECT_EQ(Find("id", sticky + ":Server"), sticky + ":Server");
  EXPECT_EQ(Tapwire::JobRequest::GetElementById(sticky + ":Server").component(), server_);

  // One added while the game runs is unsafe.
  auto* runTime = Scene::CurrentScene()->AddComponent<Tapwire::Sticky>();
  engine::Engine::Get().Step(kFrame);
  EXPECT_EQ(Find("name", screen->name()), runTime->Id() + ":Transform");
  EXPECT_TRUE(runTime->Id().starts_with("Tapwire-UNSAFE-"));

  EXPECT_EQ(Find("tag name", "NoSuchTag", true), "");
  EXPECT_EQ(Find("tag name", "NoSuchTag"), "13: Could not find an object tagged <NoSuchTag>");
}

TEST_F(GameBridgeLookup, TheWaitingIndicatorFillsTheScreenAndIsListedOnlyWhileShown) {
  Scene::Lock("Please wait");
  engine::Engine::Get().Step(kFrame);
  engine::GameObject* indicator = engine::GameObject::Find(IndicatorWithMessage::kObjectName);
  ASSERT_NE(indicator, nullptr);
  engine::GameObject* panel = indicator->FindChild("Panel");
  ASSERT_NE(panel, nullptr);
  // A panel of ours one pixel wider than the screen, in the indicator's canvas.
  engine::GameObject* wide = engine::GameObject::Create("Wide", indicator);
  auto* rect = wide->AddComponent<engine::RectTransform>();
  rect->StretchToParent();
  rect->SetOffsetMax({1, 0});
  wide->AddComponent<engine::Image>();

  const std::string source = Value(Ask("PageSource", "{}"));
  const std::string name(IndicatorWithMessage::kObjectName);
  EXPECT_NE(source.find("<" + name + " class=\"engine.GameObject\""), std::string::npos) << source;
  EXPECT_NE(source.find("xpath=\"/" + name + "/Panel\" index=\"0\" resource-id=\"\" enabled=\"true\" displayed=\"true\" "
                        "bounds=\"[0,0][640,960]\""),
            std::string::npos)
      << source;
  EXPECT_NE(source.find("name=\"Wide\" xpath=\"/" + name + "/Wide\" index=\"1\" resource-id=\"\" enabled=\"true\" "
                        "displayed=\"true\" bounds=\"[0,0][641,960]\""),
            std::string::npos)
      << source;
  EXPECT_TRUE(Tapwire::Element::DetermineDisplayed(Tapwire::Element::TransformOf(panel)));
  EXPECT_FALSE(Tapwire::Element::DetermineDisplayed(Tapwire::Element::TransformOf(wide)));

  Scene::Unlock();
  engine::Engine::Get().Step(kFrame);
  EXPECT_EQ(Value(Ask("PageSource", "{}")).find(name), std::string::npos);
  EXPECT_FALSE(Tapwire::Element::DetermineDisplayed(Tapwire::Element::TransformOf(panel)));
}

TEST_F(GameBridgeLookup, AnIdOutlivesItsScreenBeingLeftButNotItsObjectBeingDestroyed) {
  engine::GameObject* screen = Scene::CurrentScene();
  const std::string id = Find("name", screen->name());
  ASSERT_EQ(id, Id(screen));
  std::string other;
  for (const std::string& member : PlayEngineScene::Members(PlayEngineScene::Role::Screen))
    if (member != screen->name()) other = member;
  ASSERT_FALSE(other.empty());
  Scene::ChangeTo(other);
  ASSERT_TRUE(StepUntil([&] { return !Scene::IsChangingScene() && Scene::CurrentScene()->name() == other; }));
  EXPECT_FALSE(screen->activeInHierarchy());
  EXPECT_EQ(Find("id", id), id);  // still the same, inactive object
  EXPECT_EQ(Tapwire::JobRequest::GetElementById(id).gameObject(), screen);

  engine::GameObject* mine = engine::GameObject::Create("BridgeProbe", Scene::CurrentScene());
  const std::string mineId = Find("name", "BridgeProbe");
  engine::Object::Destroy(mine);
  engine::Engine::Get().Step(kFrame);
  EXPECT_EQ(Find("id", mineId), "13: The element <" + mineId + "> has been destroyed");
}

TEST_F(GameBridgeLookup, TheSceneGraphNamesTheGamesEngineScenesAndTheirMembers) {
  const JsonValue reply = Ask("GetSceneGraph", "{}");
  ASSERT_EQ(Status(reply), "0");
  const std::optional<HFCommon::SceneGraph> graph = HFCommon::SceneGraph::Get();
  ASSERT_TRUE(graph);
  EXPECT_EQ(Value(reply), HFCommon::SceneGraph::ToJson(graph));
  // Everything it names exists, so a driver can go there.
  std::vector<std::string> engineScenes;
  for (const HFCommon::SceneGraph::EngineScene& scene : graph->uScenes) {
    engineScenes.push_back(scene.name);
    EXPECT_TRUE(engine::SceneManager::Exists(scene.name)) << scene.name;
    for (const std::string& screen : scene.scenes)
      EXPECT_TRUE(std::ranges::count(PlayEngineScene::Members(PlayEngineScene::Role::Screen), screen) == 1) << screen;
    for (const std::string& popup : scene.popups)
      EXPECT_TRUE(std::ranges::count(PlayEngineScene::Members(PlayEngineScene::Role::Popup), popup) == 1) << popup;
  }
  EXPECT_EQ(engineScenes, (std::vector<std::string>{std::string(kLoadingSceneName), std::string(PlayEngineScene::kName)}));
}

}  // namespace
}  // namespace app
