#include "sdk/full_screen_ad.h"

#include "engine/game_object.h"
#include "sdk/ad_card.h"
#include "sdk/ads_stand_in.h"

namespace sdk {
namespace {

const char* KindName(AdKind kind) { return kind == AdKind::Rewarded ? "Rewarded" : "Interstitial"; }

}  // namespace

// The last owner may let go on any thread, so nothing of the engine is touched here; a card whose ad is
// gone closes itself.
FullScreenAd::~FullScreenAd() = default;

LoadOutcome FullScreenAd::LoadRequested(AdKind kind, const std::string& adUnitId, const AdRequest& request) {
  AdsStandIn::Record(std::string("Load ") + KindName(kind) + " " + adUnitId + " (" + request.KeywordText() + ")");
  return AdsStandIn::NextOutcome(kind);
}

void FullScreenAd::Deliver(std::function<void()> delivery) { AdsStandIn::Post(std::move(delivery)); }

void FullScreenAd::Destroy() {
  if (destroyed_) return;
  AdsStandIn::Record(std::string("Destroy ") + KindName(kind_));
  if (showing_) Close();
  destroyed_ = true;
}

void FullScreenAd::BeginShow() {
  AdsStandIn::Record(std::string("Show ") + KindName(kind_));
  // A scripted failure is taken first, so it is used up even if the ad could not have been shown
  // anyway. The first reason found is the one reported, and a failed attempt leaves shown_ as it
  // was.
  std::optional<std::string> failure = AdsStandIn::TakeShowFailure(kind_);
  if (!failure && destroyed_) failure = "The ad has been destroyed.";
  if (!failure && shown_) failure = "The ad has already been shown.";
  if (!failure && AdsStandIn::ShownAd()) failure = "Another ad is showing.";
  if (failure) {
    AdsStandIn::Raise(onFailedToShow, AdError{*failure});
    return;
  }
  shown_ = true;
  showing_ = true;
  AdsStandIn::SetShownAd(shared_from_this());
  AdsStandIn::Raise(onOpened);
  AdsStandIn::Raise(onImpression);
  // A stand-in advert earns nothing.
  AdsStandIn::Raise(onPaid, AdValue{0, "USD"});
  if (AdsStandIn::DemoMode()) card_ = AdCard::Open(shared_from_this());
}

void FullScreenAd::Click() {
  if (showing_) AdsStandIn::Raise(onClicked);
}

void FullScreenAd::Close() {
  if (!showing_) return;
  // Cleared before anything else runs, so a second Close during the closing returns at once and
  // onClosed is raised once.
  showing_ = false;
  // The subclass does its part before onClosed is raised.
  OnClosing();
  if (AdsStandIn::ShownAd().get() == this) AdsStandIn::SetShownAd(nullptr);
  if (engine::GameObject* card = card_.get()) engine::Object::Destroy(card);
  card_ = nullptr;
  AdsStandIn::Raise(onClosed);
}

}  // namespace sdk
