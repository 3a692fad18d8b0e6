#include "sdk/ad_banner_strip.h"

#include "engine/game_object.h"
#include "engine/math/color.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/ad_stage.h"
#include "sdk/ads_stand_in.h"
#include "sdk/banner_view.h"

namespace sdk {
namespace {

constexpr engine::Color kStrip{0.10f, 0.10f, 0.14f, 1};
constexpr engine::Color kEdge{1.0f, 0.85f, 0.35f, 1};
constexpr engine::Color kText{0.92f, 0.92f, 0.96f, 1};
constexpr float kEdgeShare = 0.06f;  // the gold line on top, of the strip's height
constexpr float kTextShare = 0.34f;  // font size, of the strip's height

void Stretch(engine::RectTransform& rect, engine::Vector2 min, engine::Vector2 max) {
  rect.SetAnchorMin(min);
  rect.SetAnchorMax(max);
  rect.SetOffsetMin({0, 0});
  rect.SetOffsetMax({0, 0});
}

}  // namespace

engine::GameObject* AdBannerStrip::Open(const std::shared_ptr<BannerView>& banner) {
  // The gold strip along the bottom; the dark body fills it up to the edge line.
  engine::GameObject* strip = AdStage::AddImage("AdBanner", AdStage::Canvas(), "", {0, 0}, {0, 0}, kEdge)->gameObject();
  auto* self = strip->AddComponent<AdBannerStrip>();
  self->banner_ = banner;
  engine::Image* body = AdStage::AddImage("body", strip, "", {0, 0}, {0, 0}, kStrip);
  body->SetRaycastTarget(false);
  Stretch(*body->gameObject()->GetComponent<engine::RectTransform>(), {0, 0}, {1, 1 - kEdgeShare});
  self->label_ = AdStage::AddText("label", strip, AdsStandIn::Text("ad_standin_banner"), {0, 0}, {0, 0}, 1, kText);
  Stretch(*self->label_->gameObject()->GetComponent<engine::RectTransform>(), {0, 0}, {1, 1 - kEdgeShare});
  self->label_->SetWrap(false);
  self->label_->SetResizeTextForBestFit(true);
  self->label_->SetResizeTextMinSize(8);
  strip->AddComponent<engine::Button>()->onClick().AddListener([self] {
    if (auto shown = self->banner_.lock()) shown->Click();
  });
  self->Place();
  return strip;
}

void AdBannerStrip::OnEnable() {
  if (!blocker_) blocker_ = AdStage::AddBlocker("AdBannerBlocker");
  if (engine::GameObject* blocker = blocker_.get()) blocker->SetActive(true);
}

void AdBannerStrip::OnDisable() {
  if (engine::GameObject* blocker = blocker_.get()) blocker->SetActive(false);
}

void AdBannerStrip::OnDestroy() {
  if (engine::GameObject* blocker = blocker_.get()) engine::Object::Destroy(blocker);
}

void AdBannerStrip::LateUpdate() {
  if (banner_.expired()) {  // its banner is gone without being destroyed
    engine::Object::Destroy(gameObject());
    return;
  }
  Place();
}

// Full width at the bottom, as tall as the banner measures in screen pixels.
void AdBannerStrip::Place() {
  std::shared_ptr<BannerView> banner = banner_.lock();
  if (!banner) return;
  const float pixels = banner->GetHeightInPixels();
  const float units = pixels / AdStage::CanvasScale();
  auto* rect = gameObject()->GetComponent<engine::RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 0});
  rect->SetPivot({0.5f, 0});
  rect->SetAnchoredPosition({0, 0});
  rect->SetSizeDelta({0, units});
  if (engine::Text* label = label_.get()) {
    // A long text shrinks to one line rather than spill out of the strip.
    label->SetFontSize(static_cast<int>(units * kTextShare));
    label->SetResizeTextMaxSize(label->fontSize());
  }
  AdStage::PlaceBlocker(blocker_.get(), engine::Rect{0, 0, static_cast<float>(engine::Screen::width()), pixels});
}

}  // namespace sdk
