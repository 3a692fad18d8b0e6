#include "platform/match_impl_base.h"

#include <utility>

#include "engine/log.h"
#include "engine/type_name.h"
#include "platform/debugger.h"
#include "platform/invariant_text.h"
#include "platform/match.h"
#include "platform/task_manager.h"

namespace Hollyfen {
namespace {

using STATE = MatchImplBase::STATE;
using PACKET = MatchImplBase::PACKET;

STATE sharedState = STATE::NONE;

std::string S(STATE s) { return MatchImplBase::StateName(s); }

// --- Wire form ---

enum Tag : uint8_t { kNone = 0, kInt32 = 1, kString = 2, kBytes = 3 };

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void PutValue(std::vector<uint8_t>& out, const MatchValue& value) {
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          out.push_back(kNone);
        } else if constexpr (std::is_same_v<T, int32_t>) {
          out.push_back(kInt32);
          PutU32(out, static_cast<uint32_t>(v));
        } else {
          out.push_back(std::is_same_v<T, std::string> ? kString : kBytes);
          PutU32(out, static_cast<uint32_t>(v.size()));
          out.insert(out.end(), v.begin(), v.end());
        }
      },
      value);
}

class Reader {
 public:
  Reader(std::span<const uint8_t> bytes, size_t offset) : bytes_(bytes), pos_(offset) {}

  bool Value(MatchValue& out, std::string& why) {
    if (pos_ >= bytes_.size()) return Fail(why, "a value is missing");
    const uint8_t tag = bytes_[pos_++];
    switch (tag) {
      case kNone:
        out = std::monostate{};
        return true;
      case kInt32: {
        uint32_t v;
        if (!U32(v)) return Fail(why, "an Int32 is cut short");
        out = static_cast<int32_t>(v);
        return true;
      }
      case kString:
      case kBytes: {
        uint32_t n;
        if (!U32(n)) return Fail(why, "a length is cut short");
        if (n > MatchImplBase::kMaxValueBytes) return Fail(why, "a value is longer than allowed");
        if (bytes_.size() - pos_ < n) return Fail(why, "a value runs past the end");
        auto first = bytes_.begin() + static_cast<std::ptrdiff_t>(pos_);
        if (tag == kString)
          out = std::string(first, first + n);
        else
          out = std::vector<uint8_t>(first, first + n);
        pos_ += n;
        return true;
      }
      default:
        return Fail(why, "unknown value tag " + std::to_string(tag));
    }
  }
  bool AtEnd() const { return pos_ == bytes_.size(); }

 private:
  bool U32(uint32_t& v) {
    if (bytes_.size() - pos_ < 4) return false;
    v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(bytes_[pos_++]) << (8 * i);
    return true;
  }
  static bool Fail(std::string& why, std::string reason) {
    why = std::move(reason);
    return false;
  }

  std::span<const uint8_t> bytes_;
  size_t pos_;
};

bool KnownPacket(uint8_t code) { return code >= 1 && code <= 5; }

}  // namespace

// --- Names ---

MatchImplBase::STATE MatchImplBase::state() { return sharedState; }

const char* MatchImplBase::StateName(STATE s) {
  static constexpr const char* kNames[] = {"NONE", "OPEN", "OPENED", "READY", "PLAY", "FIN", "REMATCH"};
  const int i = static_cast<int>(s);
  return i >= 0 && i < 7 ? kNames[i] : "?";
}

const char* MatchImplBase::PacketName(PACKET p) {
  static constexpr const char* kNames[] = {"READY", "PLAY", "FIN", "REQFIN", "REMATCH"};
  const int i = static_cast<int>(p) - 1;
  return i >= 0 && i < 5 ? kNames[i] : "?";
}

std::string MatchImplBase::TypeNameOf(const Body& body) {
  if (const auto* v = std::get_if<MatchValue>(&body)) return MatchValueTypeName(*v);
  return "ReadyPacket";
}

std::string MatchImplBase::TypeName() const { return engine::ShortTypeName(typeid(*this)); }

void MatchImplBase::SetState(STATE next) {
  engine::Log::Info("Match101.Set state called : " + S(sharedState) + "->" + S(next));
  sharedState = next;
}

void MatchImplBase::ResetForTests() { sharedState = STATE::NONE; }

// --- Wire ---

std::vector<uint8_t> MatchImplBase::ObjectToByteArray(PACKET code, const Body& body) {
  std::vector<uint8_t> out{static_cast<uint8_t>(code)};
  if (const auto* ready = std::get_if<ReadyPacket>(&body)) {
    PutValue(out, ready->userData);
    PutValue(out, ready->message);
  } else {
    PutValue(out, std::get<MatchValue>(body));
  }
  return out;
}

