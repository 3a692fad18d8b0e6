#pragma once
// What the builders of the game's popups share, in the 640 x 960 portrait design (48 pixels to the
// world unit): each popup stands at a place of its own in the world, seen by its own camera drawn over
// the screen below it (the screen manager sets its depth), with a dimmed backdrop and a content group
// that slides in and out; panels, lines of text from the string table, buttons, the stars, the coin
// balance and the Christmas decoration are laid out on it.

#include <string>
#include <string_view>
#include <vector>

#include "engine/game_object.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ref.h"
#include "engine/render/text_mesh.h"
#include "scene/popup_animation.h"
#include "scene/text_button_handler.h"
#include "screens/popup_layout.h"

class GamePopupHandler;

namespace GamePopupLayout {

inline constexpr engine::Color kGold = popup_layout::kGold;
inline constexpr engine::Color kWhite = popup_layout::kWhite;
// A shade bluer than the other popups' soft text.
inline constexpr engine::Color kSoft{0.78f, 0.83f, 0.95f, 1};

inline constexpr std::string_view kPanelSprite = popup_layout::kPanelSprite;
// Button drawings besides the toolkit's green "button".
inline constexpr std::string_view kBlueButton = "btn_popup_blue";
inline constexpr std::string_view kGreyButton = "btn_popup_grey";
// A dark box with round ends for counts and goals.
inline constexpr std::string_view kBoxSprite = "img_popup_box";
inline constexpr std::string_view kRibbonSprite = "img_popup_ribbon";
inline constexpr std::string_view kVideoIcon = "img_popup_video";
inline constexpr std::string_view kStarOn = "img_popup_star_on";
inline constexpr std::string_view kStarOff = "img_popup_star_off";

// Registers the drawings the popups use; start-up and test fixtures call it once.
void RegisterSprites();

// Places the root, gives it "cam" (drawing over what lies beneath, clearing only depth), "curtain",
// the dimmed backdrop "bg" and the group "content", which a PopupAnimation slides in from `show` and
// out towards `close`. Returns the content.
engine::GameObject* BuildStage(engine::GameObject& root, engine::Vector3 place, PopupAnimation::DIRECTION show,
                               PopupAnimation::DIRECTION close, float dim);

// The stage and the popup's frame: a panel of that size in pixels centred at `panelY`, with the
// Christmas decoration (given to the handler) at its top-left corner and, when `closeMethod` is given,
// the close button at its top-right. Returns the content.
engine::GameObject* BuildPanelPopup(engine::GameObject& root, GamePopupHandler& handler, engine::Vector3 place,
                                    engine::Vector2 panelPixels, float panelY, const std::string& closeMethod = {});
// A sliced panel of that size in pixels, by default the popups' frame.
engine::GameObject* AddPanel(engine::GameObject& parent, std::string name, engine::Vector2 pixels, engine::Vector3 at,
                             std::string_view sprite = kPanelSprite);
// A plain sprite of that size in pixels.
engine::GameObject* AddImage(engine::GameObject& parent, std::string name, std::string_view sprite,
                             engine::Vector2 pixels, engine::Vector3 at);
// A line (or lines) of text from the string table; an empty key leaves it empty for the handler.
engine::TextMesh* AddText(engine::GameObject& parent, std::string name, std::string_view key, engine::Vector3 at,
                          float lineHeight, engine::Color colour);
// A button labelled from the string table that sends `method` to `target` when tapped.
TextButtonHandler* AddButton(engine::GameObject& parent, std::string name, std::string_view key, engine::Vector3 at,
                             engine::Vector2 pixels, engine::GameObject& target, const std::string& method,
                             std::string_view sprite = "button");
// The round close button of a panel's corner.
engine::GameObject* AddCloseButton(engine::GameObject& parent, engine::Vector3 at, engine::GameObject& target,
                                   const std::string& method);
// A button with an icon before its text (already looked up).
TextButtonHandler* AddIconButton(engine::GameObject& parent, std::string name, const std::string& text,
                                 std::string_view icon, engine::Vector3 at, engine::Vector2 pixels,
                                 engine::GameObject& target, const std::string& method,
                                 std::string_view sprite = "button");
// A button showing a price in coins: the coin before the number.
TextButtonHandler* AddPriceButton(engine::GameObject& parent, std::string name, int price, engine::Vector3 at,
                                  engine::Vector2 pixels, engine::GameObject& target, const std::string& method);
// The player's coins: a bar with the coin, the count label (returned) and a "+" that opens the store.
engine::TextMesh* AddCoinBalance(engine::GameObject& parent, engine::Vector3 at, engine::GameObject& target,
                                 const std::string& storeMethod);
// Three stars in a row, the middle one raised, each a filled star over its empty place; the filled
// ones go to `stars`, left to right.
void AddStars(engine::GameObject& parent, engine::Vector3 at, std::vector<engine::Ref<engine::GameObject>>& stars);
// A bubble showing the moves on offer ("+5"), `pixels` across.
engine::GameObject* AddMovesBall(engine::GameObject& parent, int moves, float pixels, engine::Vector3 at);
// The Christmas decoration at a panel's corner, hidden until its handler wakes in the window.
engine::GameObject* AddXmasDeco(engine::GameObject& parent, engine::Vector3 at);

}  // namespace GamePopupLayout
