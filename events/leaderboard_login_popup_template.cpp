// "LeaderboardLoginPopup": a panel of 560 x 660 in the middle of the screen: the title, the close
// button, the name field, the chosen country (a tap opens the list of countries over the lower half),
// the warning line, OK with its cover and the connecting line, and the line about the service.

#include "engine/game_object.h"
#include "engine/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "events/leaderboard_controller.h"
#include "events/leaderboard_country_item.h"
#include "events/leaderboard_layout.h"
#include "events/leaderboard_login_popup.h"
#include "events/leaderboard_templates.h"
#include "scene/locale.h"

namespace L = LeaderboardLayout;
using engine::GameObject;
using engine::TextAnchor;

namespace {

constexpr engine::Vector2 kPanel{560, 660};
constexpr float kFieldWidth = 460, kFieldHeight = 64;
constexpr float kCountryY = 28;          // the chosen country's row
// The row is centred at 28 and is 64 high, so its lower edge is at -4. The list is centred at 28 -
// 32 - 150 = -154 and reaches from -4 down to -304, still inside the panel, whose lower edge is at
// -330. A greater height has only 26 units left.
constexpr float kListHeight = 300;       // the list opens below it
// The button and its cover share this place and size; if they differed, a strip of OK could still
// be tapped during a request.
constexpr engine::Vector2 kOk{0, -140};  // OK and its cover
constexpr engine::Vector2 kOkSize{240, 80};

}  // namespace

