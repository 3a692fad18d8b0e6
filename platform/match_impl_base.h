#pragma once
// The match session's state machine and packet handling, shared by every transport. A transport
// derives from it, carries the bytes of ObjectToByteArray to the peer and hands what arrives to
// OnRecvInternal; a packet that breaks the wire schema or comes at the wrong moment is dropped.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/callback_list.h"
#include "platform/match_user.h"
#include "platform/match_value.h"

namespace Hollyfen {

class MatchImplBase {
 public:
  enum class STATE { NONE = 0, OPEN = 1, OPENED = 2, READY = 3, PLAY = 4, FIN = 5, REMATCH = 6 };
  enum class PACKET : uint8_t { READY = 1, PLAY = 2, FIN = 3, REQFIN = 4, REMATCH = 5 };

  // What a side sends when it gets ready: its own data and an opening message.
  struct ReadyPacket {
    MatchValue userData;
    MatchValue message;
    bool operator==(const ReadyPacket&) const = default;
  };
  // A ready packet for READY, a plain value for the others (a 32-bit 1 or 2 for REMATCH).
  using Body = std::variant<MatchValue, ReadyPacket>;

  // Longest text or byte run one value may carry on the wire.
  static constexpr size_t kMaxValueBytes = 64 * 1024;

  using OpenCallback = std::function<void(bool)>;
  using ReadyCallback = std::function<void(const MatchUser& opponent, const MatchValue& message)>;
  using RematchCallback = std::function<void(bool)>;

  MatchImplBase() = default;
  MatchImplBase(const MatchImplBase&) = delete;
  MatchImplBase& operator=(const MatchImplBase&) = delete;
  virtual ~MatchImplBase() = default;

  // One state shared by every implementation.
  static STATE state();
  static const char* StateName(STATE s);
  static const char* PacketName(PACKET p);
  // "ReadyPacket" or the value's type name.
  static std::string TypeNameOf(const Body& body);

  // Wire form: the packet code in one byte, then the body. A value is a tag byte (0 none, 1 Int32,
  // 2 String, 3 Byte[]) followed by 4 little-endian bytes for an Int32, or a 4-byte little-endian
  // length and that many bytes; a ready packet is its two values in order.
  static std::vector<uint8_t> ObjectToByteArray(PACKET code, const Body& body);
  // Reads the body of a packet with the given code from `offset` on (past the code byte). None, with
  // the reason in `why`, when the bytes do not follow the schema of that code exactly.
  static std::optional<Body> ByteArrayToObject(PACKET code, std::span<const uint8_t> bytes, size_t offset,
                                               std::string* why = nullptr);

  // The session operations behind the Match front.
  void Open(int32_t variant, OpenCallback callback);
  void Ready(MatchValue userData, MatchValue message, ReadyCallback callback);
  void Send(const MatchValue& message);
  void Fin(const MatchValue& message);
  void ReMatch(bool answer, RematchCallback callback);
  void Close(bool closedByOpponent);

  // The transport reports the outcome of OpenImpl here.
  void OnOpenInternal(bool success);
  // The transport hands every packet from the peer here, as it came off the wire.
  void OnRecvInternal(std::span<const uint8_t> bytes);

  virtual std::string TypeName() const;

  MatchValue opponentReadyMessage;
  CallbackList<const MatchValue&> OnRecv;
  CallbackList<const MatchValue&> OnFin;
  CallbackList<bool> OnClose;
  OpenCallback openCallback;
  ReadyCallback readyCallback;
  RematchCallback rematchCallback;

  static void ResetForTests();

 protected:
  virtual void OpenImpl(int32_t variant);
  virtual void CloseImpl(bool closedByOpponent);
  virtual void SendInternalImpl(PACKET code, const Body& body);

  static void SetState(STATE next);

 private:
  void SendPacket(PACKET code, const Body& body);
  void FinInternal(const MatchValue& message);
  void EndRematch(bool bothAgreed);
  void HandlePacket(PACKET code, const Body& body);
};

}  // namespace Hollyfen
