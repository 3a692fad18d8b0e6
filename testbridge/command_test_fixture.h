#pragma once
// The bridge's commands over HTTP on a small game: the screen manager's fixture (screens "A" and "B",
// overlay "O", popups "P1".."P4", one journal of what they hear and the log), the bridge object
// "AppiumServer" listening on a free loopback port with every command, and an overlay canvas on a
// 640 x 960 screen:
//
//   Canvas          overlay canvas over the whole screen
//     Title         text label 200.7 x 99.9 at the top left, "Gleamwhirl"
//     Field         input field holding "abc"
//     Both          text label "label" and input field "field" on one object
//     OK            canvas button and 2D-toolkit item, 120 x 60 centred on (320, 480) from the top left
//     Check         toggle

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "data/json/json.h"
#include "engine/input/ui_item.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "scene/scene_test_fixture.h"
#include "testbridge/bridge_test_fixture.h"
#include "testbridge/element_test_fixture.h"
#include "testbridge/json_text.h"
#include "testbridge/server.h"
#include "testbridge/testbridge_types.h"

namespace Tapwire::testing {

// Journals the pointer events its object gets, with their positions (origin bottom left).
class PointerRecorder : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler {
 public:
  explicit PointerRecorder(scene_testing::Journal* journal) : journal_(journal) {}
  void OnPointerDown(engine::PointerEventData& d) override { Add("down", d); }
  void OnPointerUp(engine::PointerEventData& d) override { Add("up", d); }
  void OnPointerClick(engine::PointerEventData& d) override { Add("click", d); }

 private:
  void Add(const char* what, const engine::PointerEventData& d) {
    journal_->push_back(gameObject()->name() + ":" + what + " " + At(d.position) + " pressed " + At(d.pressPosition));
  }
  static std::string At(engine::Vector2 p) {
    return "(" + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)) + ")";
  }
  scene_testing::Journal* journal_;
};

class CommandTest : public scene_testing::SceneTest {
 protected:
  static constexpr int kWidth = 640, kHeight = 960;

  void SetUp() override {
    SceneTest::SetUp();
    engine::Screen::SetResolution(kWidth, kHeight);
    RegisterTestbridgeTypes();
    bridge = engine::GameObject::Create(std::string(Server::kObjectName));
    bridge->SetActive(false);
    server = bridge->AddComponent<Server>();
    server->SetListenerPort(0);
    bridge->SetActive(true);  // wakes with every command and starts listening
    ASSERT_EQ(server->state(), EServerState::STARTED);
    BuildCanvas();
    Step();
    journal.clear();
  }

  void BuildCanvas() {
    canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    engine::GameObject* title = Ui("Title", {0, 1}, {0, 1}, {200.7f, 99.9f});
    title->AddComponent<engine::Text>("Gleamwhirl");
    field = Ui("Field", {0.5f, 0}, {0.5f, 0}, {200, 40});
    field->AddComponent<engine::InputField>()->SetText("abc");
    both = Ui("Both", {0.5f, 0}, {0.5f, 0}, {200, 40});
    both->AddComponent<engine::Text>("label");
    both->AddComponent<engine::InputField>()->SetText("field");
    ok = Ui("OK", {0.5f, 0.5f}, {0.5f, 0.5f}, {120, 60});
    ok->AddComponent<engine::Image>();
    ok->AddComponent<engine::Button>()->onClick().AddListener([this] { journal.push_back("OK:onClick"); });
    ok->AddComponent<PointerRecorder>(&journal);
    ok->AddComponent<engine::UIItem>()->OnClick.AddListener([this] { journal.push_back("OK:item click"); });
    Ui("Check", {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 40})->AddComponent<engine::Toggle>();
  }
  engine::GameObject* Ui(const char* name, engine::Vector2 anchor, engine::Vector2 pivot, engine::Vector2 size) {
    return CanvasElement(name, canvas, anchor, pivot, size);
  }

  // The driver's request, answered while the game runs its frames (1/60 s each while it waits).
  JsonKit::Json::JsonValue Ask(const std::string& action, const std::string& params = "{}") {
    auto reply = std::async(std::launch::async, [port = server->listenerPort(), body = Action(action, params)] {
      return Exchange(port, Request("POST", "/action/", body));
    });
    return JsonKit::Json::JsonReader::Deserialize<JsonKit::Json::JsonValue>(Serve(*server, reply).body);
  }
  // "status: value", the value's text as it stands or, for an object or array, its compact JSON.
  std::string Answer(const std::string& action, const std::string& params = "{}") {
    const JsonKit::Json::JsonValue reply = Ask(action, params);
    const JsonKit::Json::JsonValue* status = reply.Find("status");
    const JsonKit::Json::JsonValue* value = reply.Find("value");
    if (!status || !value) return "<no reply>";
    const std::string text = value->kind() == JsonKit::Json::JsonValue::Kind::String ? value->AsString() : CompactJson(*value);
    return status->AsString() + ": " + text;
  }
  // The id FindElement gives for the selector (by name).
  std::string IdOf(const std::string& selector) {
    const JsonKit::Json::JsonValue reply = Ask("FindElement", R"({"strategy": "name", "selector": ")" + selector + R"("})");
    const JsonKit::Json::JsonValue* id = reply.Find("value") ? reply.Find("value")->Find("ELEMENT") : nullptr;
    EXPECT_NE(id, nullptr) << selector;
    return id ? id->AsString() : std::string();
  }
  static std::string Id(const std::string& id) { return R"("elementId": ")" + id + R"(")"; }

  engine::GameObject* bridge = nullptr;
  Server* server = nullptr;
  engine::GameObject *canvas = nullptr, *field = nullptr, *both = nullptr, *ok = nullptr;
};

}  // namespace Tapwire::testing