// Stores a builder that turns an empty root into the finished popup. Positions are offsets from
// the centre of the parent with y pointing up, so the title at 280 is near the panel's top edge at
// 330. The builder must set content and countryItemTemplate, because
// LeaderboardLoginPopup::AfterInstantiate uses both to fill the list.
void RegisterLeaderboardLoginPopupTemplate() {
  engine::Resources::RegisterTemplate(std::string(kLeaderboardLoginPopupTemplate), [](GameObject& root) {
    root.AddComponent<engine::RectTransform>()->StretchToParent();
    root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::CanvasGroup>();
    auto* popup = root.AddComponent<LeaderboardLoginPopup>();
    // Made before the buttons, since their handlers capture it and test it before they call the
    // popup.
    engine::Ref<LeaderboardLoginPopup> self(popup);

    GameObject* box = L::Rect("container", &root, {0, 0}, kPanel);
    popup->container = box;
    L::AddImage(L::Fill("bg", box), "lb_panel");
    L::Label("title", box, {0, 280}, {440, 60}, Locale::GetString("lb_join_title"), 36, L::kTitle);
    L::OnClick(L::MakeButton("btnClose", box, {240, 290}, {64, 64}, "lb_close", "", 0, L::kTextLight), [self] {
      if (self) self->Close();
    });

    L::Label("nameLabel", box, {0, 200}, {kFieldWidth, 36}, Locale::GetString("lb_your_name"), 24, L::kTextDim,
             TextAnchor::MiddleLeft);
    GameObject* field = L::Rect("inputName", box, {0, 150}, {kFieldWidth, kFieldHeight});
    L::AddImage(field, "lb_field");
    auto* input = field->AddComponent<engine::InputField>();
    // The limit is the controller's own constant, so the field and the code that handles the name
    // cannot drift apart.
    input->SetCharacterLimit(LeaderboardController::kMaxNameLength);
    // The separator between name and country code cannot be typed.
    input->SetCharacterValidator([](std::string_view c) { return c != "|"; });
    // The text is 32 narrower than the field, which leaves 16 free on each side. The placeholder
    // below uses the same rectangle, so typed text starts exactly where the hint did.
    input->SetTextComponent(L::Label("Text", field, {0, 0}, {kFieldWidth - 32, kFieldHeight}, "", 28, L::kTextDark,
                                     TextAnchor::MiddleLeft));
    engine::Text* hint = L::Label("Placeholder", field, {0, 0}, {kFieldWidth - 32, kFieldHeight},
                                  Locale::GetString("lb_name_hint"), 28, {0.55f, 0.58f, 0.66f, 1}, TextAnchor::MiddleLeft);
    input->SetPlaceholder(hint);
    popup->inputName = input;

    L::Label("countryLabel", box, {0, 80}, {kFieldWidth, 36}, Locale::GetString("lb_your_country"), 24, L::kTextDim,
             TextAnchor::MiddleLeft);
    GameObject* current = L::Rect("countryItemCurrent", box, {0, kCountryY}, {kFieldWidth, kFieldHeight});
    L::AddImage(current, "lb_field");
    auto* currentItem = current->AddComponent<LeaderboardCountryItem>();
    // The flag and the name start blank and are filled by Init when a country is chosen. Inside
    // the 460 wide row the flag covers -217 to -163, the name -150 to 170 and the arrow 180 to
    // 220, so none of them overlap.
    currentItem->flag = L::AddImage(L::Rect("flag", current, {-190, 0}, {54, 36}), "");
    // Lets a tap on the flag go through to the row's button, which opens and closes the list.
    currentItem->flag->SetRaycastTarget(false);
    currentItem->countryName =
        L::Label("name", current, {10, 0}, {320, 44}, "", 28, L::kTextDark, TextAnchor::MiddleLeft);
    L::Label("open", current, {200, 0}, {40, 44}, "v", 28, L::kTextDark);
    L::OnClick(current->AddComponent<engine::Button>(), [self] {
      if (self) self->ToggleCountryBox();
    });
    popup->countryItemCurrent = currentItem;

    engine::Text* warning = L::Label("textWarning", box, {0, -50}, {500, 44}, "", 24, L::kWarning);
    // Hidden until ShowWarning gives it a text and turns it on.
    warning->gameObject()->SetActive(false);
    popup->textWarning = warning;

    L::OnClick(L::MakeButton("btnOK", box, kOk, kOkSize, "lb_button", Locale::GetString("lb_ok"), 34, L::kTextLight),
               [self] {
                 if (self) self->OnClickOKButton();
               });
    GameObject* cover = L::Rect("btnDisable", box, kOk, kOkSize);
    L::AddImage(cover, "", {0.2f, 0.2f, 0.25f, 0.7f});  // takes the taps OK would get
    cover->SetActive(false);
    popup->btnDisable = cover;
    // The popup keeps the label's game object and not its text, because it only switches the line
    // on and off.
    GameObject* connecting = L::Label("connecting", box, {0, -215}, {440, 40}, Locale::GetString("lb_connecting"), 26,
                                      L::kTextDim)->gameObject();
    connecting->SetActive(false);
    popup->connecting = connecting;
    popup->serviceNote = L::Label("serviceNote", box, {0, -295}, {500, 30}, "", 18, L::kTextDim);

    // The list of countries, over the lower half while open.
    GameObject* list = L::Rect("countryBox", box, {0, kCountryY - kFieldHeight / 2 - kListHeight / 2},
                               {kFieldWidth, kListHeight});
    L::AddImage(list, "lb_list");
    // Clips the entries that are scrolled beyond the list's edges; without it they would be drawn
    // over the rest of the panel.
    list->AddComponent<engine::RectMask2D>();
    auto* scroll = list->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    GameObject* content = GameObject::Create("content", list);
    auto* contentRect = content->AddComponent<engine::RectTransform>();
    // Both anchors and the pivot sit at the top centre, so the content hangs from the list's upper
    // edge and grows downwards as entries are added.
    contentRect->SetAnchorMin({0.5f, 1});
    contentRect->SetAnchorMax({0.5f, 1});
    contentRect->SetPivot({0.5f, 1});
    // The width of 440 leaves 10 free on each side of the list. The height is only a starting
    // value, since fitHeight below adapts it to the entries.
    contentRect->SetSizeDelta({kFieldWidth - 20, kListHeight});
    auto* stack = content->AddComponent<engine::VerticalLayoutGroup>();
    stack->spacing = 4;
    stack->paddingTop = stack->paddingBottom = 8;
    // The scroll range follows from the content's height, so without this the entries beyond the
    // first 300 units could not be reached.
    stack->fitHeight = true;
    scroll->SetContent(contentRect);
    list->SetActive(false);
    popup->countryBox = list;
    popup->content = content;
    popup->countryItemTemplate = std::string(kLeaderboardCountryItemTemplate);
  });
}
