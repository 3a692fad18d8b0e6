/*
 * Simulates review operations whose outcome is fixed when they begin but stays hidden until a due
 * frame. The script and the call journal are shared by all managers, while each manager keeps its
 * own list of unused ids. A request adds an id to that list and a launch removes it.
 */
#include "sdk/review_flow.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/time.h"

namespace sdk {
namespace {

struct State {
  ReviewScript script;
  std::vector<std::string> calls;
  int nextId = 1;
};

State& S() {
  static State s;
  return s;
}

const bool resetHooked = (engine::Engine::AddResetHook([] { ReviewFlow::Reset(); }), true);

}  // namespace

// With a script of 2 frames, an operation begun in frame 10 is done from frame 12 on.
bool ReviewOperation::isDone() const { return engine::Time::frameCount() >= dueFrame_; }

ReviewErrorCode ReviewOperation::error() const { return isDone() ? error_ : ReviewErrorCode::NoError; }

// Launch operations never receive a result, so for them this is empty even on success.
std::optional<ReviewInfo> ReviewOperation::result() const {
  return isDone() && error_ == ReviewErrorCode::NoError ? result_ : std::nullopt;
}

std::shared_ptr<ReviewOperation> ReviewManager::RequestReviewFlow() {
  (void)resetHooked;
  State& s = S();
  s.calls.push_back("Request");
  auto op = std::make_shared<ReviewOperation>();
  op->dueFrame_ = engine::Time::frameCount() + s.script.frames;
  op->error_ = s.script.request;
  // Failed requests use up no id. The counter is shared, so managers do not hand out equal ids
  // between resets.
  if (op->error_ == ReviewErrorCode::NoError) {
    op->result_ = ReviewInfo{s.nextId++};
    issued_.push_back(op->result_->id);
  }
  return op;
}

std::shared_ptr<ReviewOperation> ReviewManager::LaunchReviewFlow(const ReviewInfo& info) {
  State& s = S();
  s.calls.push_back("Launch " + std::to_string(info.id));
  auto op = std::make_shared<ReviewOperation>();
  op->dueFrame_ = engine::Time::frameCount() + s.script.frames;
  auto it = std::find(issued_.begin(), issued_.end(), info.id);
  if (it == issued_.end()) {
    // The scripted launch error does not matter here: an unknown or used id overrides it.
    op->error_ = ReviewErrorCode::InvalidRequest;
  } else {
    issued_.erase(it);  // a flow is launched once
    op->error_ = s.script.launch;
  }
  return op;
}

void ReviewFlow::SetScript(ReviewScript script) { S().script = script; }
ReviewScript ReviewFlow::Script() { return S().script; }
std::vector<std::string> ReviewFlow::Calls() { return S().calls; }

void ReviewFlow::Reset() {
  State& s = S();
  s.script = ReviewScript{};
  s.calls.clear();
  s.nextId = 1;
}

}  // namespace sdk
