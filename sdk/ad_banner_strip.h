#pragma once
// The demo mode's banner: a strip across the whole width of the screen at its bottom, as tall as the
// stand-in banner measures, that says plainly it is a stand-in. It follows the screen's size and
// shape, and the game beneath it gets no touch.

#include <memory>

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace sdk {

class BannerView;

class AdBannerStrip : public engine::Component {
 public:
  static engine::GameObject* Open(const std::shared_ptr<BannerView>& banner);

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void Place();

  std::weak_ptr<BannerView> banner_;
  engine::Ref<engine::Text> label_;
  engine::Ref<engine::GameObject> blocker_;
};

}  // namespace sdk
