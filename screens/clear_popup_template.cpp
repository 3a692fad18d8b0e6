// The template "ClearPopup": on the shared popup frame, the coin bar above the panel (shown while
// coins are paid or a video is offered), the level, three stars with their bursts and the best badge,
// the score, the level-clear box (its bar and the chest with its "+N"), the claim and doubling
// buttons, Next or the 25-coin video with a smaller Next, Replay, the weekend-quest note and the five
// flight coins.
#include <string>

#include "engine/render/animator.h"
#include "engine/render/sprite_catalogue.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources.h"
#include "puzzle/effect_parts.h"
#include "scene/locale.h"
#include "scene/screen_layout.h"
#include "scene/sprite_progress_bar.h"
#include "screens/clear_popup.h"
#include "screens/game_popup_layout.h"
#include "screens/popup_layout.h"
#include "screens/reward_video_offer.h"
#include "screens/screens_templates.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// The row heights below are separate y values in the content's space, not offsets from kTop; a
// change to kTop moves the frame and the level label but leaves the stars, box and buttons where
// they are.
constexpr engine::Vector2 kPanelPixels{560, 760};
constexpr float kTop = 8.2f;
constexpr float kStarsY = 4.4f;
constexpr float kScoreY = 2.6f;
constexpr float kBoxY = 1.0f;
constexpr float kClaimY = -0.75f;
constexpr float kNextY = -2.6f;
constexpr float kSmallRowY = -4.35f;
// Built on kBoxY so that the chest stays level with the bar: y is 1.0 + 0.15 = 1.15. The "+N"
// label and the start of the coin flight are derived from this place in turn.
constexpr Vector3 kChest{3.7f, kBoxY + 0.15f, -0.5f};
// Shifted left of centre to leave room for the chest on the right.
constexpr Vector3 kBar{-1.1f, kBoxY, 0};
constexpr engine::Vector2 kBarPixels{330, 40};
constexpr Vector3 kTopBar{0, 9.25f, -1};

constexpr const char* kBarBack = "img_clear_bar_back";
constexpr const char* kBarFill = "img_clear_bar_fill";
constexpr const char* kChestIdle = "img_rewardbox_idle";
constexpr const char* kChestOpen = "img_rewardbox_open";
constexpr const char* kBestBadge = "img_clear_best";
constexpr const char* kQuestNote = "img_clear_questnoti";

void RegisterSprites() {
  using engine::SpriteCatalogue;
  // The back is 340 by 48 and the fill 330 by 40, which leaves a rim of 5 pixels at the sides and
  // 4 above and below when both are centred on kBar.
  SpriteCatalogue::Register(PillDrawing(kBarBack, {0.08f, 0.10f, 0.20f, 1}, {0.55f, 0.65f, 0.9f, 1}, 340, 48, 3));
  SpriteCatalogue::Register(PillDrawing(kBarFill, {0.35f, 0.85f, 0.35f, 1}, {0.2f, 0.55f, 0.2f, 1}, 330, 40, 2));
  // Both chest pictures share size, corners and outline, so switching from idle to open changes
  // the colour and glyph without a jump in size.
  auto chest = [](const char* name, engine::Color fill, const char* glyph) {
    engine::SpriteDrawing d;
    d.name = name;
    d.shape = engine::SpriteShape::RoundedRect;
    d.fill = fill;
    d.accent = {1.0f, 0.85f, 0.35f, 1};
    d.size = {104, 88};
    d.cornerRadius = 14;
    d.outline = 5;
    d.glyph = glyph;
    return d;
  };
  SpriteCatalogue::Register(chest(kChestIdle, {0.55f, 0.32f, 0.15f, 1}, "$"));
  SpriteCatalogue::Register(chest(kChestOpen, {0.85f, 0.55f, 0.15f, 1}, "$$"));
  engine::SpriteDrawing badge;
  badge.name = kBestBadge;
  badge.shape = engine::SpriteShape::RoundedRect;
  badge.fill = {0.85f, 0.2f, 0.25f, 1};
  badge.accent = {1, 1, 1, 1};
  badge.size = {132, 56};
  badge.cornerRadius = 18;
  badge.outline = 3;
  SpriteCatalogue::Register(badge);
  SpriteCatalogue::Register(PillDrawing(kQuestNote, {0.24f, 0.29f, 0.45f, 1}, {0.55f, 0.65f, 0.9f, 1}, 260, 60, 2));
}

