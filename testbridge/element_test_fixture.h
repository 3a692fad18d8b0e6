#pragma once
// A small scene for the element commands on a 640 x 960 screen, and a way to run a command as the
// bridge's main thread does (the reply as the driver receives it).
//
//   Canvas                 overlay canvas over the whole screen
//     Title                text 200.7 x 99.9 at the top centre
//     Group                an empty grouping object
//       OK Button (1)      button 100.9 x 40 at the top left, with an authored Sticky
//     Panel                image over the whole screen
//     Wide                 image one pixel wider than the screen
//     Popup                inactive image with a button "Close"
//     Check                toggle
//     Text                 a text on an object named like its type
//   World                  no canvas UI
//     Sprite               sprite at the world origin, seen by the camera
//     cam                  orthographic camera

#include <gtest/gtest.h>

#include <string>

#include "data/json/json.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/test_support.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "testbridge/command_registry.h"
#include "testbridge/job.h"
#include "testbridge/requests/request_types.h"
#include "testbridge/sticky.h"
#include "testbridge/testbridge_types.h"

namespace Tapwire::testing {

inline constexpr const char* kOkGuid = "0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d";

// A canvas element of that size, anchored at `anchor` with its pivot at `pivot`.
inline engine::GameObject* CanvasElement(const char* name, engine::GameObject* parent, engine::Vector2 anchor,
                                         engine::Vector2 pivot, engine::Vector2 size) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  auto* rect = go->AddComponent<engine::RectTransform>();
  rect->SetAnchorMin(anchor);
  rect->SetAnchorMax(anchor);
  rect->SetPivot(pivot);
  rect->SetSizeDelta(size);
  return go;
}

class ElementTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterTestbridgeTypes();
    canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);

    title = Ui("Title", canvas, {0.5f, 1}, {0.5f, 1}, {200.7f, 99.9f});
    titleText = title->AddComponent<engine::Text>("Gleamwhirl");
    group = engine::GameObject::Create("Group", canvas);
    okButton = Ui("OK Button (1)", group, {0, 1}, {0, 1}, {100.9f, 40});
    okButton->AddComponent<engine::Image>();
    okButton->AddComponent<engine::Button>();
    okButton->AddComponent<Sticky>(kOkGuid);
    panel = Stretched("Panel", {0, 0});
    wide = Stretched("Wide", {1, 0});
    popup = Ui("Popup", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 200});
    popup->AddComponent<engine::Image>();
    Ui("Close", popup, {0.5f, 0.5f}, {0.5f, 0.5f}, {80, 40})->AddComponent<engine::Button>();
    popup->SetActive(false);
    check = Ui("Check", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 40});
    check->AddComponent<engine::Toggle>();
    text = Ui("Text", canvas, {0.5f, 0}, {0.5f, 0}, {100, 20});
    text->AddComponent<engine::Text>("hint");

    world = engine::GameObject::Create("World");
    sprite = engine::GameObject::Create("Sprite", world);
    sprite->AddComponent<engine::SpriteRenderer>();
    cam = engine::GameObject::Create("cam", world);
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>();
    Step();
  }

  static engine::GameObject* Ui(const char* name, engine::GameObject* parent, engine::Vector2 anchor,
                                engine::Vector2 pivot, engine::Vector2 size) {
    return CanvasElement(name, parent, anchor, pivot, size);
  }
  // An image over the whole canvas, its top-right corner moved by overhang.
  engine::GameObject* Stretched(const char* name, engine::Vector2 overhang) {
    engine::GameObject* go = engine::GameObject::Create(name, canvas);
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->StretchToParent();
    rect->SetOffsetMax(overhang);
    go->AddComponent<engine::Image>();
    return go;
  }

  // The command run once on the main thread, as a job: its reply, status included.
  static JobResponse Run(const std::string& action, const std::string& params) {
    CommandRegistry registry;
    for (CommandRegistry::CommandType& type : Requests::GetTypesInNameSpace()) registry.AddActionHandler(std::move(type));
    std::unique_ptr<JobRequest> command =
        registry.Create(action, JsonKit::Json::JsonReader::Deserialize<JsonKit::Json::JsonValue>(params));
    EXPECT_NE(command, nullptr) << action;
    if (!command) return JobResponse("no such command");
    Job job(std::move(command));
    job.Process();
    return *job.Response();
  }
  // The value of a reply that is a text.
  static std::string Text(const JobResponse& reply) {
    return reply.Content().kind() == JsonKit::Json::JsonValue::Kind::String ? reply.Content().AsString() : "<not a text>";
  }

  engine::GameObject *canvas = nullptr, *title = nullptr, *group = nullptr, *okButton = nullptr, *panel = nullptr,
                     *wide = nullptr, *popup = nullptr, *check = nullptr, *text = nullptr, *world = nullptr,
                     *sprite = nullptr, *cam = nullptr;
  engine::Text* titleText = nullptr;
};

}  // namespace Tapwire::testing
