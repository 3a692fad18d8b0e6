/*
 * Keeps one overlay object behind a static reference and drives it through static calls. Show and
 * Hide both go through Initialize, which makes the object only when the reference is empty. Awake
 * supplies the panel and the text element, which SetText then writes to, so the component has to
 * be awake before a message can appear.
 */
#include "scene/indicator_with_message.h"

#include <limits>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "platform/debugger.h"

namespace {
// The comma expression registers the hook while statics are initialised. The hook clears the
// static reference on an engine reset, so the next Show builds a new object instead of using one
// from before.
const bool resetHooked = (engine::Engine::AddResetHook([] { IndicatorWithMessage::ResetForTests(); }), true);
}  // namespace

void IndicatorWithMessage::Awake() {
  (void)resetHooked;
  if (message) return;  // an authored indicator keeps its own text
  engine::GameObject* panel = engine::GameObject::Create("Panel", gameObject());
  auto* panelRect = panel->AddComponent<engine::RectTransform>();
  // Anchors on opposite corners with zero offsets stretch the panel over its whole parent,
  // whatever the screen size.
  panelRect->SetAnchorMin({0, 0});
  panelRect->SetAnchorMax({1, 1});
  panelRect->SetPivot({0.5f, 0.5f});
  panelRect->SetOffsetMin({0, 0});
  panelRect->SetOffsetMax({0, 0});
  // Black at 80 percent opacity: the scene behind stays faintly visible.
  panel->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.8f});

  engine::GameObject* textGo = engine::GameObject::Create("Text", panel);
  auto* textRect = textGo->AddComponent<engine::RectTransform>();
  // Both anchors sit at half height, so the text spans the full width around the middle line.
  textRect->SetAnchorMin({0, 0.5f});
  textRect->SetAnchorMax({1, 0.5f});
  textRect->SetPivot({0.5f, 0.5f});
  auto* text = textGo->AddComponent<engine::Text>();
  text->SetFont("SystemFont");
  text->SetAlignment(engine::TextAnchor::MiddleCenter);
  // Best fit lets a long message shrink to its box, while 30 caps the size of a short one.
  text->SetResizeTextForBestFit(true);
  text->SetResizeTextMaxSize(30);
  text->SetColor(engine::Color::white());
  message = text;
}

void IndicatorWithMessage::Initialize() {
  if (instance_) return;
  engine::GameObject* go = engine::GameObject::Create(std::string(kObjectName));
  go->AddComponent<engine::RectTransform>();
  auto* canvas = go->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
  canvas->SetSortingOrder(std::numeric_limits<short>::max());  // over every other canvas
  instance_ = go->AddComponent<IndicatorWithMessage>();
}

void IndicatorWithMessage::Show(const std::string& text) {
  Initialize();
  IndicatorWithMessage* self = instance_.get();
  if (!self) return;
  self->gameObject()->SetActive(true);
  self->SetText(text);
}

// With no indicator yet, this still makes one and leaves it inactive for the next Show.
void IndicatorWithMessage::Hide() {
  Initialize();
  if (IndicatorWithMessage* self = instance_.get()) self->gameObject()->SetActive(false);
}

std::string IndicatorWithMessage::Text() const { return message ? message->text() : std::string(); }

void IndicatorWithMessage::SetText(const std::string& text) {
  // Without a text element the message is reported and dropped; Text() then reads as an empty
  // string.
  if (!Hollyfen::Debugger::Assert(message.get() != nullptr, "IndicatorWithMessage.Text : Message is null.")) return;
  message->SetText(text);
}