// Wraps popup_layout::AddButton for this popup: the click message goes to root, where the handler
// sits. It returns the game object, since that is what the handler's references hold, or null when
// no button was made. A sprite name replaces the default background, and video adds the
// reward-video mark.
GameObject* AddButton(GameObject& parent, GameObject& root, const char* name, const std::string& text, Vector3 at,
                      engine::Vector2 pixels, float lineHeight, const char* method, bool video = false,
                      const char* sprite = nullptr) {
  TextButtonHandler* button = popup_layout::AddButton(parent, name, text, at, pixels, lineHeight, &root, method);
  if (!button) return nullptr;
  if (sprite && button->background) button->background->SetSprite(sprite);
  if (video) RewardVideoOffer::AddMark(button);
  return button->gameObject();
}

}  // namespace

void RegisterClearPopupTemplate() {
  // Registered ahead of the template, whose builder refers to these drawings by name.
  RegisterSprites();
  engine::Resources::RegisterTemplate(ClearPopupHandler::kName, [](GameObject& root) {
    auto* h = root.AddComponent<ClearPopupHandler>();
    const PopupParts parts = popup_layout::BuildFrame(root, Locale::GetString("clear_title"), kPanelPixels, kTop);
    GameObject& content = *parts.content;
    h->xmasDeco = parts.xmasDeco;
    // The coins show in the bar above the panel instead of the frame's counter.
    for (GameObject* unused : {parts.coinIcon, parts.coinCount ? parts.coinCount->gameObject() : nullptr,
                               content.FindChild("counter")})
      if (unused) unused->SetActive(false);

    GameObject* top = GameObject::Create("top", &content);
    // A child of the content, yet at y 9.25 it stands above the frame's kTop of 8.2.
    top->transform().SetLocalPosition(kTopBar);
    popup_layout::AddSlicedSprite(*top, "plate", "popup_counter", {300, 64}, {0, 0, 0.5f});
    h->top = top;
    h->topCoinIcon = popup_layout::AddSprite(*top, "topCoinIcon", "img_coin_s", {-2.2f, 0, 0}, 1.1f);
    h->coinText = AddTextLabel(*top, "coinText", "0", {0.5f, 0, 0}, 0.7f, popup_layout::kWhite);

    h->levelNumber = AddTextLabel(content, "levelNumber", std::string(), {0, kTop - 2.4f, 0}, 0.75f, popup_layout::kWhite);
    // Fills h->stars, which the loop below reads, so it has to run first.
    GamePopupLayout::AddStars(content, {0, kStarsY, 0}, h->stars);
    for (size_t i = 0; i < h->stars.size(); ++i) {
      GameObject* star = h->stars[i].get();
      // A missing star still gets a burst, at the origin, so particle[i] keeps matching stars[i].
      const Vector3 at = star ? star->transform().localPosition() : Vector3{};
      h->particle.emplace_back(EffectParts::Burst(
          content, "particle" + std::to_string(i),
          {.sprite = "fx_star", .color = engine::Color(1, 0.85f, 0.3f, 1), .count = 14, .speed = 3.0f,
           .lifetime = 0.6f, .size = 0.3f, .onShow = false},
          at + Vector3{0, 0, -0.2f}));
    }
    GameObject* best = popup_layout::AddSprite(content, "best", kBestBadge, {4.1f, kStarsY + 1.45f, -0.3f});
    // The text is a child of the badge and therefore tilts with it by the 15 degrees set next.
    AddTextLabel(*best, "text", Locale::GetString("clear_best"), {0, 0, -0.1f}, 0.5f, popup_layout::kWhite);
    best->transform().SetLocalRotation(engine::Quaternion::Euler(0, 0, 15));
    h->best = best;
    h->score = AddTextLabel(content, "score", "0", {0, kScoreY, 0}, 1.0f, popup_layout::kGold);

    // The back lies 0.2 deeper than the bar so that the fill is drawn over it.
    popup_layout::AddSprite(content, "progressBack", kBarBack, kBar + Vector3{0, 0, 0.2f});
    GameObject* bar = GameObject::Create("progress", &content);
    bar->transform().SetLocalPosition(kBar);
    auto* fill = bar->AddComponent<SpriteProgressBar>(kBarFill);
    fill->SetIsLeftDraw(true);
    h->progress = fill;
    GameObject* chest = popup_layout::AddSprite(content, "rewardbox", kChestIdle, kChest);
    auto* animator = chest->AddComponent<engine::Animator>();
    // Each state carries its own sprite, so the chest's look follows the animator's state.
    animator->AddState("idle", 1.0f, true, kChestIdle);
    animator->AddState("open", 0.5f, false, kChestOpen);
    h->rewardbox = chest;
    GameObject* reward = GameObject::Create("rewardCoinRoot", &content);
    // Placed relative to the chest so the two move together: (3.7, 1.15, -0.5) becomes (3.7, 2.6,
    // -1.0).
    reward->transform().SetLocalPosition(kChest + Vector3{0, 1.45f, -0.5f});
    popup_layout::AddSprite(*reward, "coin", "img_coin_s", {-0.75f, 0, 0});
    h->rewardCoinText = AddTextLabel(*reward, "rewardCoinText", "+0", {0.35f, 0, 0}, 0.7f, popup_layout::kGold);
    h->rewardCoinRoot = reward;

    // A reference to the lookup function, not to a string; the labels are fetched in the language
    // current while the builder runs.
    const auto& text = Locale::GetString;
    // Three buttons share this row: a lone centred claim, or doubling on the left with a grey
    // claim on the right. Both claims send OnClickClaim. Nothing here hides either set, so the
    // handler has to choose which one shows.
    h->btnClaim2 = AddButton(content, root, "btnClaim2", text("reward_claim"), {0, kClaimY, 0}, {260, 84}, 0.6f,
                             "OnClickClaim");
    h->btnDoubleReward = AddButton(content, root, "btnDoubleReward", text("clear_double"), {-2.75f, kClaimY, 0},
                                   {260, 84}, 0.55f, "OnClickDoubleReward", true);
    h->btnClaim = AddButton(content, root, "btnClaim", text("reward_claim"), {2.75f, kClaimY, 0}, {220, 84}, 0.6f,
                            "OnClickClaim", false, "popup_button_grey");
    h->btnNext = AddButton(content, root, "btnNext", text("clear_next"), {0, kNextY, 0}, {340, 96}, 0.75f,
                           "OnClickNext");
    // Stands at exactly the same place as btnNext, so the two must not show together. When this
    // one is up, btnNext2 in the small row takes over the way onward and sends the same
    // OnClickNext.
    h->btnReward = AddButton(content, root, "btnReward", text("clear_video"), {0, kNextY, 0}, {400, 96}, 0.65f,
                             "OnClickReward", true);
    // The result is dropped: the handler has no field for Replay, which is not part of the
    // switching between button sets.
    AddButton(content, root, "btnReplay", text("clear_replay"), {-2.6f, kSmallRowY, 0}, {220, 72}, 0.55f,
              "OnClickReplay", false, "popup_button_grey");
    h->btnNext2 = AddButton(content, root, "btnNext2", text("clear_next"), {2.6f, kSmallRowY, 0}, {220, 72}, 0.55f,
                            "OnClickNext");

    GameObject* note = GameObject::Create("questNoti", &content);
    // Starts at the place for the single Next button; the place used with the video offer is 1.1
    // lower, at y -6.9.
    note->transform().SetLocalPosition(ClearPopupHandler::kQuestNotePlace);
    popup_layout::AddSprite(*note, "plate", kQuestNote, {0, 0, 0.1f});
    GameObject* icon = GameObject::Create("collectIcon", note);
    icon->transform().SetLocalPosition({-1.6f, 0, 0});
    auto* iconSprite = icon->AddComponent<engine::SpriteRenderer>("bbl_red");
    // Sliced mode with explicit dimensions draws the icon at 44 by 44 rather than at the sprite's
    // own size.
    iconSprite->SetDrawMode(engine::SpriteDrawMode::Sliced);
    iconSprite->SetDimensions({44, 44});
    h->collectIcon = icon;
    h->collectText = AddTextLabel(*note, "collectText", "0/0", {0.5f, 0, 0}, 0.55f, popup_layout::kWhite);
    // Hidden from the start, so the note appears only if the handler turns it on.
    note->SetActive(false);
    h->questNoti = note;

    // Left without an offset, so places in the content's space can serve directly as coin
    // positions.
    GameObject* coinsRoot = GameObject::Create("coins", &content);
    h->coinsRoot = coinsRoot;
    h->coins = popup_layout::AddFlightCoins(*coinsRoot, {0, 0, 0});
    // The added depth gives z -0.5 - 3.5 = -4, the same as videoCoinsPlace, so coins from either
    // source start in front of the other parts. The video place is the centre of btnReward and
    // shares its kNextY.
    h->chestCoinsPlace = kChest + Vector3{0, 0, -3.5f};
    h->videoCoinsPlace = Vector3{0, kNextY, -4};
  });
}
