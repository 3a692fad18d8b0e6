#pragma once
// What BannerAnchor and CustomBannerAnchor share: the object's bottom sits on the screen's bottom edge,
// lifted by the banner's height (while the class counts it) and by a margin in millimetres, placed one
// frame after the anchor is enabled and one frame after every completed orientation change. Each
// class keeps its own registry of enabled anchors and its own banner switch.

#include <vector>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/render/screen.h"
#include "engine/routine.h"

class BannerAnchorBase;

// The static state of one anchor class.
struct BannerAnchorRegistry {
  bool bannerActive = true;
  std::vector<BannerAnchorBase*> bannerAnchors;  // enabled ones, in order of enabling

  // A different value is stored and every anchor of the class is placed again at once.
  void SetBannerActive(bool active);
};

class BannerAnchorBase : public engine::Component {
 public:
  float offsetMilli = 0;  // margin above the banner, in millimetres of the physical screen

  void OnEnable() override;
  void OnDisable() override;

  // Places the anchor after one frame, for the current orientation or a given one.
  void UpdatePosition();
  void UpdatePosition(engine::ScreenOrientation orientation);
  // Places it now.
  void Reposition();

 protected:
  virtual BannerAnchorRegistry& registry() const = 0;
  // The world y the anchor takes for the y it would take, given the camera's y and the screen's
  // height in world units.
  virtual float Limit(float y, float /*cameraY*/, float /*screenHeight*/) const { return y; }

 private:
  engine::Routine CoUpdatePosition();
  int changeSubscription_ = 0;
};

// The static front of one anchor class, with that class's own registry.
template <class Self>
class BannerAnchorClass : public BannerAnchorBase {
 public:
  // Whether the banner's height is counted; writing a different value places every anchor again.
  static bool BannerActive() { return Registry().bannerActive; }
  static void SetBannerActive(bool active) { Registry().SetBannerActive(active); }
  static const std::vector<BannerAnchorBase*>& bannerAnchors() { return Registry().bannerAnchors; }
  static void ResetForTests() { Registry() = BannerAnchorRegistry{}; }

 protected:
  BannerAnchorRegistry& registry() const override { return Registry(); }

 private:
  static BannerAnchorRegistry& Registry() {
    static BannerAnchorRegistry r;
    static const bool hooked = (engine::Engine::AddResetHook([] { ResetForTests(); }), true);
    (void)hooked;
    return r;
  }
};
