// The template "ClearPopup" of the stand-in: the level, the score, three stars, the stand-in note and
// the buttons Next, Replay and Map on the shared popup frame.
#include <string>

#include "engine/render/sprite_catalogue.h"
#include "engine/resources.h"
#include "scene/locale.h"
#include "scene/screen_layout.h"
#include "screens/clear_popup_stand_in.h"
#include "screens/popup_layout.h"
#include "screens/screens_templates.h"

namespace {

// The panel and button sizes are in pixels, while kTop and the spacing are in layout units. The
// rows are placed as offsets down from kTop, so changing it moves them together: the note's offset
// of 10.55 puts it at y -4.05.
constexpr engine::Vector2 kPanelPixels{560, 560};
constexpr float kTop = 6.5f;
constexpr engine::Vector2 kButtonPixels{220, 80};
constexpr float kStarSpacing = 1.9f;

// The lit and unlit stars differ in colours alone; sharing shape and size keeps a star in place
// when OnEnterPopup swaps its sprite.
engine::SpriteDrawing Star(const char* name, engine::Color fill, engine::Color edge) {
  engine::SpriteDrawing d;
  d.name = name;
  d.shape = engine::SpriteShape::Star;
  d.fill = fill;
  d.accent = edge;
  d.outline = 3;
  d.size = {80, 80};
  return d;
}

}  // namespace

void RegisterClearPopupStandInTemplate() {
  engine::SpriteCatalogue::Register(Star(ClearPopupStandIn::kStarOn, popup_layout::kGold, {0.6f, 0.4f, 0.05f, 1}));
  engine::SpriteCatalogue::Register(Star(ClearPopupStandIn::kStarOff, {0.3f, 0.33f, 0.42f, 1}, {0.2f, 0.22f, 0.3f, 1}));
  // The handler is added first so that its references can be filled as the parts are built;
  // OnEnterPopup later writes through them.
  engine::Resources::RegisterTemplate(ClearPopupStandIn::kName, [](engine::GameObject& root) {
    auto* handler = root.AddComponent<ClearPopupStandIn>();
    const PopupParts parts = popup_layout::BuildFrame(root, Locale::GetString("clear_title"), kPanelPixels, kTop);
    engine::GameObject& content = *parts.content;
    // The popup names its level and score; the coins of the real popup come with it.
    for (engine::GameObject* unused : {parts.coinIcon, parts.coinCount ? parts.coinCount->gameObject() : nullptr,
                                       content.FindChild("counter")})
      if (unused) unused->SetActive(false);
    // The frame's close button is hidden because btn_map below already offers that choice.
    if (parts.close) parts.close->gameObject()->SetActive(false);
    if (parts.xmasDeco) parts.xmasDeco->SetActive(false);
    // Stays empty until OnEnterPopup writes the level into it.
    handler->level = AddTextLabel(content, "level", std::string(), {0, kTop - 2.3f, 0}, 0.7f, popup_layout::kWhite);
    for (size_t i = 0; i < handler->stars.size(); ++i) {
      // Index minus 1 centres the row: x is -1.9, 0 and 1.9. The middle star also sits 0.3 higher,
      // at y 2.8 against 2.5.
      const float x = kStarSpacing * (static_cast<float>(i) - 1);
      engine::GameObject* star = popup_layout::AddSprite(content, "star" + std::to_string(i), ClearPopupStandIn::kStarOff,
                                                         {x, kTop - 4.0f + (i == 1 ? 0.3f : 0), 0});
      handler->stars[i] = star->GetComponent<engine::SpriteRenderer>();
    }
    handler->score = AddTextLabel(content, "score", "0", {0, kTop - 5.6f, 0}, 0.8f, popup_layout::kGold);
    // The last two arguments name the receiver and its message; the string has to match one
    // registered in the handler's constructor.
    popup_layout::AddButton(content, "btn_next", Locale::GetString("clear_next"), {0, kTop - 7.3f, 0}, kButtonPixels,
                            0.6f, &root, "OnClickNext");
    popup_layout::AddButton(content, "btn_replay", Locale::GetString("clear_replay"), {-2.6f, kTop - 9.1f, 0},
                            kButtonPixels, 0.55f, &root, "OnClickReplay");
    // The map choice travels as OnClickClose and so ends in ClearType::Close.
    popup_layout::AddButton(content, "btn_map", Locale::GetString("clear_map"), {2.6f, kTop - 9.1f, 0}, kButtonPixels,
                            0.55f, &root, "OnClickClose");
    AddTextLabel(content, "note", Locale::GetString("clear_standin"), {0, kTop - 10.55f, 0}, 0.32f, popup_layout::kSoft);
  });
}
