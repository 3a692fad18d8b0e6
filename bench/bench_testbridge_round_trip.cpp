// The round trip of one command through the test-automation bridge to the headless game: the request
// over loopback HTTP, the job queued, run by the next frame on the game's thread, the reply written
// back. The game steps frames back to back, so what the command costs beyond a frame is the bridge's
// own. Target: under 2 ms beyond the frame wait.

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <future>
#include <string>
#include <thread>

#include "app/game_loop.h"
#include "bench/ratio_reporter.h"
#include "engine/engine.h"
#include "engine/engine_scene.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "testbridge/server.h"
#include "testbridge/string_response.h"

namespace {

class Ping : public Tapwire::JobRequest {
 public:
  using JobRequest::JobRequest;
  std::optional<Tapwire::JobResponse> Process() override { return Tapwire::StringResponse("pong"); }
};

// The game booted headless on a thread of its own, with its bridge on a free port.
class HeadlessGame {
 public:
  HeadlessGame() {
    std::promise<int> port;
    std::future<int> bound = port.get_future();
    thread_ = std::thread([this, &port] { Run(port); });
    port_ = bound.get();
  }
  ~HeadlessGame() {
    stop_ = true;
    thread_.join();
  }
  int port() const { return port_; }
  // The mean frame so far.
  double frameMilliseconds() const {
    const long long frames = frames_;
    const auto elapsed = std::chrono::steady_clock::now() - start_.load();
    return frames > 0 ? std::chrono::duration<double, std::milli>(elapsed).count() / static_cast<double>(frames) : 0;
  }

 private:
  void Run(std::promise<int>& port) {
    using namespace engine;
    Engine::Reset();
    app::SetUpScreen(640, 960);
    app::RegisterContent();
    SceneManager::LoadScene("Boot");
    GameObject* bridge = GameObject::Create(std::string(Tapwire::Server::kObjectName));
    bridge->SetActive(false);
    auto* server = bridge->AddComponent<Tapwire::Server>();
    server->SetListenerPort(0);
    server->AddActionHandler<Ping>("Ping");
    bridge->SetActive(true);
    port.set_value(server->listenerPort());
    Engine& e = Engine::Get();
    start_ = std::chrono::steady_clock::now();
    for (; !stop_; ++frames_) e.Step(1.0f / 60);
    Engine::Reset();
  }

  std::thread thread_;
  std::atomic<bool> stop_{false};
  int port_ = 0;
  std::atomic<long long> frames_{0};
  std::atomic<std::chrono::steady_clock::time_point> start_{std::chrono::steady_clock::now()};
};

HeadlessGame* game = nullptr;

void BM_AliveRoundTrip(benchmark::State& state) {
  httplib::Client client("127.0.0.1", game->port());
  for (auto _ : state) {
    auto reply = client.Get("/alive/");
    if (!reply || reply->body != "Appium-Tapwire Socket Server Ready") state.SkipWithError("no banner");
  }
}
BENCHMARK(BM_AliveRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CommandRoundTrip(benchmark::State& state) {
  httplib::Client client("127.0.0.1", game->port());
  const std::string body = R"({"cmd": "action", "action": "Ping", "params": {}})";
  for (auto _ : state) {
    auto reply = client.Post("/action/", body, "application/json");
    if (!reply || reply->body.find("\"pong\"") == std::string::npos) state.SkipWithError("no reply");
  }
}
BENCHMARK(BM_CommandRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime();

void Summary(const bench::RatioReporter& r) {
  const double command = r.At("BM_CommandRoundTrip/real_time"), alive = r.At("BM_AliveRoundTrip/real_time");
  const double frame = game->frameMilliseconds();
  if (command <= 0) return;
  std::printf("\ncommand round trip %.3f ms (/alive/ alone %.3f ms); a frame of the headless game %.1f us;\n"
              "beyond the frame wait %.3f ms, target < 2 ms: %s\n",
              command, alive, frame * 1000.0, command - frame, command - frame < 2.0 ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
  engine::Log::SetEcho(false);
  HeadlessGame running;
  game = &running;
  return bench::RunWithSummary(argc, argv, Summary);
}
