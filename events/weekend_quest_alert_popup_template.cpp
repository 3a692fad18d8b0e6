// The template "WeekendQuestAlertPopup": the event's name, then either the warning (the bubbles at
// stake and what leaving costs) or the completed stage's card with its confetti, its reward box (white,
// plain or gold by stage), the two rewards, the flying pieces and the Get button; the wallet bar at the
// top shows during a claim. Play on and the close button serve both.
#include <string>
#include <utility>

#include "engine/render/sprite_catalogue.h"
#include "engine/render/sprite_drawing.h"
#include "engine/resources.h"
#include "events/live_event_templates.h"
#include "events/weekend_quest_alert_popup.h"
#include "scene/locale.h"
#include "scene/screen_layout.h"
#include "screens/popup_layout.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr engine::Vector2 kPanelPixels{600, 700};
constexpr float kTop = 7.0f;
constexpr float kButtonY = -4.4f;

}  // namespace

void RegisterQuestBoxSprites() {
  const struct {
    const char* kind;
    engine::Color fill;
  } boxes[] = {{"_white", {0.92f, 0.92f, 0.96f, 1}}, {"", {0.75f, 0.35f, 0.85f, 1}}, {"_gold", {1.0f, 0.80f, 0.25f, 1}}};
  for (const auto& box : boxes) {
    for (const auto& [part, size] : {std::pair<const char*, engine::Vector2>{"_top", {200, 56}}, {"_bottom", {180, 110}}}) {
      engine::SpriteDrawing d = ShapeDrawing(std::string("obj_questbox") + box.kind + part,
                                             engine::SpriteShape::RoundedRect, box.fill, {0.3f, 0.2f, 0.1f, 1}, size);
      d.cornerRadius = 10;
      d.outline = 3;
      engine::SpriteCatalogue::Register(d);
    }
  }
}

void RegisterWeekendQuestAlertPopupTemplate() {
  engine::Resources::RegisterTemplate(WeekendQuestAlertPopupHandler::kName, [](GameObject& root) {
    auto* handler = root.AddComponent<WeekendQuestAlertPopupHandler>();
    const PopupParts parts = BuildAlertFrame(root, *handler, "", kPanelPixels, kTop);
    GameObject& content = *parts.content;
    if (GameObject* title = content.FindChild("title")) title->SetActive(false);
    handler->eventName = AddTextLabel(content, "eventName", "", {0, kTop - 1.1f, 0}, 0.85f, popup_layout::kGold);

    GameObject* alert = GameObject::Create("alert", &content);
    handler->collect = AddRewardCell(*alert, "collect", {0, 2.6f, 0});
    handler->description = AddTextLabel(*alert, "description", "", {0, -0.2f, 0}, 0.45f, popup_layout::kSoft);
    handler->alert = alert;

    GameObject* complete = GameObject::Create("questComplete", &content);
    AddTextLabel(*complete, "caption", Locale::GetString("quest_stage_complete"), {0, 4.4f, 0}, 0.65f,
                 popup_layout::kWhite);
    handler->boxBottom = popup_layout::AddSprite(*complete, "obj_questbox_bottom", "obj_questbox_bottom", {0, 1.6f, 0.3f}, 1.2f);
    handler->boxTop = popup_layout::AddSprite(*complete, "obj_questbox_top", "obj_questbox_top", {0, 3.1f, 0.2f}, 1.2f);
    AddRewardPair(*complete, *handler, "reward0", "reward1", -0.9f);
    AddAlertButton(*complete, root, "btn_get", "challenge_get", 2.8f, kButtonY, "OnClickGet");
    handler->questComplete = complete;

    handler->clearConfetti = AddConfetti(content, 5.0f);

    AddAlertButton(content, root, "btn_playon", "quest_play_on", -2.8f, kButtonY, "OnClickPlayOn");
  });
}
