// The screen and popup commands over HTTP, on the screen manager's fixture.
#include <any>
#include <future>
#include <thread>
#include <string>
#include <vector>

#include "engine/engine_scene.h"
#include "scene/scene_params.h"
#include "testbridge/command_test_fixture.h"
#include "testbridge/requests/scene_param.h"

namespace Tapwire::testing {
namespace {

using scene_testing::Journal;
using scene_testing::Only;

// Each test starts with screen A entered, on top of what CommandTest sets up.
class SceneCommandTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    EnterFirst("A");
  }
  // What the members heard and did, without the log and the gate.
  Journal Members() const {
    // Filters by how a line begins: frame marks, the screens A and B, and anything starting with
    // P, which covers P1 and P2. ShopPopup starts with another letter and needs its own entry.
    Journal out;
    for (const std::string& line : journal)
      if (line.starts_with("[frame") || line.starts_with("A:") || line.starts_with("B:") || line.starts_with("P") ||
          line.starts_with("ShopPopup:"))
        out.push_back(line);
    return out;
  }
};

TEST_F(SceneCommandTest, ChangeSceneAnswersAtOnceClosesThePopupsThreeTenthsApartThenChangesScreen) {
  Scene::ShowPopup("P1");
  Scene::ShowPopup("P2");
  SettlePopups();
  journal.clear();
  // P2 was opened last and is therefore on top, so it is the one that closes within the command's
  // own frame.
  EXPECT_EQ(Answer("ChangeScene", R"({"scene": "B", "param": "from the driver"})"), "0: ");
  // Answered in the frame it ran: the top popup is closed already, the screen not yet changed.
  EXPECT_FALSE(Scene::IsPopupOpen("P2"));
  EXPECT_TRUE(Scene::IsPopupOpen("P1"));
  EXPECT_EQ(Scene::CurrentScene()->name(), "A");
  StepLogged(13);
  // Keeping the frame marks pins the timing as well as the order: P1 leaves three marks after P2,
  // and the screen changes six marks after that. B's entry also shows that the param arrived.
  EXPECT_EQ(Only(Members(), {"[frame", "OnLeavePopup", "OnLeaveScene", "OnEnterScene"}),
            (Journal{"P2:OnLeavePopup", "[frame 1]", "[frame 2]", "[frame 3]", "P1:OnLeavePopup", "[frame 4]",
                     "[frame 5]", "[frame 6]", "[frame 7]", "[frame 8]", "[frame 9]", "A:OnLeaveScene",
                     "B:OnEnterScene(from the driver)", "[frame 10]", "[frame 11]", "[frame 12]", "[frame 13]"}));
  EXPECT_EQ(Scene::CurrentScene()->name(), "B");
}

TEST_F(SceneCommandTest, ChangeSceneToAPopupNameOpensThatPopupWithTheParam) {
  Scene::ShowPopup("P1");
  SettlePopups();
  journal.clear();
  // The fixture's popups are named without the suffix; one that has it stands in.
  engine::GameObject* popups = engine::GameObject::FindWithTag(Scene::kPopupRootTag);
  // The new popup has to be registered before the command can find it by name. The journal is
  // cleared again afterwards, so that only the command's own effects are compared.
  AddMember<scene_testing::PopupRecorder>(popups, "ShopPopup", 0);
  ASSERT_TRUE(Scene::RegistPopup(popups->FindChild("ShopPopup")));
  journal.clear();
  EXPECT_EQ(Answer("ChangeScene", R"({"scene": "ShopPopup", "param": 7})"), "0: ");
  StepLogged(5);
  // OnEnterScene is asked for but not expected, which proves that no screen is entered when the
  // name belongs to a popup.
  EXPECT_EQ(Only(Members(), {"OnLeavePopup", "OnEnterPopup", "OnEnterScene"}),
            (Journal{"P1:OnLeavePopup", "ShopPopup:OnEnterPopup(7)"}));
  EXPECT_EQ(Scene::CurrentPopup()->name(), "ShopPopup");
  EXPECT_EQ(Scene::CurrentScene()->name(), "A");
}

