#include "platform/hollyfen_request.h"

#include <vector>

#include "engine/engine.h"
#include "platform/debugger.h"
#include "platform/task_runner.h"

namespace Hollyfen {
namespace {

// Every request until its worker has been joined; touched on the main thread only.
std::vector<std::shared_ptr<WebRequest>>& Pending() {
  static std::vector<std::shared_ptr<WebRequest>> pending;
  return pending;
}

const bool resetHooked = (engine::Engine::AddResetHook([] { HollyfenRequest::JoinAll(); }), true);

}  // namespace

std::shared_ptr<WebRequest> HollyfenRequest::Start(const std::string& url, Callback callback, bool warnOnError) {
  (void)resetHooked;
  auto& pending = Pending();
  std::erase_if(pending, [](const std::shared_ptr<WebRequest>& r) {
    if (!r->isDone()) return false;
    r->Join();
    return true;
  });
  auto request = std::make_shared<WebRequest>(url);
  pending.push_back(request);
  if (!callback) return nullptr;
  TaskRunner::Instance().Run(CoWait(request, std::move(callback), warnOnError));
  return request;
}

std::shared_ptr<WebRequest> HollyfenRequest::GET_Plain(const std::string& url, Callback callback) {
  Debugger::Log("HollyfenRequest.GET_Plain " + url);
  return Start(url, std::move(callback), true);
}

std::shared_ptr<WebRequest> HollyfenRequest::GET(const std::string& url, Callback callback) {
  Debugger::Log("HollyfenRequest.Get " + url);
  return Start(url, std::move(callback), false);
}

engine::Routine HollyfenRequest::CoWait(std::shared_ptr<WebRequest> request, Callback callback, bool warnOnError) {
  co_await request->Wait();
  request->Join();  // the worker is done: this returns at once
  const WebRequest::Result& result = request->result();
  if (!result.succeeded && warnOnError) Debugger::LogWarning("HollyfenRequest Lite www.error : " + result.error);
  callback(result);
}

int HollyfenRequest::PendingCount() {
  int n = 0;
  for (const auto& r : Pending()) n += !r->isDone();
  return n;
}

void HollyfenRequest::JoinAll() {
  for (const auto& r : Pending()) r->Join();
  Pending().clear();
}

}  // namespace Hollyfen
