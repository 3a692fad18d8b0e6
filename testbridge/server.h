#pragma once
// The test-automation bridge's HTTP endpoint, a component on the scene object "AppiumServer". A
// listener on the loopback interface answers "/alive/" itself and hands each "/action/" command to the
// main thread as a Job; the main thread runs the head job once a frame, so commands run one per frame
// in arrival order and touch the game only there. Requests are served one after another.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/component.h"
#include "engine/input/multicast_event.h"
#include "testbridge/command_registry.h"
#include "testbridge/job.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace Tapwire {

enum class EServerState { STOPPED = 0, STARTED = 1 };
enum class EServerStateTransition { NONE = 0, STOPPING = 1, STARTING = 2 };

using ListenerStartedEventHandler = engine::MulticastEvent<>;
using LIstenerStoppedEventHandler = engine::MulticastEvent<>;

class Server : public engine::Component {
 public:
  static constexpr std::string_view kObjectName = "AppiumServer";
  static constexpr std::string_view kHost = "127.0.0.1";
  static constexpr int kDefaultPort = 14813;
  // Commands are small; a larger body is refused (413) before it is read.
  static constexpr size_t kMaxRequestBytes = size_t{1} << 20;
  static constexpr size_t kReplyPieceBytes = 1000;
  static constexpr std::string_view kAliveReply = "Appium-Tapwire Socket Server Ready";

  Server();
  ~Server() override;

  void Awake() override;
  void OnEnable() override { StartServer(); }
  void OnDisable() override { StopServer(); }
  void OnDestroy() override { CloseServer(); }
  void Update() override;

  void StartServer();
  // Every request still waiting for its job is answered with the error reply first, so the stop never
  // waits on the main thread that is running it.
  void StopServer();
  void CloseServer();

  // The Server on the active object "AppiumServer"; none when there is none.
  static Server* FindActive();

  // Registers every command the bridge offers (skipping names already taken).
  void AddActionHandlers();
  template <class T>
  bool AddActionHandler(std::string name) {
    return m_requestCommands.AddActionHandler<T>(std::move(name));
  }
  std::vector<std::string> requestCommands() const { return m_requestCommands.requestCommands(); }

  // Any thread: turns an "/action/" body into a queued job. Null, with the reason logged, when the body
  // is refused (not a command object, an unknown cmd or action, no params) or the server is stopping.
  std::shared_ptr<Job> QueueActionRequest(std::string_view body);
  // Any thread but the main one: the reply text for an "/action/" body, once the main thread has run it.
  std::string AnswerAction(std::string_view body);

  // The port to listen on from the next start; 0 lets the system pick a free one.
  void SetListenerPort(int port);
  // The port listened on while started, else the one asked for.
  int listenerPort() const;
  // "http://127.0.0.1:" and the port.
  const std::string& listenerURI() const { return m_sListenerURI; }
  EServerState state() const { return m_state; }
  EServerStateTransition stateTransition() const { return m_stateTransition; }
  size_t pendingJobCount() const;

  ListenerStartedEventHandler Started;
  LIstenerStoppedEventHandler Stopped;

 private:
  void Run();
  void AcceptContext(const httplib::Request& request, httplib::Response& response);
  void WriteReply(httplib::Response& response, std::string reply);
  void EndAnswer();
  void ProcessNextJob();
  void StopListening();
  void AbortPendingJobs();
  void AwaitAnswers();
  void CloseListener();

  std::string m_sListenerURI;
  int port_ = kDefaultPort;
  std::atomic<int> boundPort_{0};
  std::unique_ptr<httplib::Server> m_listener;
  std::atomic<EServerState> m_state{EServerState::STOPPED};
  std::atomic<EServerStateTransition> m_stateTransition{EServerStateTransition::NONE};
  std::thread m_listenerThread;
  std::atomic<bool> listenerEnded_{false};
  CommandRegistry m_requestCommands;

  mutable std::mutex jobsMutex_;
  std::deque<std::shared_ptr<Job>> m_requestJobs;
  bool acceptingJobs_ = false;  // false while stopped or stopping: requests are refused, not queued
  // Requests being answered, until their reply has been written; a stop lets them finish first.
  std::condition_variable answered_;
  int answering_ = 0;
};

}  // namespace Tapwire