std::optional<MatchImplBase::Body> MatchImplBase::ByteArrayToObject(PACKET code, std::span<const uint8_t> bytes,
                                                                    size_t offset, std::string* why) {
  std::string reason;
  auto fail = [&](std::string r) -> std::optional<Body> {
    if (why) *why = std::move(r);
    return std::nullopt;
  };
  if (offset > bytes.size()) return fail("the body starts past the end");
  Reader in(bytes, offset);
  Body body;
  if (code == PACKET::READY) {
    ReadyPacket ready;
    if (!in.Value(ready.userData, reason) || !in.Value(ready.message, reason)) return fail(reason);
    body = std::move(ready);
  } else {
    MatchValue value;
    if (!in.Value(value, reason)) return fail(reason);
    if (code == PACKET::REMATCH) {
      const auto* answer = std::get_if<int32_t>(&value);
      if (!answer) return fail("a rematch answer must be an Int32");
    }
    body = std::move(value);
  }
  if (!in.AtEnd()) return fail("bytes are left after the body");
  return body;
}

// --- Operations ---

void MatchImplBase::Open(int32_t variant, OpenCallback callback) {
  Match::gameVariant = variant;
  Debugger::Assert(sharedState == STATE::NONE, "Match101.Open state:" + S(sharedState));
  Debugger::Assert(static_cast<bool>(callback), "Match101.Open callback is null");
  openCallback = std::move(callback);
  SetState(STATE::OPEN);
  OpenImpl(variant);
}

void MatchImplBase::OnOpenInternal(bool success) {
  // A report that finds the session elsewhere (closed meanwhile) is stale: it changes nothing.
  if (!Debugger::Assert(sharedState == STATE::OPEN, "Match101.OnOpenInternal state: " + S(sharedState))) return;
  if (!Debugger::Assert(static_cast<bool>(openCallback), "MatchImplBase.OnOpenInternal : openCallback is null")) return;
  SetState(success ? STATE::OPENED : STATE::NONE);
  std::exchange(openCallback, nullptr)(success);
}

void MatchImplBase::Ready(MatchValue userData, MatchValue message, ReadyCallback callback) {
  // Before the open has succeeded there is no session to send on and no user to fill.
  if (!Debugger::Assert(sharedState > STATE::OPEN, "Match101.Ready state:" + S(sharedState))) return;
  Debugger::Log("Match101.Ready called " + S(sharedState));
  if (!Match::Me) Match::Me.emplace();
  Match::Me->userData = userData;
  Match::Me->ready = true;
  SendPacket(PACKET::READY, ReadyPacket{std::move(userData), std::move(message)});
  SetState(STATE::READY);
  readyCallback = std::move(callback);
  if (Match::Opponent && Match::Opponent->ready) {
    SetState(STATE::PLAY);
    if (ReadyCallback pending = std::exchange(readyCallback, nullptr))
      TaskManager::DoNextFrame(
          [pending, opening = opponentReadyMessage] {
            if (Match::Opponent) pending(*Match::Opponent, opening);
          },
          1);
  }
}

void MatchImplBase::Send(const MatchValue& message) {
  SendPacket(PACKET::PLAY, message);
  Match::FireOnSend(message);
}

void MatchImplBase::Fin(const MatchValue& message) {
  if (!Debugger::Assert(sharedState == STATE::PLAY, "Match101.Fin state is not PLAY : " + S(sharedState))) return;
  Debugger::Log("Match101.Fin isMaster(" + InvariantText::Bool(Match::isMaster) + "), pkt(" +
                MatchValueTypeName(message) + ")");
  if (Match::isMaster) {
    SendPacket(PACKET::FIN, message);
    FinInternal(message);
  } else {
    SendPacket(PACKET::REQFIN, message);
  }
}

void MatchImplBase::FinInternal(const MatchValue& message) {
  if (!Debugger::Assert(sharedState == STATE::PLAY, "Match101.FinInternal state is not PLAY : " + S(sharedState)))
    return;
  SetState(STATE::FIN);
  OnFin.Invoke(message);
}

void MatchImplBase::ReMatch(bool answer, RematchCallback callback) {
  if (!Debugger::Assert(sharedState == STATE::FIN, "Match101.ReMatch state is not FIN : " + S(sharedState))) return;
  Debugger::Log("Match101.ReMatch , state " + S(sharedState));
  SetState(STATE::REMATCH);
  if (!Match::Me) Match::Me.emplace();
  Match::Me->rematchAnswer = answer ? 1 : 2;
  rematchCallback = std::move(callback);
  SendPacket(PACKET::REMATCH, MatchValue(Match::Me->rematchAnswer));
  if (Match::Opponent && (Match::Opponent->rematchAnswer == 1 || Match::Opponent->rematchAnswer == 2)) {
    EndRematch(Match::Me->rematchAnswer == 1 && Match::Opponent->rematchAnswer == 1);
  }
}

// Both answers are in (they are read before the users are cleared): back to OPENED for the next round.
void MatchImplBase::EndRematch(bool bothAgreed) {
  SetState(STATE::OPENED);
  Match::InitUser();
  if (RematchCallback pending = std::exchange(rematchCallback, nullptr)) pending(bothAgreed);
}

