#pragma once
// A banner view of the stand-in network: it loads, then shows itself at its position until hidden; its
// height is known once it has loaded. Events are raised on the callback thread.

#include <functional>
#include <memory>
#include <string>

#include "engine/ref.h"
#include "sdk/ad_types.h"

namespace engine {
class GameObject;
}

namespace sdk {

class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  BannerView(std::string adUnitId, AdSize size, AdPosition position);
  ~BannerView();
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  // Made through here so the stand-in knows the banner of the moment.
  static std::shared_ptr<BannerView> Create(std::string adUnitId, AdSize size, AdPosition position);

  std::function<void()> onLoaded;
  std::function<void(const AdError&)> onLoadFailed;
  std::function<void()> onImpression;
  std::function<void()> onClicked;
  std::function<void()> onOpened;
  std::function<void()> onClosed;
  std::function<void(const AdValue&)> onPaid;

  const std::string& adUnitId() const { return adUnitId_; }
  AdPosition position() const { return position_; }
  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  void Destroy();
  bool loaded() const { return loaded_; }
  bool visible() const { return loaded_ && visible_ && !destroyed_; }
  // 0 until loaded.
  float GetHeightInPixels() const;

  // The player taps the banner.
  void Click();

 private:
  void UpdateStrip();

  std::string adUnitId_;
  AdSize size_;
  AdPosition position_;
  bool loaded_ = false;
  bool visible_ = true;
  bool destroyed_ = false;
  engine::Ref<engine::GameObject> strip_;
};

}  // namespace sdk
