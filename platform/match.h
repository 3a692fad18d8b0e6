#pragma once
// The static front of the two-player match session: open, ready handshake, play messages, finish and
// rematch, carried by the active implementation. Its events relay the implementation's.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/callback_list.h"
#include "platform/match_impl_base.h"
#include "platform/match_user.h"
#include "platform/match_value.h"

namespace Hollyfen {

class Match {
 public:
  using User = MatchUser;

  static inline std::optional<User> Me;
  static inline std::optional<User> Opponent;
  static inline bool isMaster = false;
  static inline int32_t gameVariant = 0;

  static inline CallbackList<const MatchValue&> OnSend;
  static inline CallbackList<const MatchValue&> OnRecv;
  static inline CallbackList<const MatchValue&> OnFin;
  static inline CallbackList<bool> OnClose;  // true when the opponent closed

  // Makes `implementation` the active one (owned from now on) and moves the event relays onto it.
  static MatchImplBase* SetActive(std::unique_ptr<MatchImplBase> implementation);
  static MatchImplBase* impl();

  // Each fails with an assertion when no implementation is active.
  static void Open(int32_t variant, MatchImplBase::OpenCallback callback);
  static void Ready(MatchValue userData, MatchValue message, MatchImplBase::ReadyCallback callback);
  static void Send(const MatchValue& message);
  static void Fin(const MatchValue& message);
  static void ReMatch(bool answer, MatchImplBase::RematchCallback callback);
  static void Close(bool closedByOpponent);

  // Both users not ready and without a rematch answer.
  static void InitUser();
  static bool IsMaster() { return isMaster; }
  static void SetIsMaster(bool master) { isMaster = master; }
  // Opened and not closed since.
  static bool IsOpen();
  // The active implementation's type name, empty without one.
  static std::string TypeName();

  static void FireOnSend(const MatchValue& message);
  static void FireOnRecv(const MatchValue& message);
  static void FireOnFin(const MatchValue& message);
  static void FireOnClose(bool closedByOpponent);

  static void ResetForTests();
};

}  // namespace Hollyfen
