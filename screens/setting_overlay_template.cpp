// The template "SettingOverlay": what lies over the level map. Its own camera sees it at a place of
// its own, so the map is not drawn twice. At the top left the coins with the store's "+" and the
// stars; below them the column of event and offer buttons; at the top right the settings, and below
// them the leaderboard, the lucky spin and the weekend sale; the level button on a bar at the bottom,
// above the banner. The edge items hang from the view's upper corners, so they keep to the edges in
// either orientation.
#include <string>

#include "engine/render/camera_anchor.h"
#include "engine/render/sprite_catalogue.h"
#include "engine/render/sprite_drawing.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources.h"
#include "scene/locale.h"
#include "puzzle/quest_helper.h"
#include "scene/layout_design.h"
#include "scene/screen_layout.h"
#include "screens/map_sprites.h"
#include "screens/popup_layout.h"
#include "screens/screens_templates.h"
#include "screens/setting_overlay_handler.h"
#include "screens/sprite_marks.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using Handler = SettingOverlayHandler;
using SpriteMarks::Figure;

namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kGold{1.0f, 0.85f, 0.35f, 1};
constexpr Color kInk{0.10f, 0.09f, 0.14f, 1};
// In front of the map's camera, behind every popup's.
constexpr float kCameraDepth = 1;
// The left items hang this far right of the view's left edge (a column button's centre then stands
// 1.48 units in from the edge) and this far above its top (the column starts 4.8 units below the top,
// leaving a row free under the counters).
constexpr Vector3 kLeftHolder{5.6f, 1.2f, 0};
// The right column's buttons, as far down as the left column's.
constexpr float kRightColumnTop = -4.8f;
constexpr float kRightColumnX = -1.45f;
constexpr engine::Vector2 kButtonPixels{104, 104};
constexpr engine::Vector2 kIconPixels{80, 80};
constexpr engine::Vector2 kLabelPlatePixels{124, 34};
constexpr float kLabelBelow = -1.2f;  // a button's countdown or caption, under its picture
constexpr float kLabelHeight = 0.44f;

constexpr const char* kButtonSprite = "overlay_button";
constexpr const char* kBarSprite = "popup_counter";  // the popups' counter plate
constexpr const char* kBottomSprite = "overlay_bottom";
constexpr const char* kSettingIcon = "icon_setting";
constexpr const char* kLeaderboardIcon = "icon_leaderboard";
constexpr const char* kSpinIcon = "icon_luckyspin";
constexpr const char* kSpecialOfferIcon = "icon_specialoffer";
constexpr const char* kChallengeIcon = "icon_challenge";
constexpr const char* kWeekendSaleIcon = "icon_weekendsale";
constexpr const char* kXmasPackIcon = "btn_xmaspack";
constexpr const char* kValentinePackIcon = "btn_valentinepack";

// A gift box in the window's colours with a ribbon and a sign on it.
engine::SpriteDrawing Gift(const char* name, Color box, Color ribbon, const char* glyph) {
  engine::SpriteDrawing d = ShapeDrawing(name, engine::SpriteShape::RoundedRect, box, kWhite, kIconPixels, glyph);
  d.cornerRadius = 10;
  d.outline = 3;
  d.marks.push_back(Figure(engine::SpriteShape::Rect, ribbon, {0, 0}, {0.14f, 1}));
  d.marks.push_back(Figure(engine::SpriteShape::Rect, ribbon, {0, 0.45f}, {1, 0.12f}));
  return d;
}

