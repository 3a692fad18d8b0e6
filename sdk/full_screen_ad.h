#pragma once
// What an interstitial and a rewarded ad of the stand-in network share: the unit it was loaded for, its
// event handlers, and the one showing of its life. Events are raised on the SDK's callback thread, as a
// real network raises them; the receiver hands them to the main thread. Calls come from the main thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ref.h"
#include "sdk/ad_types.h"

namespace engine {
class GameObject;
}

namespace sdk {

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  FullScreenAd(AdKind kind, std::string adUnitId) : kind_(kind), adUnitId_(std::move(adUnitId)) {}
  virtual ~FullScreenAd();
  FullScreenAd(const FullScreenAd&) = delete;
  FullScreenAd& operator=(const FullScreenAd&) = delete;

  // Set on the main thread before the ad is shown; each is called on the callback thread.
  std::function<void()> onOpened;
  std::function<void()> onClosed;
  std::function<void()> onImpression;
  std::function<void()> onClicked;
  std::function<void(const AdError&)> onFailedToShow;
  std::function<void(const AdValue&)> onPaid;

  AdKind kind() const { return kind_; }
  const std::string& adUnitId() const { return adUnitId_; }
  // Loaded, not destroyed and not shown yet: an ad shows once.
  bool CanShowAd() const { return !destroyed_ && !shown_; }
  bool IsShowing() const { return showing_; }
  // Frees the ad; one on screen closes first.
  void Destroy();

  // What the player does with the ad on screen (the demo card, or a test).
  void Click();
  void Close();

 protected:
  // A load of an ad of type Ad: the next scripted outcome, delivered on the callback thread.
  template <class Ad>
  static void LoadAs(const std::string& adUnitId, const AdRequest& request,
                     const std::function<void(std::shared_ptr<Ad>, std::optional<AdError>)>& callback);
  // Records the request and takes its outcome.
  static LoadOutcome LoadRequested(AdKind kind, const std::string& adUnitId, const AdRequest& request);
  static void Deliver(std::function<void()> delivery);
  // Puts the ad on screen, or reports why it cannot be shown.
  void BeginShow();
  // The rewarded ad's part of a close; nothing for an interstitial.
  virtual void OnClosing() {}

 private:
  AdKind kind_;
  std::string adUnitId_;
  bool destroyed_ = false;
  bool shown_ = false;
  bool showing_ = false;
  engine::Ref<engine::GameObject> card_;
};

template <class Ad>
void FullScreenAd::LoadAs(const std::string& adUnitId, const AdRequest& request,
                          const std::function<void(std::shared_ptr<Ad>, std::optional<AdError>)>& callback) {
  const LoadOutcome outcome = LoadRequested(Ad::kKind, adUnitId, request);
  std::shared_ptr<Ad> ad;
  std::optional<AdError> error;
  if (outcome.kind == LoadOutcome::Kind::Ad) ad = std::make_shared<Ad>(adUnitId);
  if (outcome.kind == LoadOutcome::Kind::Error) error = AdError{outcome.message};
  if (callback) Deliver([callback, ad, error] { callback(ad, error); });
}

}  // namespace sdk

