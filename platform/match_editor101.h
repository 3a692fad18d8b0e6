#pragma once
// A loop-back match transport for playing alone: the opponent is this side's own echo. Opening
// succeeds after a second; every packet goes through the wire form and comes back a second later as
// the opponent's, except FIN, which only the master sends.

#include <memory>

#include "platform/match_impl_base.h"

namespace Hollyfen {

class MatchEditor101 : public MatchImplBase {
 public:
  static constexpr float kDelaySeconds = 1.0f;

 protected:
  void OpenImpl(int32_t variant) override;
  void CloseImpl(bool closedByOpponent) override;
  void SendInternalImpl(PACKET code, const Body& body) override;

 private:
  // Deliveries still under way when the session closes, or this transport goes, are let fall.
  std::shared_ptr<int> session_ = std::make_shared<int>(0);
};

}  // namespace Hollyfen
