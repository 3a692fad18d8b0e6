#pragma once
// The demo mode's full-screen advert: a card over the whole screen that says plainly it is a stand-in,
// counts down a few seconds and then closes (a rewarded one first earns its reward, says so and closes
// a moment later), with a close button that closes it at once (a rewarded one then earns nothing).
// Touches never reach the game beneath while it is up.

#include <memory>

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace sdk {

class FullScreenAd;

class AdCard : public engine::Component {
 public:
  // How long the card stays up after the reward, so the player can read that it was earned.
  static constexpr float kRewardedLinger = 1.5f;

  // Builds the card on the stage for the ad now on screen.
  static engine::GameObject* Open(const std::shared_ptr<FullScreenAd>& ad);

  void Update() override;
  void OnDestroy() override;

 private:
  void ShowCountdown();

  std::weak_ptr<FullScreenAd> ad_;
  bool rewarded_ = false;
  bool earned_ = false;
  float remaining_ = 0;
  int shownSeconds_ = -1;
  engine::Ref<engine::Text> countdown_;
  engine::Ref<engine::GameObject> blocker_;
};

}  // namespace sdk
