#pragma once
// Starts web requests and waits for them on the framework runner: the callback runs on the main
// thread once the answer is in, with a result that tells a failure from an empty success.

#include <functional>
#include <memory>
#include <string>

#include "engine/routine.h"
#include "platform/web_request.h"

namespace Hollyfen {

class HollyfenRequest {
 public:
  using Callback = std::function<void(const WebRequest::Result& result)>;

  // GET for the text of the answer; a failure also logs a warning with its error. Without a callback
  // the request still runs and none is answered.
  static std::shared_ptr<WebRequest> GET_Plain(const std::string& url, Callback callback);
  // The same without the warning.
  static std::shared_ptr<WebRequest> GET(const std::string& url, Callback callback);

  // Requests still under way, the unanswered ones included.
  static int PendingCount();
  // Blocks until every worker has ended; the engine reset runs it.
  static void JoinAll();

 private:
  // Starts the request and, with a callback, the wait that answers it.
  static std::shared_ptr<WebRequest> Start(const std::string& url, Callback callback, bool warnOnError);
  static engine::Routine CoWait(std::shared_ptr<WebRequest> request, Callback callback, bool warnOnError);
};

}  // namespace Hollyfen
