#include "platform/hollyfen_request.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/log.h"
#include "engine/test_support.h"
#include "engine/time.h"
#include "platform/debugger.h"
#include "platform/www_hollyfen.h"
#include "sdk/device.h"

namespace Hollyfen {
namespace {

using engine::LogCapture;
using engine::LogType;

// A port on 127.0.0.1 that was bound and closed again, so nothing listens there.
int ClosedPort() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  int port = -1;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
    port = ntohs(addr.sin_port);
  ::close(fd);
  return port;
}

// A local server on a port the system picks: "/hello" answers a text, "/echo" the value of "v",
// "/held" answers only once the test lets it; anything else is 404.
class HollyfenRequestTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    sdk::Device::SetRegionCode(std::string());
    Debugger::SetEnableLocalLog(true);
    server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("hello world", "text/plain");
    });
    server_.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_param_value("v"), "text/plain");
    });
    held_ = release_.get_future().share();
    server_.Get("/held", [this](const httplib::Request&, httplib::Response& res) {
      held_.wait();
      res.set_content("late", "text/plain");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port_, 0);
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  void TearDown() override {
    Release();  // a held answer must not keep the server from stopping
    HollyfenRequest::JoinAll();
    server_.stop();
    if (thread_.joinable()) thread_.join();
    sdk::Device::SetRegionCode(std::nullopt);
    EngineTest::TearDown();
  }

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  // Waits for the worker, then steps frames until the waiting routine has called back.
  int Finish(const std::shared_ptr<WebRequest>& request) {
    request->Join();
    int frames = 0;
    while (results.empty() && frames < 10) {
      Step();
      ++frames;
    }
    return frames;
  }
  HollyfenRequest::Callback Record() {
    return [this](const WebRequest::Result& r) { results.push_back(r); };
  }

  void Release() {
    if (!released_) release_.set_value();
    released_ = true;
  }

  httplib::Server server_;
  std::promise<void> release_;
  std::shared_future<void> held_;
  bool released_ = false;
  std::thread thread_;
  int port_ = 0;
  std::vector<WebRequest::Result> results;
};

TEST_F(HollyfenRequestTest, SuccessNotFoundAndRefusedEachReportWhatHappened) {
  struct Row {
    const char* what;
    std::function<std::string()> url;
    bool succeeded;
    int status;
    std::string text;
    std::string error;  // also the end of the warning
  };
  const Row rows[] = {
      {"success", [this] { return Url("/hello"); }, true, 200, "hello world", ""},
      {"not found", [this] { return Url("/missing"); }, false, 404, "", "HTTP 404 Not Found"},
      {"refused", [] { return "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/hello"; }, false, 0, "",
       "no answer (Connection)"},
      {"not a web address", [] { return std::string("ftp://127.0.0.1/x"); }, false, 0, "",
       "not an http or https URL"},
  };
  for (const Row& row : rows) {
    results.clear();
    LogCapture logs;
    const std::string url = row.url();
    auto request = HollyfenRequest::GET_Plain(url, Record());
    ASSERT_NE(request, nullptr) << row.what;
    EXPECT_TRUE(results.empty()) << row.what;  // never inside the call
    EXPECT_GE(Finish(request), 1) << row.what;
    ASSERT_EQ(results.size(), 1u) << row.what;
    const WebRequest::Result& r = results[0];
    EXPECT_EQ(r.succeeded, row.succeeded) << row.what;
    EXPECT_EQ(r.status, row.status) << row.what;
    if (row.succeeded) {
      EXPECT_EQ(r.text, row.text) << row.what;
    }
    EXPECT_EQ(r.error, row.error) << row.what;
    EXPECT_EQ(logs.Messages(LogType::Log), std::vector<std::string>{"HollyfenRequest.GET_Plain " + url}) << row.what;
    EXPECT_EQ(logs.Messages(LogType::Warning),
              row.succeeded ? std::vector<std::string>{}
                            : std::vector<std::string>{"HollyfenRequest Lite www.error : " + row.error})
        << row.what;
  }
}

TEST_F(HollyfenRequestTest, TheRoutineWaitsAcrossFramesUntilTheAnswerIsIn) {
  LogCapture logs;
  auto request = HollyfenRequest::GET(Url("/held"), Record());
  Step(20);
  EXPECT_TRUE(results.empty());
  EXPECT_FALSE(request->isDone());
  EXPECT_EQ(HollyfenRequest::PendingCount(), 1);
  Release();
  const int before = engine::Time::frameCount();
  Finish(request);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].text, "late");
  EXPECT_EQ(engine::Time::frameCount(), before + 1);  // the first frame after the answer
  EXPECT_EQ(logs.Messages(LogType::Log), std::vector<std::string>{"HollyfenRequest.Get " + Url("/held")});
  EXPECT_EQ(HollyfenRequest::PendingCount(), 0);
}

TEST_F(HollyfenRequestTest, WithoutACallbackTheRequestStillRunsAndNothingIsAnswered) {
  LogCapture logs;
  EXPECT_EQ(HollyfenRequest::GET_Plain(Url("/missing"), nullptr), nullptr);
  HollyfenRequest::JoinAll();
  Step(3);
  EXPECT_EQ(logs.Count(LogType::Warning), 0);
  EXPECT_EQ(HollyfenRequest::PendingCount(), 0);
}

TEST_F(HollyfenRequestTest, AnEscapedParameterReachesTheServerIntact) {
  const std::string value = "a&b=c d/é?";
  auto request = HollyfenRequest::GET_Plain(Url("/echo?v=" + WWWHollyfen::EscapeURL(value)), Record());
  Finish(request);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].text, value);
}

}  // namespace
}  // namespace Hollyfen