void RegisterSprites() {
  using engine::SpriteShape;
  auto add = [](engine::SpriteDrawing d) { engine::SpriteCatalogue::Register(std::move(d)); };
  engine::SpriteDrawing button =
      ShapeDrawing(kButtonSprite, SpriteShape::RoundedRect, {0.18f, 0.30f, 0.52f, 0.95f}, {0.80f, 0.88f, 1, 1},
          kButtonPixels);
  button.cornerRadius = 24;
  button.outline = 4;
  button.borderLeft = button.borderRight = button.borderBottom = button.borderTop = 28;
  add(button);
  engine::SpriteDrawing bar =
      ShapeDrawing(kBottomSprite, SpriteShape::RoundedRect, {0.07f, 0.10f, 0.20f, 0.85f}, {0.55f, 0.65f, 0.9f, 1},
          {96, 96});
  bar.cornerRadius = 22;
  bar.outline = 3;
  bar.borderLeft = bar.borderRight = bar.borderBottom = bar.borderTop = 26;
  add(bar);

  add(ShapeDrawing(kSettingIcon, SpriteShape::Circle, {0.45f, 0.50f, 0.62f, 1}, kWhite, {64, 64}, "\u2699"));
  add(ShapeDrawing(kLeaderboardIcon, SpriteShape::Star, kGold, kInk, kIconPixels, "1"));
  // A wheel: a rim, spokes and a hub.
  engine::SpriteDrawing wheel = ShapeDrawing(kSpinIcon, SpriteShape::Circle, {0.95f, 0.45f, 0.55f, 1}, kGold,
      kIconPixels);
  wheel.outline = 5;
  for (float angle : {0.0f, 45.0f, 90.0f, 135.0f})
    wheel.marks.push_back(Figure(SpriteShape::Rect, kWhite, {0, 0}, {0.9f, 0.07f}, angle));
  wheel.marks.push_back(Figure(SpriteShape::Circle, kGold, {0, 0}, {0.22f, 0.22f}));
  add(wheel);
  add(ShapeDrawing(kSpecialOfferIcon, SpriteShape::Circle, {0.95f, 0.60f, 0.15f, 1}, kWhite, kIconPixels, "%"));
  add(Gift(kXmasPackIcon, {0.80f, 0.15f, 0.20f, 1}, kGold, ""));
  add(Gift(kValentinePackIcon, {0.95f, 0.45f, 0.70f, 1}, kWhite, "\u2665"));
  add(ShapeDrawing(kChallengeIcon, SpriteShape::Diamond, {0.60f, 0.35f, 0.90f, 1}, kWhite, kIconPixels, "!"));
  engine::SpriteDrawing sale = ShapeDrawing(kWeekendSaleIcon, SpriteShape::RoundedRect, {0.30f, 0.55f, 0.95f, 1},
                                            kWhite, {92, 56}, "SALE");
  sale.cornerRadius = 12;
  sale.outline = 3;
  sale.accent = kWhite;
  add(sale);
}

GameObject* Child(GameObject& parent, std::string name, Vector3 at) {
  GameObject* go = GameObject::Create(std::move(name), &parent);
  go->transform().SetLocalPosition(at);
  return go;
}

engine::SpriteRenderer* Plate(GameObject& parent, std::string name, Vector3 at, engine::Vector2 pixels) {
  GameObject* go = Child(parent, std::move(name), at);
  auto* sprite = go->AddComponent<engine::SpriteRenderer>(kBarSprite);
  sprite->SetDrawMode(engine::SpriteDrawMode::Sliced);
  sprite->SetDimensions(pixels);
  return sprite;
}

// A small text under a button's picture, on a dark plate.
engine::TextMesh* ButtonLabel(GameObject& button, std::string name, const std::string& text) {
  Plate(button, name + "Plate", {0, kLabelBelow, 0}, kLabelPlatePixels);
  return AddTextLabel(button, std::move(name), text, {0, kLabelBelow, -0.2f}, kLabelHeight, kWhite);
}

struct EdgeButton {
  GameObject* root = nullptr;
  TextButtonHandler* button = nullptr;
  GameObject* icon = nullptr;
};

// A button of the columns: the object `name` at `at` holding a pressable plate ("btn") that sends
// `method` to the overlay and the picture `icon` over it.
EdgeButton AddEdgeButton(GameObject& parent, GameObject& overlay, const char* name, Vector3 at, const char* icon,
                         const char* method) {
  EdgeButton b;
  b.root = Child(parent, name, at);
  b.button = popup_layout::AddButton(*b.root, std::string("btn_") + name, "", Vector3::zero(), kButtonPixels, 0.4f,
                                     &overlay, method);
  if (b.button && b.button->background) b.button->background->SetSprite(kButtonSprite);
  b.icon = popup_layout::AddSprite(*b.root, "icon", icon, {0, 0, -0.1f});
  return b;
}

