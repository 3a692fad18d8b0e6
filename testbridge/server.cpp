#include "testbridge/server.h"

#include <httplib.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "engine/game_object.h"
#include "engine/log.h"
#include "platform/debugger.h"
#include "testbridge/action_request.h"
#include "testbridge/error_response.h"
#include "testbridge/requests/request_types.h"

namespace Tapwire {

using Hollyfen::Debugger;

namespace {

// How long a stop lets replies already on their way finish.
constexpr auto kReplyDrainTime = std::chrono::seconds(2);
constexpr const char* kReplyContentType = "text/plain; charset=utf-8";

// "/alive", "/alive/" and anything below it, as the listener's prefix "/alive/" matches.
bool UnderPath(std::string_view path, std::string_view prefix) {
  return path.starts_with(prefix) && (path.size() == prefix.size() || path[prefix.size()] == '/');
}

std::string BaseAddress(int port) { return "http://" + std::string(Server::kHost) + ":" + std::to_string(port); }

}  // namespace

Server::Server() : m_sListenerURI(BaseAddress(kDefaultPort)) {}

Server::~Server() {
  // A world torn down without callbacks still has to end the listener's threads.
  if (m_state == EServerState::STARTED) {
    AbortPendingJobs();
    AwaitAnswers();
    CloseListener();
  }
}

void Server::Awake() { AddActionHandlers(); }

void Server::AddActionHandlers() {
  for (CommandRegistry::CommandType& type : Requests::GetTypesInNameSpace())
    if (!m_requestCommands.Contains(type.name)) m_requestCommands.AddActionHandler(std::move(type));
}

Server* Server::FindActive() {
  engine::GameObject* object = engine::GameObject::Find(kObjectName);
  return object ? object->GetComponent<Server>() : nullptr;
}

void Server::CloseServer() { Debugger::Log("Server: Closing Tapwire Server"); }

void Server::SetListenerPort(int port) {
  port_ = port;
  if (m_state == EServerState::STOPPED) m_sListenerURI = BaseAddress(port);
}

int Server::listenerPort() const {
  const int bound = boundPort_;
  return bound != 0 ? bound : port_;
}

size_t Server::pendingJobCount() const {
  std::lock_guard lock(jobsMutex_);
  return m_requestJobs.size();
}

// ----- start and stop (main thread) -----

void Server::StartServer() {
  if (m_state != EServerState::STOPPED || m_stateTransition == EServerStateTransition::STARTING) return;
  m_stateTransition = EServerStateTransition::STARTING;

  auto listener = std::make_unique<httplib::Server>();
  // One worker and one request per connection: requests are answered strictly one after another.
  listener->new_task_queue = [] { return new httplib::ThreadPool(1); };  // the listener owns it
  listener->set_keep_alive_max_count(1);
  listener->set_payload_max_length(kMaxRequestBytes);
  // The listener's default also shares the port (SO_REUSEPORT), which would let a second program on
  // it take the driver's requests; only a quick rebind after a restart is wanted.
  listener->set_socket_options([](socket_t sock) {
    const int yes = 1;
    ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  // Any method reaches the two paths.
  auto accept = [this](const httplib::Request& q, httplib::Response& s) { AcceptContext(q, s); };
  listener->Get(".*", accept);
  listener->Post(".*", accept);
  listener->Put(".*", accept);
  listener->Patch(".*", accept);
  listener->Delete(".*", accept);
  listener->Options(".*", accept);
  listener->set_error_handler([](const httplib::Request&, httplib::Response& s) {
    if (s.status != 413) return;
    s.set_content(ErrorResponse().ToString(), kReplyContentType);
  });

  const std::string host(kHost);
  int port = port_;
  if (port == 0)
    port = listener->bind_to_any_port(host);
  else if (!listener->bind_to_port(host, port))
    port = -1;
  if (port <= 0) {
    const int error = errno;
    Debugger::LogError("Server: Cannot listen on " + host + ":" + std::to_string(port_) + " (" +
                       std::strerror(error) + ")");
    m_stateTransition = EServerStateTransition::NONE;
    return;
  }
  boundPort_ = port;
  m_sListenerURI = BaseAddress(port);
  m_listener = std::move(listener);
  {
    std::lock_guard lock(jobsMutex_);
    acceptingJobs_ = true;
  }
  listenerEnded_ = false;
  m_listenerThread = std::thread(&Server::Run, this);
  // A stop must find the listener running, or it would not end its loop.
  while (!m_listener->is_running() && !listenerEnded_) std::this_thread::yield();

  Started.Invoke();
  Debugger::Log("Server: Started Tapwire Server");
  m_state = EServerState::STARTED;
  m_stateTransition = EServerStateTransition::NONE;
}

void Server::StopServer() {
  if (m_state != EServerState::STARTED || m_stateTransition == EServerStateTransition::STOPPING) return;
  m_stateTransition = EServerStateTransition::STOPPING;
  StopListening();
}

void Server::StopListening() {
  AbortPendingJobs();
  AwaitAnswers();
  CloseListener();
  Stopped.Invoke();
  Debugger::Log("Server: Stopped Tapwire Server");
  m_state = EServerState::STOPPED;
  m_stateTransition = EServerStateTransition::NONE;
}

void Server::AbortPendingJobs() {
  std::deque<std::shared_ptr<Job>> pending;
  {
    std::lock_guard lock(jobsMutex_);
    acceptingJobs_ = false;
    pending.swap(m_requestJobs);
  }
  for (const std::shared_ptr<Job>& job : pending) job->Abort(ErrorResponse());
}

// The listener cuts short a chunked reply it is still writing when it stops; a driver that does not
// read its reply cannot hold the game longer than this.
void Server::AwaitAnswers() {
  std::unique_lock lock(jobsMutex_);
  answered_.wait_for(lock, kReplyDrainTime, [this] { return answering_ == 0; });
}

void Server::CloseListener() {
  if (m_listener) m_listener->stop();
  if (m_listenerThread.joinable()) m_listenerThread.join();
  m_listener.reset();
  boundPort_ = 0;
}

// ----- the listener's threads -----

void Server::Run() {
  try {
    m_listener->listen_after_bind();
  } catch (const std::exception& e) {
    engine::Log::Exception(std::string("Server: ") + e.what());
  } catch (...) {
    engine::Log::Exception("Server: the listener failed");
  }
  listenerEnded_ = true;
}

void Server::AcceptContext(const httplib::Request& request, httplib::Response& response) {
  {
    std::lock_guard lock(jobsMutex_);
    ++answering_;
  }
  std::string reply = ErrorResponse().ToString();
  if (UnderPath(request.path, "/alive")) {
    reply = kAliveReply;
  } else if (UnderPath(request.path, "/action")) {
    const std::string contentType = request.get_header_value("Content-Type");
    if (std::optional<std::string> body = ActionRequest::DecodeBody(request.body, contentType))
      reply = AnswerAction(*body);
    else
      Debugger::LogWarning("Server: Cannot read a request body in the charset of \"" + contentType + "\"");
  } else {
    response.status = 404;  // outside the listener's two paths
    EndAnswer();
    return;
  }
  WriteReply(response, std::move(reply));
}

std::string Server::AnswerAction(std::string_view body) {
  const std::shared_ptr<Job> job = QueueActionRequest(body);
  if (!job) return ErrorResponse().ToString();
  job->Await();
  return job->Response()->ToString();
}

std::shared_ptr<Job> Server::QueueActionRequest(std::string_view body) {
  auto refuse = [](const std::string& reason) {
    Debugger::LogWarning(reason);
    return std::shared_ptr<Job>();
  };
  ActionRequest parsed = ActionRequest::Parse(body);
  if (!parsed.ok()) return refuse(parsed.error);
  if (parsed.cmd != "action") return refuse("Server: Cannot queue an action of unknown command type: " + parsed.cmd);
  std::unique_ptr<JobRequest> command;
  try {
    command = m_requestCommands.Create(parsed.action, std::move(parsed.params));
  } catch (const std::exception& e) {
    return refuse(e.what());
  }
  if (!command) return refuse("Server: unhandled action: " + parsed.action);
  auto job = std::make_shared<Job>(std::move(command));
  {
    std::lock_guard lock(jobsMutex_);
    if (acceptingJobs_) {
      m_requestJobs.push_back(job);
      return job;
    }
  }
  return refuse("Server: Stopping; the action " + parsed.action + " is not run");
}

// UTF-8, chunked, in flushed pieces of at most 1000 bytes. The listener declares a content type on
// every reply, so we name the true one. While the server stops, the listener cuts chunked writes
// short, so a reply then goes whole in one plain body.
void Server::WriteReply(httplib::Response& response, std::string reply) {
  bool chunked;
  {
    std::lock_guard lock(jobsMutex_);
    chunked = acceptingJobs_;
  }
  if (!chunked) {
    response.set_content(reply, kReplyContentType);
    EndAnswer();
    return;
  }
  auto text = std::make_shared<const std::string>(std::move(reply));
  response.set_chunked_content_provider(
      kReplyContentType,
      [text](size_t offset, httplib::DataSink& sink) {
        if (offset >= text->size()) {
          sink.done();
          return true;
        }
        return sink.write(text->data() + offset, std::min(kReplyPieceBytes, text->size() - offset));
      },
      [this](bool) { EndAnswer(); });
}

void Server::EndAnswer() {
  {
    std::lock_guard lock(jobsMutex_);
    --answering_;
  }
  answered_.notify_all();
}

// ----- the main thread's frame -----

void Server::Update() {
  // The listener ended by itself (its socket failed): stop as a disable would.
  if (listenerEnded_ && m_state == EServerState::STARTED && m_stateTransition == EServerStateTransition::NONE) {
    m_stateTransition = EServerStateTransition::STOPPING;
    StopListening();
  }
  ProcessNextJob();
}

void Server::ProcessNextJob() {
  std::shared_ptr<Job> job;
  {
    std::lock_guard lock(jobsMutex_);
    if (m_requestJobs.empty()) return;
    job = m_requestJobs.front();
  }
  Debugger::Log(job->processLog());
  job->Process();
  if (!job->IsComplete()) return;
  std::lock_guard lock(jobsMutex_);
  if (!m_requestJobs.empty() && m_requestJobs.front() == job) m_requestJobs.pop_front();
}

}  // namespace Tapwire
