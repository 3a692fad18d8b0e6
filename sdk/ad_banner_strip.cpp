#include "sdk/ad_banner_strip.h"

#include "engine/game_object.h"
#include "engine/input/ui_item.h"
#include "engine/math/color.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_catalogue.h"
#include "engine/render/text_mesh.h"
#include "sdk/ad_stage.h"
#include "sdk/ads_stand_in.h"
#include "sdk/banner_view.h"

namespace sdk {
namespace {

constexpr engine::Color kStrip{0.10f, 0.10f, 0.14f, 1};
constexpr engine::Color kEdge{1.0f, 0.85f, 0.35f, 1};
constexpr engine::Color kText{0.92f, 0.92f, 0.96f, 1};
constexpr float kEdgeShare = 0.06f;  // the gold line on top, of the strip's height
constexpr float kTextShare = 0.34f;  // line height, of the strip's height
// Behind the full-screen card, which covers the banner as a real one does.
constexpr float kDepth = 5;

}  // namespace

engine::GameObject* AdBannerStrip::Open(const std::shared_ptr<BannerView>& banner) {
  engine::GameObject* strip = AdStage::Add("AdBanner", AdStage::Root());
  auto* self = strip->AddComponent<AdBannerStrip>();
  self->banner_ = banner;
  engine::GameObject* edge = AdStage::AddSprite("edge", strip, "ad_standin_plain", {0, 0, kDepth}, kEdge);
  AdStage::AddSprite("back", edge, "ad_standin_plain", {0, 0, 0}, kStrip);
  self->back_ = edge;
  edge->AddComponent<engine::BoxCollider>(engine::Vector3{}, engine::Vector3{1, 1, 1});
  edge->AddComponent<engine::UIItem>()->OnClick.AddListener([self] {
    if (auto shown = self->banner_.lock()) shown->Click();
  });
  self->label_ = AdStage::AddText("label", strip, AdsStandIn::Text("ad_standin_banner"), {0, 0, kDepth - 0.1f}, 1, kText);
  self->Place();
  return strip;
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
  engine::GameObject* back = back_.get();
  if (!banner || !back) return;
  const engine::Rect screen = AdStage::ScreenExtents();
  const float height = banner->GetHeightInPixels() * AdStage::WorldPerPixel();
  const float unit = engine::SpriteCatalogue::Resolve("ad_standin_plain").worldSize().x;
  if (unit <= 0) return;
  const float centreY = screen.y + height / 2;
  const float x = screen.x + screen.width / 2;
  back->transform().SetLocalPosition({x, centreY, kDepth});
  back->transform().SetLocalScale(engine::Vector3{screen.width / unit, height / unit, 1});
  // The dark body, below the gold edge line, inside the scaled edge.
  if (engine::GameObject* body = back->FindChild("back")) {
    body->transform().SetLocalPosition({0, -kEdgeShare * unit / 2, -0.01f});
    body->transform().SetLocalScale(engine::Vector3{1, 1 - kEdgeShare, 1});
  }
  if (engine::TextMesh* label = label_.get()) {
    label->transform().SetLocalPosition({x, centreY, kDepth - 0.1f});
    label->SetCharacterSize(height * kTextShare / label->fontSize());
  }
}

}  // namespace sdk