void Build(GameObject& root) {
  root.SetActive(false);  // wakes when the map first shows it, with its rest positions in place
  root.transform().SetLocalPosition(popup_layout::PlaceOf(root.name()));
  auto* handler = root.AddComponent<Handler>();

  engine::ToolkitCamera* cam = AddScreenCamera(root, {0, 0, 0, 0});
  cam->SetClearFlags(engine::CameraClearFlags::Depth);
  cam->SetDepth(kCameraDepth);
  handler->cam = cam;
  GameObject* curtain = GameObject::Create("curtain", &root);
  curtain->AddComponent<engine::BoxCollider>();
  handler->curtain = curtain;

  // ----- the left edge -----
  GameObject* leftTop = Child(root, "leftTop", Vector3::zero());
  auto* leftAnchor = leftTop->AddComponent<engine::CameraAnchor>(engine::AnchorPoint::UpperLeft);
  leftAnchor->SetAnchorCamera(cam);
  GameObject* left = Child(*leftTop, "left", kLeftHolder);

  GameObject* coin = Child(*left, "coin", {-kLeftHolder.x + 2.45f, -kLeftHolder.y - 0.85f, 0});
  Plate(*coin, "plate", Vector3::zero(), {210, 60});
  popup_layout::AddSprite(*coin, "coinIcon", "img_coin_s", {-1.65f, 0, -0.1f}, 1.1f);
  handler->coincount = AddTextLabel(*coin, "coincount", "0", {0.3f, 0, -0.2f}, 0.62f, kWhite);
  TextButtonHandler* store = popup_layout::AddButton(*left, "btn_store", "+", {-kLeftHolder.x + 5.0f, -kLeftHolder.y - 0.85f, -0.3f},
                                                     {60, 60}, 0.7f, &root, "OnClickStore");
  GameObject* star = Child(*left, "star", {-kLeftHolder.x + 7.55f, -kLeftHolder.y - 0.85f, 0});
  Plate(*star, "plate", Vector3::zero(), {150, 60});
  popup_layout::AddSprite(*star, "starIcon", std::string(map_sprites::kStar), {-0.95f, 0, -0.1f}, 1.1f);
  handler->starcount = AddTextLabel(*star, "starcount", "0", {0.35f, 0, -0.2f}, 0.62f, kGold);

  auto columnSlot = [](int slot) {
    return Vector3{Handler::kColumnX, Handler::kColumnTop - Handler::kColumnStep * static_cast<float>(slot - Handler::kSpecialOfferSlot),
                   Handler::kColumnZ};
  };
  EdgeButton offer = AddEdgeButton(*left, root, "specialOffer", columnSlot(Handler::kSpecialOfferSlot), kSpecialOfferIcon,
                                   "OnClickSpecialOffer");
  handler->specialOffer = offer.root;
  handler->specialOfferText = ButtonLabel(*offer.root, "specialOfferText", "00:00:00");
  EdgeButton pack = AddEdgeButton(*left, root, "holidayPack", columnSlot(Handler::kHolidayPackSlot), kXmasPackIcon,
                                  "OnClickHolidayPack");
  handler->holidayPack = pack.root;
  handler->holidayIcon = pack.icon;
  handler->holidayPackText = ButtonLabel(*pack.root, "holidayPackText", "00:00:00");
  // The picture follows the block the week's quest collects.
  const std::string block = QuestHelper::GetSpriteName(0, 0);
  EdgeButton quest = AddEdgeButton(*left, root, "weekendQuest", columnSlot(Handler::kWeekendQuestSlot), block.c_str(),
                                   "OnClickWeekendQuest");
  handler->weekendQuest = quest.root;
  handler->collectIcon = quest.icon->GetComponent<engine::SpriteRenderer>();
  quest.icon->transform().SetLocalPosition({0, 0.15f, -0.1f});
  handler->weekendCollect = AddTextLabel(*quest.root, "weekendCollect", "0/0", {0, -0.6f, -0.2f}, 0.4f, kGold);
  handler->weekendQuestText = ButtonLabel(*quest.root, "weekendQuestText", "00:00:00");
  EdgeButton challenge = AddEdgeButton(*left, root, "challenge", columnSlot(Handler::kChallengeSlot), kChallengeIcon,
                                       "OnClickChallenge");
  handler->challenge = challenge.root;
  handler->challengeTime = ButtonLabel(*challenge.root, "challengeTime", "00:00:00");
  handler->leftItem = {coin, store ? store->gameObject() : nullptr, star, offer.root, pack.root, quest.root,
                       challenge.root};
  for (GameObject* button : {offer.root, pack.root, quest.root, challenge.root}) button->SetActive(false);

  // ----- the right edge -----
  GameObject* rightTop = Child(root, "rightTop", Vector3::zero());
  auto* rightAnchor = rightTop->AddComponent<engine::CameraAnchor>(engine::AnchorPoint::UpperRight);
  rightAnchor->SetAnchorCamera(cam);
  GameObject* right = Child(*rightTop, "right", Vector3::zero());

  TextButtonHandler* setting = popup_layout::AddButton(*right, "btn_setting", "", {-1.1f, -1.0f, 0}, {64, 64}, 0.4f, &root,
                                                       "OnClickSetting");
  if (setting && setting->background) setting->background->SetSprite(kSettingIcon);
  EdgeButton leaderboard = AddEdgeButton(*right, root, "leaderboard", {kRightColumnX, kRightColumnTop, Handler::kColumnZ}, kLeaderboardIcon,
                                         "OnClickLeaderBoard");
  ButtonLabel(*leaderboard.root, "caption", Locale::GetString("overlay_ranking"));
  EdgeButton spin = AddEdgeButton(*right, root, "luckySpin", {kRightColumnX, kRightColumnTop - Handler::kColumnStep, Handler::kColumnZ}, kSpinIcon, "OnClickLuckySpin");
  handler->luckySpin = spin.button ? spin.button->gameObject()->GetComponent<engine::BoxCollider>() : nullptr;
  handler->luckySpinLockSprite = popup_layout::AddSprite(*spin.root, "lock", std::string(map_sprites::kLock), {0.55f, -0.45f, -0.3f});
  handler->luckySpinText = ButtonLabel(*spin.root, "luckySpinText", Locale::GetString("spin_locked"));
  EdgeButton sale = AddEdgeButton(*right, root, "weekendSale", {kRightColumnX, kRightColumnTop - 2 * Handler::kColumnStep, Handler::kColumnZ}, kWeekendSaleIcon,
                                  "OnClickWeekendSale");
  handler->weekendSale = sale.root;
  handler->weekendSaleTime = ButtonLabel(*sale.root, "weekendSaleTime", "00:00:00");
  sale.root->SetActive(false);
  handler->rightItem = {setting ? setting->gameObject() : nullptr, leaderboard.root, spin.root, sale.root};

  // ----- the bottom bar: its origin on the banner's top edge -----
  GameObject* bottom = Child(root, "bottom", {0, -LayoutDesign::kBandHalfHeight, 0});
  handler->bottom = bottom;
  GameObject* bar = Child(*bottom, "bar", {0, 1.0f, 1});
  auto* barSprite = bar->AddComponent<engine::SpriteRenderer>(kBottomSprite);
  barSprite->SetDrawMode(engine::SpriteDrawMode::Sliced);
  barSprite->SetDimensions({600, 90});
  TextButtonHandler* level = popup_layout::AddButton(*bottom, "btn_level", Locale::GetString("level_prefix") + "1",
                                                     {0, 1.0f, 0}, {280, 72}, 0.62f, &root, "OnClickLevelButton");
  if (level) {
    handler->lvlBtn = level->gameObject();
    handler->lvlBtnTxt = level->label;
  }
}

}  // namespace

void RegisterSettingOverlayTemplate() {
  RegisterSprites();
  engine::Resources::RegisterTemplate(std::string(Handler::kName), [](GameObject& root) { Build(root); });
}
