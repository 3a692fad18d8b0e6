#pragma once
// A started bridge on a free loopback port in a fresh world, a few test commands, and an HTTP client
// that reads the raw bytes of each reply, chunk by chunk.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/test_support.h"
#include "engine/time.h"
#include "platform/debugger.h"
#include "testbridge/job_request.h"
#include "testbridge/server.h"
#include "testbridge/string_response.h"

namespace Tapwire::Requests {

// What the test commands did, in the order they ran (on the main thread).
struct Ran {
  std::string command;
  int frame;
  double time;
  std::thread::id thread;
};
inline std::vector<Ran>& RanLog() {
  static std::vector<Ran> log;
  return log;
}
inline void Record(std::string command) {
  RanLog().push_back({std::move(command), engine::Time::frameCount(), engine::Time::timeAsDouble(),
                      std::this_thread::get_id()});
}

// Replies with its "text" parameter.
class Echo : public JobRequest {
 public:
  using JobRequest::JobRequest;
  std::optional<JobResponse> Process() override {
    Record("Echo " + GetText("text").value_or(""));
    return StringResponse(GetText("text").value_or(""));
  }
};

// Replies with its "value" parameter as the reply value, whatever its shape.
class Reply : public JobRequest {
 public:
  using JobRequest::JobRequest;
  std::optional<JobResponse> Process() override {
    Record("Reply");
    const JsonKit::Json::JsonValue* value = GetValue("value");
    return value ? JobResponse(*value) : JobResponse("");
  }
};

// Presses for "duration" seconds of engine time, the way a long press does: no reply until then.
class Hold : public JobRequest {
 public:
  using JobRequest::JobRequest;
  std::optional<JobResponse> Process() override {
    const double now = engine::Time::timeAsDouble();
    if (m_endTime == 0) {
      m_endTime = now + GetNumber("duration");
      Record("Hold down");
      return std::nullopt;
    }
    if (now < m_endTime) return std::nullopt;
    m_endTime = 0;
    Record("Hold up");
    return StringResponse();
  }

 private:
  double m_endTime = 0;
};

// Fails with its "message" parameter.
class Fail : public JobRequest {
 public:
  using JobRequest::JobRequest;
  std::optional<JobResponse> Process() override { throw std::runtime_error(GetText("message").value_or("")); }
};

}  // namespace Tapwire::Requests

namespace Tapwire::testing {

// One HTTP exchange as it travelled.
struct RawReply {
  std::string head;                           // status line and headers
  int status = 0;
  std::map<std::string, std::string> headers;  // names lower-cased
  std::vector<size_t> chunks;                 // the sizes of the body's chunks, when chunked
  std::string body;                           // de-chunked
};

inline std::string Request(const std::string& method, const std::string& path, const std::string& body = "",
                           const std::string& extraHeaders = "") {
  return method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\n" + extraHeaders + "\r\n" + body;
}

inline std::string Action(const std::string& action, const std::string& params) {
  return R"({"cmd": "action", "action": ")" + action + R"(", "params": )" + params + "}";
}

inline int Connect(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    if (fd >= 0) ::close(fd);
    return -1;
  }
  return fd;
}

inline void SendAll(int fd, const std::string& bytes) {
  for (size_t sent = 0; sent < bytes.size();) {
    const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<size_t>(n);
  }
}

inline RawReply ParseReply(const std::string& raw) {
  RawReply r;
  const size_t headEnd = raw.find("\r\n\r\n");
  if (headEnd == std::string::npos) return r;
  r.head = raw.substr(0, headEnd);
  if (r.head.size() > 12) r.status = std::atoi(r.head.c_str() + 9);
  for (size_t at = r.head.find("\r\n"); at != std::string::npos;) {
    const size_t next = r.head.find("\r\n", at + 2);
    const std::string line = r.head.substr(at + 2, next == std::string::npos ? std::string::npos : next - at - 2);
    const size_t colon = line.find(':');
    std::string name = line.substr(0, colon);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    r.headers[name] = colon == std::string::npos ? "" : line.substr(line.find_first_not_of(' ', colon + 1));
    at = next;
  }
  std::string rest = raw.substr(headEnd + 4);
  if (r.headers["transfer-encoding"] != "chunked") {
    r.body = rest;
    return r;
  }
  for (size_t at = 0; at < rest.size();) {
    const size_t lineEnd = rest.find("\r\n", at);
    if (lineEnd == std::string::npos) break;
    const size_t size = std::stoul(rest.substr(at, lineEnd - at), nullptr, 16);
    if (size == 0) break;
    r.chunks.push_back(size);
    r.body += rest.substr(lineEnd + 2, size);
    at = lineEnd + 2 + size + 2;
  }
  return r;
}

// Sends the request and reads until the server closes the connection (it serves one request each).
inline RawReply Exchange(int port, const std::string& request) {
  const int fd = Connect(port);
  if (fd < 0) return {};
  SendAll(fd, request);
  std::string raw;
  char buffer[4096];
  for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;) raw.append(buffer, static_cast<size_t>(n));
  ::close(fd);
  return ParseReply(raw);
}

// Runs frames (at 60 a second) while a job waits and idles otherwise, until the reply has arrived.
// Should none come, the stop answers whatever waits, so a broken bridge fails the test instead of
// hanging it.
inline RawReply Serve(Server& server, std::future<RawReply>& reply) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (reply.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    if (std::chrono::steady_clock::now() > deadline) {
      ADD_FAILURE() << "no reply in 30 s";
      server.SetEnabled(false);
      break;
    }
    if (server.pendingJobCount() > 0)
      engine::Engine::Get().Step(1.0f / 60.0f);
    else
      std::this_thread::yield();
  }
  return reply.get();
}

class BridgeTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Hollyfen::Debugger::SetEnableLocalLog(true);
    Requests::RanLog().clear();
    object_ = engine::GameObject::Create(std::string(Server::kObjectName));
    object_->SetActive(false);
    server_ = object_->AddComponent<Server>();
    server_->SetListenerPort(0);
    server_->AddActionHandler<Requests::Echo>("Echo");
    server_->AddActionHandler<Requests::Reply>("Reply");
    server_->AddActionHandler<Requests::Hold>("Hold");
    server_->AddActionHandler<Requests::Fail>("Fail");
    object_->SetActive(true);  // wakes and starts listening
    ASSERT_EQ(server_->state(), EServerState::STARTED);
  }

  int port() const { return server_->listenerPort(); }

  std::future<RawReply> Send(const std::string& request) {
    return std::async(std::launch::async, [port = port(), request] { return Exchange(port, request); });
  }
  std::future<RawReply> Post(const std::string& body) { return Send(Request("POST", "/action/", body)); }

  RawReply Serve(std::future<RawReply>& reply) { return testing::Serve(*server_, reply); }
  RawReply Serve(std::future<RawReply>&& reply) { return Serve(reply); }

  // Waits until the server holds this many jobs (requests arrive on other threads).
  void AwaitJobs(size_t count) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (server_->pendingJobCount() < count && std::chrono::steady_clock::now() < deadline)
      std::this_thread::yield();
    ASSERT_EQ(server_->pendingJobCount(), count);
  }

  engine::LogCapture log_;
  engine::GameObject* object_ = nullptr;
  Server* server_ = nullptr;
};

}  // namespace Tapwire::testing
