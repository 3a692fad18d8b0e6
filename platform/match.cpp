#include "platform/match.h"

#include "engine/engine.h"
#include "platform/debugger.h"

namespace Hollyfen {
namespace {

struct Active {
  std::unique_ptr<MatchImplBase> impl;
  int recv = 0, fin = 0, close = 0;  // relay subscriptions on impl
};

Active& A() {
  static Active a;
  return a;
}

const bool resetHooked = (engine::Engine::AddResetHook([] { Match::ResetForTests(); }), true);

MatchImplBase* Required(const char* operation) {
  MatchImplBase* impl = A().impl.get();
  Debugger::Assert(impl != nullptr, std::string("Match.") + operation + " : no implementation is active");
  return impl;
}

}  // namespace

MatchImplBase* Match::SetActive(std::unique_ptr<MatchImplBase> implementation) {
  Active& a = A();
  if (implementation) Debugger::Log("Match.SetActive : " + implementation->TypeName());
  if (a.impl) {
    a.impl->OnRecv.Remove(a.recv);
    a.impl->OnFin.Remove(a.fin);
    a.impl->OnClose.Remove(a.close);
  }
  a.impl = std::move(implementation);
  a.recv = a.fin = a.close = 0;
  if (a.impl) {
    a.recv = a.impl->OnRecv.Add([](const MatchValue& m) { FireOnRecv(m); });
    a.fin = a.impl->OnFin.Add([](const MatchValue& m) { FireOnFin(m); });
    a.close = a.impl->OnClose.Add([](bool byOpponent) { FireOnClose(byOpponent); });
  }
  return a.impl.get();
}

MatchImplBase* Match::impl() { return A().impl.get(); }

void Match::Open(int32_t variant, MatchImplBase::OpenCallback callback) {
  if (MatchImplBase* i = Required("Open")) {
    i->Open(variant, std::move(callback));
  } else if (callback) {
    callback(false);
  }
}

void Match::Ready(MatchValue userData, MatchValue message, MatchImplBase::ReadyCallback callback) {
  if (MatchImplBase* i = Required("Ready")) i->Ready(std::move(userData), std::move(message), std::move(callback));
}

void Match::Send(const MatchValue& message) {
  if (MatchImplBase* i = Required("Send")) i->Send(message);
}

void Match::Fin(const MatchValue& message) {
  if (MatchImplBase* i = Required("Fin")) i->Fin(message);
}

void Match::ReMatch(bool answer, MatchImplBase::RematchCallback callback) {
  if (MatchImplBase* i = Required("ReMatch")) i->ReMatch(answer, std::move(callback));
}

void Match::Close(bool closedByOpponent) {
  if (MatchImplBase* i = Required("Close")) i->Close(closedByOpponent);
}

void Match::InitUser() {
  Debugger::Assert(Me.has_value(), "Match101.InitUser :: Me. is null");
  Debugger::Assert(Opponent.has_value(), "Match101.InitUser :: Opponent. is null");
  for (std::optional<User>* user : {&Me, &Opponent})
    if (*user) {
      (*user)->ready = false;
      (*user)->rematchAnswer = 0;
    }
}

bool Match::IsOpen() { return MatchImplBase::state() > MatchImplBase::STATE::OPEN; }

std::string Match::TypeName() { return A().impl ? A().impl->TypeName() : std::string(); }

void Match::FireOnSend(const MatchValue& message) {
  OnSend.Invoke(message);
}

void Match::FireOnRecv(const MatchValue& message) {
  OnRecv.Invoke(message);
}

void Match::FireOnFin(const MatchValue& message) {
  OnFin.Invoke(message);
}

void Match::FireOnClose(bool closedByOpponent) {
  OnClose.Invoke(closedByOpponent);
}

void Match::ResetForTests() {
  (void)resetHooked;
  A() = Active{};
  Me.reset();
  Opponent.reset();
  isMaster = false;
  gameVariant = 0;
  OnSend.Clear();
  OnRecv.Clear();
  OnFin.Clear();
  OnClose.Clear();
  MatchImplBase::ResetForTests();
}

}  // namespace Hollyfen
