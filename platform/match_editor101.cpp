#include "platform/match_editor101.h"

#include "platform/debugger.h"
#include "platform/match.h"
#include "platform/task_manager.h"

namespace Hollyfen {

void MatchEditor101::OpenImpl(int32_t) {
  Debugger::Log("MatchEditor101.OpenImpl");
  Match::Me.emplace();
  Match::Opponent.emplace();
  Match::isMaster = true;
  std::weak_ptr<int> session = session_;
  const int id = *session_;
  TaskManager::DoSecondsAfter(
      [this, session, id] {
        if (auto s = session.lock(); s && *s == id) OnOpenInternal(true);
      },
      kDelaySeconds);
}

void MatchEditor101::CloseImpl(bool) {
  Debugger::Log("MatchEditor101.CloseImpl");
  ++*session_;
}

void MatchEditor101::SendInternalImpl(PACKET code, const Body& body) {
  Debugger::Log(std::string("MatchEditor101.SendInternalImpl : ") + PacketName(code));
  std::weak_ptr<int> session = session_;
  const int id = *session_;
  TaskManager::DoSecondsAfter(
      [this, session, id, code, bytes = ObjectToByteArray(code, body)] {
        if (auto s = session.lock(); !s || *s != id) return;
        if (code == PACKET::READY) {
          if (auto decoded = ByteArrayToObject(code, bytes, 1))
            if (const auto* ready = std::get_if<ReadyPacket>(&*decoded)) {
              if (Match::Me) Match::Me->userData = ready->userData;
              if (Match::Opponent) Match::Opponent->userData = ready->userData;
            }
        }
        if (code != PACKET::FIN) OnRecvInternal(bytes);
      },
      kDelaySeconds);
}

}  // namespace Hollyfen
