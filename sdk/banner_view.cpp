#include "sdk/banner_view.h"

#include "engine/game_object.h"
#include "sdk/ad_banner_strip.h"
#include "sdk/ads_stand_in.h"

namespace sdk {

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : adUnitId_(std::move(adUnitId)), size_(size), position_(position) {}

// Nothing of the engine here: the last owner may let go on any thread. A strip without its banner goes.
BannerView::~BannerView() = default;

std::shared_ptr<BannerView> BannerView::Create(std::string adUnitId, AdSize size, AdPosition position) {
  auto banner = std::make_shared<BannerView>(std::move(adUnitId), size, position);
  AdsStandIn::SetCurrentBanner(banner);
  return banner;
}

void BannerView::LoadAd(const AdRequest& request) {
  AdsStandIn::Record("Load Banner " + adUnitId_ + " (" + request.KeywordText() + ")");
  // A load after Destroy is still recorded, but takes no outcome and raises no event.
  if (destroyed_) return;
  const LoadOutcome outcome = AdsStandIn::NextOutcome(AdKind::Banner);
  if (outcome.kind != LoadOutcome::Kind::Ad) {
    // A banner has no empty answer: a request it cannot fill fails.
    AdsStandIn::Raise(onLoadFailed, AdError{outcome.kind == LoadOutcome::Kind::Error ? outcome.message : "No fill."});
    return;
  }
  loaded_ = true;
  UpdateStrip();
  AdsStandIn::Raise(onLoaded);
  // Visibility starts out true, so a first load counts an impression at once; after Hide the same
  // load raises only onLoaded.
  if (visible()) AdsStandIn::Raise(onImpression);
}

void BannerView::Show() {
  AdsStandIn::Record("Show Banner");
  visible_ = true;
  UpdateStrip();
}

void BannerView::Hide() {
  AdsStandIn::Record("Hide Banner");
  visible_ = false;
  UpdateStrip();
}

void BannerView::Destroy() {
  if (destroyed_) return;
  AdsStandIn::Record("Destroy Banner");
  destroyed_ = true;
  UpdateStrip();
}

float BannerView::GetHeightInPixels() const { return loaded_ ? AdsStandIn::BannerHeightInPixels() : 0; }

void BannerView::Click() {
  if (visible()) AdsStandIn::Raise(onClicked);
}

// The destroyed case comes before the demo check, so an existing strip goes in either mode. A
// strip is opened the first time the banner is visible and afterwards only switched on and off.
// shared_from_this needs a shared owner, which Create provides.
void BannerView::UpdateStrip() {
  engine::GameObject* strip = strip_.get();
  if (destroyed_) {
    if (strip) engine::Object::Destroy(strip);
    strip_ = nullptr;
    return;
  }
  if (!AdsStandIn::DemoMode()) return;
  if (visible() && !strip) strip_ = strip = AdBannerStrip::Open(shared_from_this());
  if (strip) strip->SetActive(visible());
}

}  // namespace sdk
