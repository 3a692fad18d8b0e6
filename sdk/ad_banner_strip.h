#pragma once
// The demo mode's banner: a strip across the whole width of the screen at its bottom, as tall as the
// stand-in banner measures, that says plainly it is a stand-in. It follows the screen's size and shape.

#include <memory>

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class GameObject;
class TextMesh;
}  // namespace engine

namespace sdk {

class BannerView;

class AdBannerStrip : public engine::Component {
 public:
  static engine::GameObject* Open(const std::shared_ptr<BannerView>& banner);

  void LateUpdate() override;

 private:
  void Place();

  std::weak_ptr<BannerView> banner_;
  engine::Ref<engine::GameObject> back_;
  engine::Ref<engine::TextMesh> label_;
};

}  // namespace sdk
