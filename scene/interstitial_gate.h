#pragma once
// What the screen manager asks of the interstitial gate of the ads layer: may an advert come up for a
// zone and direction, is the zone configured, and show it. The ads layer sits above this one and puts
// its own gate in at start-up (Scene::SetInterstitialGate); until then there are no adverts.

#include <functional>
#include <string>

class InterstitialGate {
 public:
  virtual ~InterstitialGate() = default;
  // The gate's own question (it may use up a one-time skip); `isEnter` is true for opening or entering.
  virtual bool IsPossibleToShowInterstitial(const std::string& zone, bool isEnter) = 0;
  // The ads configuration holds a zone of that name and direction.
  virtual bool HasZone(const std::string& zone, bool isEnter) = 0;
  // Calls onClose exactly once, before it returns.
  virtual void ShowInterstitial(const std::string& zone, bool isEnter, std::function<void(bool)> onClose) = 0;
};

// The gate without an ads layer: no zone, never an advert, and a show calls back false at once.
class NoInterstitialGate final : public InterstitialGate {
 public:
  bool IsPossibleToShowInterstitial(const std::string& zone, bool isEnter) override;
  bool HasZone(const std::string& zone, bool isEnter) override;
  void ShowInterstitial(const std::string& zone, bool isEnter, std::function<void(bool)> onClose) override;
};
