/*
 * Runs the review request and its launch as two static routines that poll an operation until it is
 * done. Entering the popup starts the request, and the OK button closes the popup and starts the
 * launch. Both routines hold the handler through a Ref and look it up again after a wait before
 * using it, because the popup may be gone by then. The review information passes between them in
 * reviewInfo_.
 */
#include "screens/rate_popup.h"

#include "engine/application.h"
#include "platform/task_manager.h"
#include "scene/scene.h"
#include "sdk/store_page.h"

namespace {

// The wait holds the operation only by pointer (the routine's local keeps it): a capture with a
// destructor in a co_await's temporary is not safe with this compiler.
engine::WaitUntil Answered(const sdk::ReviewOperation* operation) {
  return engine::WaitUntil{[operation] { return operation->isDone(); }};
}

}  // namespace

RatePopupHandler::RatePopupHandler() {
  OnButton("OnClickOk", [this] {
    // A refused close starts neither the launch nor the thank-you popup, so a further tap can try
    // again.
    if (!Close()) return;
    Hollyfen::TaskManager::StartRoutine(LaunchReview(engine::Ref<RatePopupHandler>(this)));
    Scene::ShowPopup("HavingFunCompletePopup");
  });
  OnButton("OnClickClose", [this] { Close(); });
}

void RatePopupHandler::OnEnterPopup(const std::any& param) {
  DialogPopupHandler::OnEnterPopup(param);
  requestRoutine_ = StartRoutine(InitReview(engine::Ref<RatePopupHandler>(this), false));
}

engine::Routine RatePopupHandler::InitReview(engine::Ref<RatePopupHandler> self, bool force) {
  RatePopupHandler* handler = self.get();
  if (!handler) co_return;
  if (!handler->reviewManager_) handler->reviewManager_ = std::make_unique<sdk::ReviewManager>();
  // The local shared pointer keeps the operation alive while the wait polls its raw pointer.
  std::shared_ptr<sdk::ReviewOperation> request = handler->reviewManager_->RequestReviewFlow();
  co_await Answered(request.get());
  const std::optional<sdk::ReviewInfo> info = request->result();
  if (info) {
    if ((handler = self.get())) handler->reviewInfo_ = info;
  } else if (force) {
    // Reached only for a forced request; the one made on entry fails silently and leaves
    // reviewInfo_ empty.
    DirectlyOpen();
  }
}

engine::Routine RatePopupHandler::LaunchReview(engine::Ref<RatePopupHandler> self) {
  RatePopupHandler* handler = self.get();
  if (!handler) co_return;
  if (!handler->reviewInfo_) {
    // The request made on entry may still be waiting; stopping it leaves the forced one to fill
    // reviewInfo_.
    handler->StopRoutine(handler->requestRoutine_);
    co_await InitReview(self, true);
    handler = self.get();
    // Without a review the store page has opened already.
    if (!handler || !handler->reviewInfo_) co_return;
  }
  std::shared_ptr<sdk::ReviewOperation> launch = handler->reviewManager_->LaunchReviewFlow(*handler->reviewInfo_);
  // Cleared before the wait, since the handler may not outlive it; nothing after this line touches
  // the handler.
  handler->reviewInfo_.reset();
  co_await Answered(launch.get());
  if (launch->error() != sdk::ReviewErrorCode::NoError) DirectlyOpen();
}

void RatePopupHandler::DirectlyOpen() { sdk::StorePage::Open(engine::Application::identifier()); }
