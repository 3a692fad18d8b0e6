/*
 * Builds the full-screen card in one call, then runs it from a countdown in Update. The card holds
 * its ad weakly, and while the ad lives both the close button and the end of the countdown go
 * through the ad's Close, which takes the card down. A rewarded card counts twice, first to the
 * reward and then through a short linger, and earned_ tells the two apart.
 */
#include "sdk/ad_card.h"

#include <cmath>
#include <string>

#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/ad_stage.h"
#include "sdk/ads_stand_in.h"
#include "sdk/full_screen_ad.h"
#include "sdk/rewarded_ad.h"

namespace sdk {
namespace {

// Layout in canvas units of the 640 x 960 design screen, from the screen's centre.
constexpr engine::Vector2 kPanel{560, 780};
constexpr engine::Vector2 kLine{520, 70};
constexpr engine::Vector2 kButton{260, 96};

constexpr engine::Color kDim{0.02f, 0.02f, 0.06f, 0.92f};
constexpr engine::Color kGold{1.0f, 0.85f, 0.35f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kSoft{0.80f, 0.84f, 0.95f, 1};
constexpr engine::Color kInk{0.12f, 0.12f, 0.20f, 1};

// Fills the first {0} only; a text without the mark comes back unchanged.
std::string Filled(std::string text, int seconds) {
  const size_t at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, std::to_string(seconds));
  return text;
}

}  // namespace

engine::GameObject* AdCard::Open(const std::shared_ptr<FullScreenAd>& ad) {
  // The dim cover fills the screen and takes the canvas pointer from the game's canvases.
  engine::Image* cover = AdStage::AddImage("AdCard", AdStage::Canvas(), "", {0, 0}, {0, 0}, kDim);
  engine::GameObject* card = cover->gameObject();
  auto* rect = card->GetComponent<engine::RectTransform>();
  // With a size of zero, anchors at opposite corners make the cover as large as the canvas on any
  // screen shape.
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  auto* self = card->AddComponent<AdCard>();
  self->ad_ = ad;
  self->rewarded_ = ad->kind() == AdKind::Rewarded;
  self->remaining_ = AdsStandIn::kDemoSeconds;
  // Left at its full size, as the card covers the whole screen. It hangs from the stage's root and
  // not from the card, so OnDestroy has to remove it.
  self->blocker_ = AdStage::AddBlocker("AdCardBlocker");

  engine::GameObject* panel = AdStage::AddImage("panel", card, "ad_standin_panel", {0, 0}, kPanel, kWhite, true)->gameObject();
  panel->AddComponent<engine::Button>()->onClick().AddListener([self] {
    if (auto shown = self->ad_.lock()) shown->Click();
  });
  AdStage::AddText("title", panel, AdsStandIn::Text("ad_standin_title"), {0, 307}, kLine, 46, kGold);
  AdStage::AddImage("badge", panel, "ad_standin_badge", {0, 163}, {160, 160}, kWhite)->SetRaycastTarget(false);
  AdStage::AddText("note", panel, AdsStandIn::Text("ad_standin_note"), {0, -10}, {520, 150}, 28, kWhite);
  self->countdown_ = AdStage::AddText("countdown", panel, std::string(), {0, -163}, {520, 90}, 28, kSoft);

  engine::GameObject* button = AdStage::AddImage("close", panel, "ad_standin_button", {0, -302}, kButton, kWhite, true)->gameObject();
  AdStage::AddText("label", button, AdsStandIn::Text("ad_standin_close"), {0, 0}, kButton, 32, kInk);
  button->AddComponent<engine::Button>()->onClick().AddListener([self] {
    if (auto shown = self->ad_.lock()) shown->Close();
  });

  self->ShowCountdown();
  return card;
}

void AdCard::Update() {
  // The local pointer keeps the ad alive through EarnReward and Close, even if its last other
  // owner lets go meanwhile.
  std::shared_ptr<FullScreenAd> ad = ad_.lock();
  if (!ad) {  // its ad is gone without a close
    engine::Object::Destroy(gameObject());
    return;
  }
  // Unscaled time keeps the count going while the game's time scale is 0.
  remaining_ -= engine::Time::unscaledDeltaTime();
  if (remaining_ > 0) {
    ShowCountdown();
    return;
  }
  if (rewarded_ && !earned_) {
    // Set before the reward is given, so the next time the count runs out falls through to Close.
    earned_ = true;
    static_cast<RewardedAd&>(*ad).EarnReward();
    remaining_ = kRewardedLinger;
    if (engine::Text* text = countdown_.get()) text->SetText(AdsStandIn::Text("ad_standin_reward_earned"));
    return;
  }
  ad->Close();  // destroys this card
}

void AdCard::OnDestroy() {
  if (engine::GameObject* blocker = blocker_.get()) engine::Object::Destroy(blocker);
}

void AdCard::ShowCountdown() {
  // Update still calls this during the linger, and a number would overwrite the reward text.
  if (earned_) return;
  // Rounds up, so 2.1 seconds left reads 3 and the last second reads 1.
  const int seconds = static_cast<int>(std::ceil(remaining_));
  if (seconds == shownSeconds_) return;  // the text changes once a second
  shownSeconds_ = seconds;
  if (engine::Text* text = countdown_.get())
    text->SetText(Filled(AdsStandIn::Text(rewarded_ ? "ad_standin_reward_in" : "ad_standin_closes_in"), seconds));
}

}  // namespace sdk
