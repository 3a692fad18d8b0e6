// The template "WeekendQuestPopup": the event's name, the time left, what to collect and how many,
// then either the stage in progress (its description and two rewards) or the three stage rows, each
// locked, current (with its progress bar) or cleared.
#include <string>

#include "engine/resources.h"
#include "events/all_quest.h"
#include "events/live_event_templates.h"
#include "events/unit_quest.h"
#include "events/weekend_quest_mold.h"
#include "events/weekend_quest_popup.h"
#include "scene/locale.h"
#include "scene/screen_layout.h"
#include "scene/sprite_progress_bar.h"
#include "screens/popup_layout.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr engine::Vector2 kPanelPixels{600, 760};
constexpr float kTop = 7.6f;
constexpr float kRowGap = 2.1f;
constexpr engine::Vector2 kRowPixels{540, 92};

// Builds one row and stores its parts in the mold's fields, through which WeekendQuestMold later
// updates them. Rows hang downwards from the parent: stages 0, 1 and 2 sit at y 0, -2.1 and -4.2.
WeekendQuestMold* AddRow(GameObject& parent, int stage) {
  GameObject* row = GameObject::Create("quest" + std::to_string(stage), &parent);
  row->transform().SetLocalPosition({0, -kRowGap * static_cast<float>(stage), 0});
  auto* mold = row->AddComponent<WeekendQuestMold>();
  popup_layout::AddSlicedSprite(*row, "plate", "popup_row", kRowPixels, {0, 0, 0.3f});
  std::string title = Locale::GetString("quest_stage");
  // Stages count from 0 in code but from 1 on screen, so stage 0 is titled with a 1.
  if (const size_t at = title.find("{0}"); at != std::string::npos) title.replace(at, 3, std::to_string(stage + 1));
  AddTextLabel(*row, "stage", title, {-4.0f, 0.45f, 0}, 0.4f, popup_layout::kGold);
  // The order matters: ResetRewards gives the first reward to the first cell and the second to the
  // second.
  mold->rewards = {AddRewardCell(*row, "reward0", {2.6f, 0, 0}, 0.38f), AddRewardCell(*row, "reward1", {4.2f, 0, 0}, 0.38f)};

  GameObject* unlock = GameObject::Create("unlock", row);
  // The bar and the collect group are children of unlock, so showing or hiding that one object
  // switches the whole progress display with it.
  GameObject* bar = GameObject::Create("progress", unlock);
  bar->transform().SetLocalPosition({-1.2f, -0.35f, 0.1f});
  mold->progress = bar->AddComponent<SpriteProgressBar>("ui_score_bar_fill");
  GameObject* collectRoot = GameObject::Create("collectRoot", unlock);
  // This x is a starting value. SetProgress recalculates it from the text's length and keeps the y
  // and z set here.
  collectRoot->transform().SetLocalPosition({-1.0f, 0.35f, 0});
  // SetProgress renames this object to the sprite it shows, so later code should reach it through
  // the mold's field and not by the name "collectIcon".
  mold->collectIcon = popup_layout::AddSprite(*collectRoot, "collectIcon", "bbl_red", {-0.6f, 0, 0}, 0.5f);
  mold->collectCount = AddTextLabel(*collectRoot, "collectCount", "0/0", {0.6f, 0, 0}, 0.4f, popup_layout::kWhite);
  mold->collectRoot = collectRoot;
  mold->unlock = unlock;
  GameObject* locked = popup_layout::AddSprite(*row, "locked", "icon_level_lock", {-1.2f, 0, -0.1f}, 0.9f);
  mold->locked = locked;
  GameObject* clear = popup_layout::AddSprite(*row, "clear", "img_level_star", {-1.2f, 0, -0.1f}, 0.9f);
  mold->clear = clear;
  return mold;
}

}  // namespace

// Registers the builder under the name the handler is opened by. The builder adds the handler
// first, because the objects made after it are stored straight into the handler's fields.
void RegisterWeekendQuestPopupTemplate() {
  engine::Resources::RegisterTemplate(WeekendQuestPopupHandler::kName, [](GameObject& root) {
    auto* handler = root.AddComponent<WeekendQuestPopupHandler>();
    const PopupParts parts = popup_layout::BuildFrame(root, "", kPanelPixels, kTop);
    GameObject& content = *parts.content;
    handler->xmasDeco = parts.xmasDeco;
    HideFrameCounter(parts);
    if (GameObject* title = content.FindChild("title")) title->SetActive(false);  // the event's name stands there

    handler->eventName = AddTextLabel(content, "eventName", "", {0, kTop - 1.1f, 0}, 0.85f, popup_layout::kGold);
    AddTextLabel(content, "endsIn", Locale::GetString("challenge_ends"), {-1.3f, kTop - 2.2f, 0}, 0.42f,
                 popup_layout::kSoft);
    handler->timer = AddTextLabel(content, "timer", "00:00:00", {1.3f, kTop - 2.2f, 0}, 0.48f, popup_layout::kWhite);
    handler->collectText = AddTextLabel(content, "collectText", "", {-1.2f, kTop - 3.5f, 0}, 0.6f, popup_layout::kWhite);
    handler->collect = AddRewardCell(content, "collect", {0.6f, kTop - 3.6f, 0}, 0.5f);

    GameObject* unit = GameObject::Create("unitQuest", &content);
    auto* unitQuest = unit->AddComponent<UnitQuest>();
    // The description is a child of the unit view, so it disappears with that view when the three
    // rows are shown. That is why SetUI writes it in the UNIT case alone.
    handler->description = AddTextLabel(*unit, "description", "", {0, -0.2f, 0}, 0.45f, popup_layout::kSoft);
    // The stage rows use the names reward0 and reward1 as well, so a search by name across the
    // popup would be ambiguous; the rewards vector is the reliable way to these cells.
    unitQuest->rewards = {AddRewardCell(*unit, "reward0", {-1.3f, -2.8f, 0}), AddRewardCell(*unit, "reward1", {1.3f, -2.8f, 0})};
    handler->unitQuest = unitQuest;

    GameObject* all = GameObject::Create("allQuest", &content);
    all->transform().SetLocalPosition({0, 1.0f, 0});
    auto* allQuest = all->AddComponent<AllQuest>();
    // Rows are added in stage order, and each row's object name carries its stage number. With the
    // parent raised by 1.0, they stand at y 1.0, -1.1 and -3.2 in the content.
    for (int stage = 0; stage < 3; ++stage) allQuest->quests.emplace_back(AddRow(*all, stage));
    handler->allQuest = allQuest;
  });
}
