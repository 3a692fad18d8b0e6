/*
 * The constructor starts a worker that splits the URL into the origin httplib connects to and the
 * path it requests, then turns the answer or the failure into one Result. Fetch builds that Result
 * locally, moves it into the shared member and sets the done flag last. A reader that checks the
 * flag before the result therefore needs no lock.
 */
#include "platform/web_request.h"

#include <httplib.h>

#include <cctype>
#include <optional>

namespace Hollyfen {
namespace {

struct Target {
  std::string origin;  // scheme://host[:port]
  std::string path;    // path and query, "/" at least
};

// Splits an absolute http(s) URL; none for anything else.
std::optional<Target> Split(const std::string& url) {
  const auto sep = url.find("://");
  if (sep == std::string::npos) return std::nullopt;
  std::string scheme = url.substr(0, sep);
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (scheme != "http" && scheme != "https") return std::nullopt;
  const auto authorityStart = sep + 3;
  auto pathStart = url.find_first_of("/?#", authorityStart);
  if (pathStart == std::string::npos) pathStart = url.size();
  const std::string authority = url.substr(authorityStart, pathStart - authorityStart);
  if (authority.empty() || authority.find_first_of("@ \t\r\n") != std::string::npos) return std::nullopt;
  std::string path = url.substr(pathStart);
  if (auto hash = path.find('#'); hash != std::string::npos) path.erase(hash);
  if (path.empty() || path[0] != '/') path.insert(0, "/");
  if (path.find_first_of(" \t\r\n") != std::string::npos) return std::nullopt;
  return Target{scheme + "://" + authority, path};
}

}  // namespace

// Started in the body, when every member the worker touches is already constructed.
WebRequest::WebRequest(std::string url) : url_(std::move(url)) { worker_ = std::thread([this] { Fetch(); }); }

WebRequest::~WebRequest() { Join(); }

void WebRequest::Join() {
  // The check lets the destructor follow an explicit Join(); destroying a std::thread that is
  // still joinable would end the program.
  if (worker_.joinable()) worker_.join();
}

engine::WaitUntil WebRequest::Wait() const {
  return engine::WaitUntil{[this] { return isDone(); }};
}

void WebRequest::Fetch() {
  Result r;
  if (std::optional<Target> target = Split(url_)) {
    httplib::Client client(target->origin);
    client.set_connection_timeout(kConnectTimeoutSeconds);
    client.set_read_timeout(kReadTimeoutSeconds);
    if (httplib::Result res = client.Get(target->path.c_str())) {
      r.status = res->status;
      r.text = res->body;
      r.succeeded = res->status >= 200 && res->status < 300;
      if (!r.succeeded) r.error = "HTTP " + std::to_string(res->status) + (res->reason.empty() ? "" : " " + res->reason);
    } else {
      r.error = "no answer (" + httplib::to_string(res.error()) + ")";
    }
  } else {
    r.error = "not an http or https URL";
  }
  result_ = std::move(r);
  // The release store pairs with the acquire load in isDone(): whoever sees true also sees the
  // finished result_.
  done_.store(true, std::memory_order_release);
}

}  // namespace Hollyfen