TEST_F(SceneCommandTest, NamesTheGameDoesNotHaveFailWithTheScreenManagersWordsAndChangeNothing) {
  Scene::ShowPopup("P1");
  SettlePopups();
  journal.clear();
  struct Case {
    std::string command, params, answer;
  };
  // Each answer is the status, a colon and the value. A missing scene or index reads as an empty
  // name, hence the '' in the messages. NoSuchPopup gets the popup wording and Nowhere the scene
  // wording, as the name's ending decides. In the engineScene case "B" does exist, yet the unknown
  // engine scene fails the command.
  const std::vector<Case> cases = {
      {"ChangeScene", R"({"scene": "Nowhere"})", "13: 'Nowhere' scene not found."},
      {"ChangeScene", R"({})", "13: '' scene not found."},
      {"ChangeScene", R"({"scene": "NoSuchPopup"})", "13: 'NoSuchPopup' popup not found."},
      {"ChangeScene", R"({"scene": "B", "engineScene": "Elsewhere"})",
       "13: Scene.ChangeEngineScene : 'Elsewhere' is no engine scene."},
      {"OpenPopup", R"({"popup": "Nowhere"})", "13: Popup Open failed"},
      {"OpenPopup", R"({"popup": "P1"})", "13: Popup Open failed"},  // open already
      {"LoadLevel", R"({"name": "Elsewhere"})", "13: Scene 'Elsewhere' couldn't be loaded because it is not registered"},
      {"LoadLevel", R"({"index": "9"})", "13: Scene index '9' names no engine scene of the scene graph"},
      {"LoadLevel", R"({"index": "one"})", "13: Scene index 'one' names no engine scene of the scene graph"},
      {"LoadLevel", R"({})", "13: Scene index '' names no engine scene of the scene graph"},
  };
  for (const Case& c : cases) EXPECT_EQ(Answer(c.command, c.params), c.answer) << c.command << " " << c.params;
  // ChangeScene does its work over several frames, so the test lets twelve pass before it claims
  // that nothing happened.
  StepLogged(12);
  EXPECT_EQ(Only(Members(), {"OnLeave", "OnEnter", "activated"}), Journal{});
  EXPECT_EQ(Scene::CurrentScene()->name(), "A");
  EXPECT_EQ(Scene::CurrentPopup()->name(), "P1");
  // Only the two OpenPopup cases leave an assert. Their answers are the same, so the journal is
  // what tells an unknown name from a popup that is already open.
  EXPECT_EQ(Only(journal, {"assert:"}), (Journal{"assert:'Nowhere'_popup_not_found.", "assert:'P1'_popup_aleady_shown."}));
}

TEST_F(SceneCommandTest, ClosePopupAndOpenPopupAnswerThePopupOnTopAfterwards) {
  EXPECT_EQ(Answer("ClosePopup"), "0: ");  // none open
  EXPECT_EQ(Answer("OpenPopup", R"({"popup": "P1"})"), "0: P1");
  EXPECT_EQ(Answer("OpenPopup", R"({"popup": "P2"})"), "0: P2");
  SettlePopups();
  // Closing P2 uncovers P1, which is the name answered; closing P1 leaves none, so the next answer
  // is empty.
  EXPECT_EQ(Answer("ClosePopup"), "0: P1");
  EXPECT_FALSE(Scene::IsPopupOpen("P2"));
  EXPECT_EQ(Answer("ClosePopup"), "0: ");
  EXPECT_FALSE(Scene::IsPopupOpen());
}

// The scene graph lists "Loading" and then "Play"; small stand-ins take their names here.
void RegisterStandInScenes() {
  // The lambda copies only the pointer, which stays valid because it points to a string literal.
  // The object each scene builds, such as "Play built", lets the tests see which scene was loaded.
  for (const char* name : {"Loading", "Play"})
    engine::SceneManager::Register(name, [name] { engine::GameObject::Create(std::string(name) + " built"); });
}