void MatchImplBase::Close(bool closedByOpponent) {
  Debugger::Log("Match101.Close called " + S(sharedState));
  if (sharedState == STATE::NONE) return;
  SetState(STATE::NONE);
  OpenCallback open = std::exchange(openCallback, nullptr);
  readyCallback = nullptr;
  rematchCallback = nullptr;
  if (open) open(false);
  OnClose.Invoke(closedByOpponent);
  CloseImpl(closedByOpponent);
}

void MatchImplBase::SendPacket(PACKET code, const Body& body) {
  Debugger::Log("Match101.Send : cmd(" + std::to_string(static_cast<int>(code)) + "), msg type" + TypeNameOf(body));
  SendInternalImpl(code, body);
}

// --- Receiving ---

void MatchImplBase::OnRecvInternal(std::span<const uint8_t> bytes) {
  if (bytes.empty()) {
    Debugger::LogWarning("Match101.OnRecvInternal : dropped an empty packet");
    return;
  }
  if (!KnownPacket(bytes[0])) {
    Debugger::Assert(false, "Match101.OnReceive Unknown command : " + std::to_string(bytes[0]));
    return;
  }
  const auto code = static_cast<PACKET>(bytes[0]);
  std::string why;
  std::optional<Body> body = ByteArrayToObject(code, bytes, 1, &why);
  if (!body) {
    Debugger::LogWarning(std::string("Match101.OnRecvInternal : dropped a malformed ") + PacketName(code) +
                         " packet: " + why);
    return;
  }
  Debugger::Log(std::string("Match101.OnRecvInternal : ") + PacketName(code));
  HandlePacket(code, *body);
}

// Every check guards what follows: a packet that fails one is dropped.
void MatchImplBase::HandlePacket(PACKET code, const Body& body) {
  switch (code) {
    case PACKET::READY: {
      const auto* packet = std::get_if<ReadyPacket>(&body);
      if (!Debugger::Assert(packet != nullptr, "OnRealTimeMessageReceived.packet is null:" + TypeNameOf(body))) return;
      if (!Debugger::Assert(Match::Me.has_value(), "OnRealTimeMessageReceived.PACKET.READY me null")) return;
      if (!Debugger::Assert(Match::Opponent.has_value(), "OnRealTimeMessageReceived.PACKET.READY opponent null"))
        return;
      if (!Debugger::Assert(sharedState == STATE::OPENED || sharedState == STATE::READY,
                            "OnRealTimeMessageReceived opened nor ready" + S(sharedState)))
        return;
      Match::Opponent->userData = packet->userData;
      Match::Opponent->ready = true;
      opponentReadyMessage = packet->message;
      if (Match::Me->ready) {
        if (!Debugger::Assert(static_cast<bool>(readyCallback), "OnRealTimeMessageReceived.readycallback is null"))
          return;
        SetState(STATE::PLAY);
        std::exchange(readyCallback, nullptr)(*Match::Opponent, opponentReadyMessage);
      }
      return;
    }
    case PACKET::PLAY:
      OnRecv.Invoke(std::get<MatchValue>(body));
      return;
    case PACKET::FIN:
      if (!Debugger::Assert(!Match::isMaster, "Match101.OnRealTimeMessageReceived : FIN received by the master")) return;
      FinInternal(std::get<MatchValue>(body));
      return;
    case PACKET::REQFIN:
      if (!Debugger::Assert(Match::isMaster, "Match101.OnRealTimeMessageReceived : REQFIN received by a guest")) return;
      if (sharedState == STATE::PLAY)
        Fin(std::get<MatchValue>(body));
      else
        Debugger::LogWarning("Match101.OnRealTimeMessageReceived : packet.reqfin dupplicated" + S(sharedState));
      return;
    case PACKET::REMATCH: {
      if (!Debugger::Assert(sharedState == STATE::FIN || sharedState == STATE::REMATCH,
                            "Match101.OnRealTimeMessageReceived : REMATCH in state " + S(sharedState)))
        return;
      const int32_t answer = std::get<int32_t>(std::get<MatchValue>(body));
      if (!Debugger::Assert(answer == 1 || answer == 2,
                            "MatchImplBase.OnRecv[Packet.REMATCH] Recieve message must 1 or 2,msg is" +
                                std::to_string(answer)))
        return;
      if (!Debugger::Assert(Match::Opponent.has_value(), "OnRealTimeMessageReceived.PACKET.REMATCH opponent null"))
        return;
      Match::Opponent->rematchAnswer = answer;
      if (Match::Me && Match::Me->rematchAnswer != 0) {
        EndRematch(Match::Me->rematchAnswer == 1 && answer == 1);
      }
      return;
    }
  }
}

// --- Transport slots ---

void MatchImplBase::OpenImpl(int32_t) { Debugger::Assert(false, "MatchImplBase.OpenImpl called"); }

void MatchImplBase::CloseImpl(bool) { Debugger::Assert(false, "MatchImplBase.CloseImpl called"); }

void MatchImplBase::SendInternalImpl(PACKET, const Body&) {
  Debugger::Assert(false, "MatchImplBase.SendInternalImpl called");
}

}  // namespace Hollyfen
