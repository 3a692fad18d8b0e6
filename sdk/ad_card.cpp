#include "sdk/ad_card.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/input/ui_item.h"
#include "engine/math/color.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/time.h"
#include "sdk/ad_stage.h"
#include "sdk/ads_stand_in.h"
#include "sdk/full_screen_ad.h"
#include "sdk/rewarded_ad.h"

namespace sdk {
namespace {

// Layout in world units of the 640 x 960 design screen (48 pixels a unit), centred on the stage.
constexpr engine::Vector2 kPanelPixels{560, 780};
constexpr engine::Vector2 kButtonPixels{260, 96};
constexpr float kButtonY = -6.3f;
constexpr float kCover = 200;  // world units: more than any screen shape shows

constexpr engine::Color kDim{0.02f, 0.02f, 0.06f, 0.92f};
constexpr engine::Color kGold{1.0f, 0.85f, 0.35f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kSoft{0.80f, 0.84f, 0.95f, 1};
constexpr engine::Color kInk{0.12f, 0.12f, 0.20f, 1};

std::string Filled(std::string text, int seconds) {
  const size_t at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, std::to_string(seconds));
  return text;
}

engine::UIItem* Touchable(engine::GameObject* go, engine::Vector2 sizeWorld) {
  go->AddComponent<engine::BoxCollider>(engine::Vector3{}, engine::Vector3{sizeWorld.x, sizeWorld.y, 1});
  return go->AddComponent<engine::UIItem>();
}

}  // namespace

engine::GameObject* AdCard::Open(const std::shared_ptr<FullScreenAd>& ad) {
  using engine::Vector3;
  constexpr float ppu = 48;
  engine::GameObject* card = AdStage::Add("AdCard", AdStage::Root());
  auto* self = card->AddComponent<AdCard>();
  self->ad_ = ad;
  self->rewarded_ = ad->kind() == AdKind::Rewarded;
  self->remaining_ = AdsStandIn::kDemoSeconds;

  // The cover swallows every touch meant for the game beneath.
  engine::GameObject* cover = AdStage::AddSprite("cover", card, "ad_standin_plain", {0, 0, 3}, kDim);
  cover->transform().SetLocalScale(Vector3{kCover, kCover, 1});
  cover->AddComponent<engine::BoxCollider>(Vector3{}, Vector3{1, 1, 1});

  engine::GameObject* panel = AdStage::AddSprite("panel", card, "ad_standin_panel", {0, 0, 2}, kWhite);
  auto* panelSprite = panel->GetComponent<engine::SpriteRenderer>();
  panelSprite->SetDrawMode(engine::SpriteDrawMode::Sliced);
  panelSprite->SetDimensions(kPanelPixels);
  Touchable(panel, {kPanelPixels.x / ppu, kPanelPixels.y / ppu})->OnClick.AddListener([self] {
    if (auto shown = self->ad_.lock()) shown->Click();
  });

  AdStage::AddText("title", card, AdsStandIn::Text("ad_standin_title"), {0, 6.4f, 1}, 1.0f, kGold);
  AdStage::AddSprite("badge", card, "ad_standin_badge", {0, 3.4f, 1}, kWhite);
  AdStage::AddText("note", card, AdsStandIn::Text("ad_standin_note"), {0, -0.2f, 1}, 0.58f, kWhite);
  self->countdown_ = AdStage::AddText("countdown", card, std::string(), {0, -3.4f, 1}, 0.6f, kSoft);

  engine::GameObject* button = AdStage::AddSprite("close", card, "ad_standin_button", {0, kButtonY, 1}, kWhite);
  auto* buttonSprite = button->GetComponent<engine::SpriteRenderer>();
  buttonSprite->SetDrawMode(engine::SpriteDrawMode::Sliced);
  buttonSprite->SetDimensions(kButtonPixels);
  AdStage::AddText("label", button, AdsStandIn::Text("ad_standin_close"), {0, 0, -0.1f}, 0.7f, kInk);
  // Nearer than the panel, so the button takes the touch.
  Touchable(button, {kButtonPixels.x / ppu, kButtonPixels.y / ppu})->OnClick.AddListener([self] {
    if (auto shown = self->ad_.lock()) shown->Close();
  });

  self->ShowCountdown();
  return card;
}

void AdCard::Update() {
  std::shared_ptr<FullScreenAd> ad = ad_.lock();
  if (!ad) {  // its ad is gone without a close
    engine::Object::Destroy(gameObject());
    return;
  }
  remaining_ -= engine::Time::unscaledDeltaTime();
  if (remaining_ > 0) {
    ShowCountdown();
    return;
  }
  if (rewarded_ && !earned_) {
    earned_ = true;
    static_cast<RewardedAd&>(*ad).EarnReward();
    remaining_ = kRewardedLinger;
    if (engine::TextMesh* text = countdown_.get()) text->SetText(AdsStandIn::Text("ad_standin_reward_earned"));
    return;
  }
  ad->Close();  // destroys this card
}

void AdCard::ShowCountdown() {
  if (earned_) return;
  const int seconds = static_cast<int>(std::ceil(remaining_));
  if (seconds == shownSeconds_) return;  // the text changes once a second
  shownSeconds_ = seconds;
  if (engine::TextMesh* text = countdown_.get())
    text->SetText(Filled(AdsStandIn::Text(rewarded_ ? "ad_standin_reward_in" : "ad_standin_closes_in"), seconds));
}

}  // namespace sdk