TEST_F(SceneCommandTest, LoadLevelReplacesTheEngineSceneByNameOrByItsPlaceInTheSceneGraph) {
  RegisterStandInScenes();
  // Without this the first LoadLevel would take the bridge away with the old scene, and the second
  // command would find no server.
  bridge->DontDestroyOnLoad();  // as the game keeps it
  Scene::ShowPopup("P1");
  SettlePopups();
  journal.clear();
  // The index counts from zero, so 1 is "Play", the second scene of the graph.
  EXPECT_EQ(Answer("LoadLevel", R"({"index": 1})"), "0: ");
  EXPECT_NE(engine::GameObject::Find("Play built"), nullptr);
  EXPECT_EQ(engine::GameObject::FindWithTag(Scene::kSceneRootTag), nullptr);  // the old scene is gone
  EXPECT_FALSE(Scene::IsPopupOpen());
  EXPECT_EQ(Only(Members(), {"OnLeave"}), (Journal{"A:OnLeaveScene"}));  // the screen ended what it started
  EXPECT_EQ(server->state(), EServerState::STARTED);                     // the bridge stays
  // The name wins over the index: index 1 would load Play again, but Loading is built.
  EXPECT_EQ(Answer("LoadLevel", R"({"name": "Loading", "index": "1"})"), "0: ");
  EXPECT_NE(engine::GameObject::Find("Loading built"), nullptr);
  EXPECT_EQ(engine::GameObject::Find("Play built"), nullptr);
}

TEST_F(SceneCommandTest, ABridgeInTheSceneLoadLevelReplacesAnswersAndGoesWithIt) {
  RegisterStandInScenes();
  // The request waits on another thread, because this one has to run the frame that answers it.
  // The port is read here, before the bridge can go. The loop below waits until the job is queued,
  // so that the single Step is sure to run it.
  auto reply = std::async(std::launch::async, [port = server->listenerPort()] {
    return Exchange(port, Request("POST", "/action/", Action("LoadLevel", R"({"name": "Play"})")));
  });
  while (server->pendingJobCount() == 0) std::this_thread::yield();
  Step();  // the command runs, and at the frame's end the scene goes, the bridge with it
  // The full reply must arrive even though the bridge went in the same frame.
  EXPECT_EQ(reply.get().body, "{ \n  \"status\": \"0\", \n  \"value\": \"\"\n  }");
  // The search covers inactive objects too, so a bridge that was merely switched off would fail
  // the test.
  EXPECT_EQ(engine::GameObject::FindIncludingInactive(std::string(Server::kObjectName)), nullptr);
  EXPECT_NE(engine::GameObject::Find("Play built"), nullptr);
}

// std::any_cast demands the exact stored type, so these casts fix which type FromJson picks, not
// just the value. Reading 0.5 as a double, for example, would throw.
TEST(SceneParam, JsonBecomesTheParameterTypesTheScreensTake) {
  using JsonKit::Json::JsonReader;
  using JsonKit::Json::JsonValue;
  const JsonValue play = JsonReader::Deserialize<JsonValue>(R"({"isEdit": false, "addMoveCount": 10, "ratio": 0.5})");
  const auto dictionary = std::any_cast<ParamDictionary>(SceneParam::FromJson(&play));
  EXPECT_FALSE(std::any_cast<bool>(dictionary.at("isEdit")));
  EXPECT_EQ(std::any_cast<int>(dictionary.at("addMoveCount")), 10);
  EXPECT_EQ(std::any_cast<float>(dictionary.at("ratio")), 0.5f);

  const JsonValue flags = JsonReader::Deserialize<JsonValue>("[false, true]");
  EXPECT_EQ(std::any_cast<LevelSceneParam>(SceneParam::FromJson(&flags)), (LevelSceneParam{false, true}));
  // Only an array of exactly two flags becomes a LevelSceneParam; this one also has two items, but
  // stays a list.
  const JsonValue list = JsonReader::Deserialize<JsonValue>(R"([1, "two"])");
  const auto items = std::any_cast<std::vector<std::any>>(SceneParam::FromJson(&list));
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(std::any_cast<int>(items[0]), 1);
  EXPECT_EQ(std::any_cast<std::string>(items[1]), "two");

  // A default JsonValue is JSON null. It and a null pointer both give an empty std::any.
  const JsonValue text("LevelScene"), null;
  EXPECT_EQ(std::any_cast<std::string>(SceneParam::FromJson(&text)), "LevelScene");
  EXPECT_FALSE(SceneParam::FromJson(&null).has_value());
  EXPECT_FALSE(SceneParam::FromJson(nullptr).has_value());
}

}  // namespace
}  // namespace Tapwire::testing
