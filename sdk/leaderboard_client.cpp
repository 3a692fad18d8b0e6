/*
 * Turns each service call into a Call record that a worker thread fills and the main thread
 * finishes. Start builds the record and launches the worker, Run does the HTTP exchange and sets
 * `done`, and Pump collects the done records, joins their workers and runs `finish`, which turns
 * the outcome into a result or an error. Settings, title id, session and pending calls sit in one
 * State without a lock, so the public functions belong on the main thread and a worker uses only
 * its own Call. The session is copied when a call starts, so a login must have been pumped through
 * before calls that need it.
 */
#include "sdk/leaderboard_client.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"

namespace sdk {
namespace {

using nlohmann::json;
using Kind = LeaderboardError::Kind;

// One call: the request as sent, then what came back. The worker writes the outcome and then sets
// `done`; the main thread reads it only after that.
struct Call {
  // The request fields are copies taken at the start, so a later Configure, SetTitleId or login
  // does not change a call under way.
  std::string name;
  std::string body;
  std::string session;
  std::string titleId;
  LeaderboardSettings settings;
  std::optional<LeaderboardError> early;  // failed before anything was sent

  // Stays 0 without a usable answer. An overlong answer leaves it 0 too, which is why `finish`
  // looks at `tooLong` first.
  int status = 0;
  std::string reply;
  std::string transportError;
  bool timedOut = false;
  bool tooLong = false;

  // The release store here pairs with the acquire load in Pump and makes the plain outcome fields
  // above visible to the main thread without a lock.
  std::atomic<bool> done{false};
  std::mutex clientMutex;  // guards `client` and `stopped` between the worker and Reset
  // Points at a local of Run, so it is set only while that object lives and may be used only under
  // the mutex.
  httplib::Client* client = nullptr;
  // Covers a Reset that arrives before the worker has published its client: the worker then leaves
  // without sending.
  bool stopped = false;
  std::thread worker;

  // Main thread: the caller's callbacks, given the outcome.
  std::function<void(Call&)> finish;
};

struct State {
  LeaderboardSettings settings;
  std::string titleId;
  std::string session;
  // Held by pointer so that a Call keeps its address when the vector grows or is compacted; its
  // worker holds a reference to it.
  std::vector<std::unique_ptr<Call>> calls;
  std::vector<std::unique_ptr<Call>> finished;  // reused by the pump
  bool hooked = false;
};

// A function-local static is built on first use, so code running during static initialisation can
// reach it too.
State& S() {
  static State s;
  return s;
}

// Registered during static initialisation; the comma expression only gives the constant a value.
const bool resetHooked = (engine::Engine::AddResetHook([] { LeaderboardClient::Reset(); }), true);

void EnsureHooked() {
  (void)resetHooked;
  // Start comes through here for every call; the flag keeps the pump from being added to the phase
  // each time.
  if (S().hooked) return;
  S().hooked = true;
  engine::Engine::Get().AddPhaseHook(engine::FramePhase::Input, &LeaderboardClient::Pump);
}

// Splits the limit into whole seconds and microseconds: 2.5 becomes 2 and 500000. Connecting,
// reading and writing each get the full limit.
void SetTimeouts(httplib::Client& client, double seconds) {
  const auto whole = static_cast<time_t>(seconds);
  const auto micro = static_cast<time_t>((seconds - static_cast<double>(whole)) * 1e6);
  client.set_connection_timeout(whole, micro);
  client.set_read_timeout(whole, micro);
  client.set_write_timeout(whole, micro);
}

// The worker's whole life. Both ways out set `done` as the last step, because from then on the
// main thread may read the record.
void Run(Call& c) {
  httplib::Client client(c.settings.host);
  SetTimeouts(client, c.settings.timeoutSeconds);
  // A redirect then comes back as an ordinary 3xx answer, which `finish` reports as an error, and
  // the session header goes only to the configured host.
  client.set_follow_location(false);
  {
    // Shares the lock with Reset: a Reset that came first is seen here and nothing is sent, while
    // a later one finds the pointer set.
    std::lock_guard lock(c.clientMutex);
    if (c.stopped) {
      c.done.store(true, std::memory_order_release);
      return;
    }
    c.client = &client;
  }
  httplib::Request req;
  req.method = "POST";
  req.path = std::string(LeaderboardClient::kPathPrefix) + c.name;
  req.headers.emplace("Content-Type", "application/json");
  req.headers.emplace(std::string(LeaderboardClient::kTitleHeader), c.titleId);
  if (!c.session.empty()) req.headers.emplace(std::string(LeaderboardClient::kSessionHeader), c.session);
  req.body = c.body;
  std::string reply;
  // Collects the body piece by piece so that the size is checked before each append. Exactly
  // 1048576 bytes still pass; one more sets `tooLong`, and returning false makes the library
  // abandon the transfer.
  req.content_receiver = [&](const char* data, size_t n, uint64_t, uint64_t) {
    if (reply.size() + n > LeaderboardClient::kMaxReplyBytes) {
      c.tooLong = true;
      return false;
    }
    reply.append(data, n);
    return true;
  };
  httplib::Response res;
  httplib::Error error = httplib::Error::Success;
  const auto start = std::chrono::steady_clock::now();
  const bool answered = client.send(req, res, error);
  const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  {
    // The client is destroyed when Run returns, so the pointer is withdrawn under the lock, where
    // Reset cannot be in the middle of stopping it.
    std::lock_guard lock(c.clientMutex);
    c.client = nullptr;
  }
  if (answered && !c.tooLong) {
    c.status = res.status;
    c.reply = std::move(reply);
  } else if (!c.tooLong) {
    c.transportError = httplib::to_string(error);
    // An expired read or write is reported with the same error as a broken connection, so the time
    // taken decides. With a limit of 0.3 s, a read error after 0.27 s or more is a timeout and one
    // after 0.1 s is a network failure.
    c.timedOut = error == httplib::Error::ConnectionTimeout ||
                 ((error == httplib::Error::Read || error == httplib::Error::Write) &&
                  took >= c.settings.timeoutSeconds * 0.9);
  }
  c.done.store(true, std::memory_order_release);
}

LeaderboardError Error(Kind kind, std::string message, int status = 0) {
  return LeaderboardError{kind, status, std::move(message)};
}

// The error of an answer that is not a success.
LeaderboardError ErrorOfAnswer(int status, const std::string& body) {
  // Parsed without exceptions: a body that is not JSON gives a value that is no object, code and
  // message stay empty, and the status alone decides. An HTML page with status 503 becomes Server
  // with the text "HTTP 503".
  const json doc = json::parse(body, nullptr, false);
  std::string code, message;
  if (doc.is_object()) {
    if (auto it = doc.find("error"); it != doc.end() && it->is_string()) code = it->get<std::string>();
    if (auto it = doc.find("errorMessage"); it != doc.end() && it->is_string()) message = it->get<std::string>();
  }
  // Joins what is there: "InvalidName" and "too short" give "InvalidName: too short", and either
  // one alone stands by itself.
  const std::string text = code.empty() ? message : (message.empty() ? code : code + ": " + message);
  // The order matters. The named codes are tested before the 4xx range, so a 400 with
  // NameNotAvailable keeps its own kind instead of becoming InvalidRequest, and a 401 wins over
  // any code.
  if (status == 401 || code == "NotAuthenticated") return Error(Kind::NotSignedIn, text, status);
  if (code == "NameNotAvailable") return Error(Kind::NameNotAvailable, text, status);
  if (code == "InvalidName") return Error(Kind::InvalidName, text, status);
  if (status >= 400 && status < 500) return Error(Kind::InvalidRequest, text, status);
  return Error(Kind::Server, text.empty() ? "HTTP " + std::to_string(status) : text, status);
}

// Reading a reply: each getter throws Malformed naming what is wrong.
struct Malformed {
  // Meant to be thrown only inside a `read` function, where `finish` catches it and reports
  // MalformedReply.
  std::string what;
};

// The returned reference points into the given document and is good only as long as that lives.
const json& Field(const json& object, const char* key) {
  if (!object.is_object()) throw Malformed{"not an object where \"" + std::string(key) + "\" should be"};
  auto it = object.find(key);
  if (it == object.end()) throw Malformed{"\"" + std::string(key) + "\" is missing"};
  return *it;
}

std::string Text(const json& object, const char* key) {
  const json& v = Field(object, key);
  if (!v.is_string()) throw Malformed{"\"" + std::string(key) + "\" is not a text"};
  return v.get<std::string>();
}

// An optional text: absent or null reads "".
std::string OptionalText(const json& object, const char* key) {
  if (!object.is_object()) throw Malformed{"not an object"};
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return "";
  if (!it->is_string()) throw Malformed{"\"" + std::string(key) + "\" is not a text"};
  return it->get<std::string>();
}

// The range is checked before narrowing, so 2147483648 is refused instead of turning negative. A
// number written as 12.0 is refused too, since the parser keeps it as floating point.
int Integer(const json& object, const char* key) {
  const json& v = Field(object, key);
  if (!v.is_number_integer()) throw Malformed{"\"" + std::string(key) + "\" is not a whole number"};
  const auto n = v.get<long long>();
  if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
    throw Malformed{"\"" + std::string(key) + "\" is out of range"};
  return static_cast<int>(n);
}

// A profile without an id is malformed, while a player without a name is normal.
PlayerProfileModel Profile(const json& object) {
  return PlayerProfileModel{Text(object, "PlayerId"), OptionalText(object, "DisplayName")};
}

// Goes through a stream because that prints 0.3 as "0.3", where std::to_string would give
// "0.300000".
std::string Seconds(double s) {
  std::ostringstream out;
  out << s << " s";
  return out.str();
}

// Bytes that are not valid UTF-8, in a player name for instance, are replaced; by default the
// library would throw here, before the call had even started.
std::string Dump(const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace); }

// Starts a call, or queues its early failure (`refusal`, or a missing host, title or session) for the
// next pump. `read` turns a success's JSON into the result; it throws Malformed for anything unexpected.
template <class Result>
void Start(std::string name, const json& body, bool needsSession, std::function<Result(const json&)> read,
           LeaderboardClient::ResultCallback<Result> onResult, LeaderboardClient::ErrorCallback onError,
           std::optional<LeaderboardError> refusal = std::nullopt) {
  State& s = S();
  EnsureHooked();
  auto c = std::make_unique<Call>();
  c->name = std::move(name);
  c->body = Dump(body);
  c->session = s.session;
  c->settings = s.settings;
  c->titleId = s.titleId.empty() ? s.settings.titleId : s.titleId;
  // Runs in the pump and calls at most one of the two callbacks, either of which may be null. The
  // checks go from the outside in: refused before sending, too long, no answer, bad status, not
  // JSON, wrong shape. Each later check relies on the earlier ones having passed.
  c->finish = [read = std::move(read), onResult = std::move(onResult), onError = std::move(onError)](Call& call) {
    auto fail = [&](const LeaderboardError& e) {
      engine::Log::Warning("Leaderboard service: " + call.name + " failed: " + e.Text());
      if (e.kind == Kind::NotSignedIn) S().session.clear();  // the service dropped it: log in again
      // Comes after the session is cleared, so a handler already finds IsSignedIn false and can
      // log in again at once.
      if (onError) onError(e);
    };
    if (call.early) return fail(*call.early);
    if (call.tooLong)
      return fail(Error(Kind::MalformedReply, "the answer is longer than " + std::to_string(LeaderboardClient::kMaxReplyBytes) + " bytes"));
    if (call.status == 0)
      return fail(call.timedOut ? Error(Kind::Timeout, "no answer within " + Seconds(call.settings.timeoutSeconds))
                                : Error(Kind::Network, call.transportError.empty() ? "no answer" : call.transportError));
    if (call.status < 200 || call.status >= 300) return fail(ErrorOfAnswer(call.status, call.reply));
    const json doc = json::parse(call.reply, nullptr, false);
    if (doc.is_discarded()) return fail(Error(Kind::MalformedReply, "the answer is not JSON", call.status));
    std::optional<Result> result;
    try {
      result = read(doc);
    } catch (const Malformed& m) {
      return fail(Error(Kind::MalformedReply, m.what, call.status));
    } catch (const json::exception& e) {
      return fail(Error(Kind::MalformedReply, e.what(), call.status));
    }
    // Called outside the try block, so an exception thrown by the game's own callback is not
    // mistaken for a malformed reply.
    if (onResult) onResult(*result);
  };
  // The first reason that applies wins: with no host set, a login with an empty custom id fails as
  // NotConfigured and not as InvalidRequest.
  if (s.settings.host.empty())
    c->early = Error(Kind::NotConfigured, "no leaderboard host is set");
  else if (c->titleId.empty())
    c->early = Error(Kind::NotConfigured, "no title id is set");
  else if (refusal)
    c->early = std::move(refusal);
  else if (needsSession && c->session.empty())
    c->early = Error(Kind::NotSignedIn, "no login yet");
  // Taken before the pointer moves into the list; the Call itself stays where it is.
  Call& call = *c;
  s.calls.push_back(std::move(c));
  // A refused call gets no thread and is done at once, yet its error still waits for a pump, so
  // callbacks do not run inside the function that made the call.
  if (call.early)
    call.done.store(true, std::memory_order_release);
  else
    call.worker = std::thread([&call] { Run(call); });
}

}  // namespace

// Without a default label a compiler can point out a kind that was added but not named here; the
// last return serves values outside the enum.
const char* LeaderboardError::KindName(Kind kind) {
  switch (kind) {
    case Kind::NotConfigured: return "NotConfigured";
    case Kind::Network: return "Network";
    case Kind::Timeout: return "Timeout";
    case Kind::NotSignedIn: return "NotSignedIn";
    case Kind::NameNotAvailable: return "NameNotAvailable";
    case Kind::InvalidName: return "InvalidName";
    case Kind::InvalidRequest: return "InvalidRequest";
    case Kind::Server: return "Server";
    case Kind::MalformedReply: return "MalformedReply";
  }
  return "Unknown";
}

// Gives "InvalidName (HTTP 400): too short", or "NotSignedIn: no login yet" when no answer came.
std::string LeaderboardError::Text() const {
  std::string out = KindName(kind);
  if (httpStatus != 0) out += " (HTTP " + std::to_string(httpStatus) + ")";
  if (!message.empty()) out += ": " + message;
  return out;
}

// Leaves the session and a title id given to SetTitleId in place.
void LeaderboardClient::Configure(LeaderboardSettings settings) { S().settings = std::move(settings); }
const LeaderboardSettings& LeaderboardClient::Settings() { return S().settings; }
bool LeaderboardClient::IsConfigured() { return !S().settings.host.empty(); }

// The reference leads into the shared state and follows later changes, so copy the text to keep
// it.
const std::string& LeaderboardClient::TitleId() {
  return S().titleId.empty() ? S().settings.titleId : S().titleId;
}
void LeaderboardClient::SetTitleId(std::string titleId) { S().titleId = std::move(titleId); }
bool LeaderboardClient::IsSignedIn() { return !S().session.empty(); }

// An empty TitleId in the request falls back to the client's. Only the body takes the request's
// title id; the header carries the client's own, so the two can differ.
void LeaderboardClient::LoginWithCustomID(const LoginWithCustomIDRequest& request, ResultCallback<LoginResult> onResult,
                                          ErrorCallback onError) {
  json body = {{"CustomId", request.CustomId}, {"CreateAccount", request.CreateAccount},
               {"TitleId", request.TitleId.empty() ? TitleId() : request.TitleId}};
  Start<LoginResult>(
      "LoginWithCustomID", body, false,
      [](const json& doc) {
        LoginResult r{Text(doc, "PlayerId"), false};
        // Absent or not a boolean reads as false. The lookup is safe on any reply that gets here,
        // as Text has already thrown for one that is no object.
        if (auto it = doc.find("NewlyCreated"); it != doc.end() && it->is_boolean()) r.NewlyCreated = it->get<bool>();
        const std::string ticket = Text(doc, "SessionTicket");
        // An empty session means signed out everywhere in this client, so an empty ticket cannot
        // pass as a successful login.
        if (ticket.empty()) throw Malformed{"\"SessionTicket\" is empty"};
        // Stored only after the checks, so a malformed reply leaves the earlier session alone, and
        // before onResult, so that callback can start calls that need it.
        S().session = ticket;  // main thread: read runs in the pump
        return r;
      },
      std::move(onResult), std::move(onError),
      request.CustomId.empty() ? std::optional(Error(Kind::InvalidRequest, "no custom id to log in with")) : std::nullopt);
}

// The name goes out unchecked; the service judges it, and its refusal arrives as NameNotAvailable
// or InvalidName. The result holds the name from the reply, not the one sent.
void LeaderboardClient::UpdateUserTitleDisplayName(const UpdateUserTitleDisplayNameRequest& request,
                                                   ResultCallback<UpdateUserTitleDisplayNameResult> onResult,
                                                   ErrorCallback onError) {
  Start<UpdateUserTitleDisplayNameResult>(
      "UpdateUserTitleDisplayName", json{{"DisplayName", request.DisplayName}}, true,
      [](const json& doc) { return UpdateUserTitleDisplayNameResult{Text(doc, "DisplayName")}; }, std::move(onResult),
      std::move(onError));
}

void LeaderboardClient::UpdatePlayerStatistics(const UpdatePlayerStatisticsRequest& request,
                                               ResultCallback<UpdatePlayerStatisticsResult> onResult,
                                               ErrorCallback onError) {
  // Made an array explicitly, so that no updates are sent as [] and not as null.
  json list = json::array();
  for (const StatisticUpdate& u : request.Statistics) list.push_back({{"StatisticName", u.StatisticName}, {"Value", u.Value}});
  Start<UpdatePlayerStatisticsResult>(
      "UpdatePlayerStatistics", json{{"Statistics", list}}, true,
      [](const json& doc) {
        if (!doc.is_object()) throw Malformed{"not an object"};
        return UpdatePlayerStatisticsResult{};
      },
      std::move(onResult), std::move(onError));
}

// The request has no fields, so the body is an empty object and only the session header tells
// whose profile is wanted.
void LeaderboardClient::GetPlayerProfile(const GetPlayerProfileRequest&, ResultCallback<GetPlayerProfileResult> onResult,
                                         ErrorCallback onError) {
  Start<GetPlayerProfileResult>(
      "GetPlayerProfile", json::object(), true,
      [](const json& doc) { return GetPlayerProfileResult{Profile(Field(doc, "PlayerProfile"))}; }, std::move(onResult),
      std::move(onError));
}

void LeaderboardClient::GetLeaderboard(const GetLeaderboardRequest& request, ResultCallback<GetLeaderboardResult> onResult,
                                       ErrorCallback onError) {
  json body = {{"StatisticName", request.StatisticName},
               {"StartPosition", request.StartPosition},
               {"MaxResultsCount", request.MaxResultsCount},
               {"ProfileConstraints",
                {{"ShowDisplayName", request.ProfileConstraints.ShowDisplayName},
                 {"ShowLocations", request.ProfileConstraints.ShowLocations}}}};
  Start<GetLeaderboardResult>(
      "GetLeaderboard", body, true,
      [](const json& doc) {
        const json& list = Field(doc, "Leaderboard");
        // Looping over a JSON object would silently walk its values, so anything but an array is
        // refused first. An empty array is a valid, empty page.
        if (!list.is_array()) throw Malformed{"\"Leaderboard\" is not a list"};
        GetLeaderboardResult r;
        r.Leaderboard.reserve(list.size());
        // One bad entry throws and fails the whole page; the game does not get part of it. Rows
        // keep the order and positions of the reply.
        for (const json& e : list) {
          PlayerLeaderboardEntry entry;
          entry.DisplayName = OptionalText(e, "DisplayName");
          entry.Profile = Profile(Field(e, "Profile"));
          entry.StatValue = Integer(e, "StatValue");
          entry.Position = Integer(e, "Position");
          r.Leaderboard.push_back(std::move(entry));
        }
        return r;
      },
      std::move(onResult), std::move(onError));
}

void LeaderboardClient::Pump() {
  State& s = S();
  if (s.calls.empty()) return;
  s.finished.clear();
  // Moving a done call out leaves a null in its place and keeps the order of the calls. One still
  // running is passed over and does not hold up those behind it.
  for (auto& c : s.calls)
    if (c->done.load(std::memory_order_acquire)) s.finished.push_back(std::move(c));
  if (s.finished.empty()) return;
  // The nulls must go before any callback runs, because Start, PendingCount and Reset take each
  // entry for a real call.
  std::erase(s.calls, nullptr);
  // Callbacks may start calls or reset the client; they work on a list of their own.
  std::vector<std::unique_ptr<Call>> ready;
  ready.swap(s.finished);
  for (auto& c : ready) {
    // Destroying a thread that is still joinable ends the program, so the join comes before the
    // Call is freed. It hardly waits, since `done` is the worker's last step; refused calls have
    // no worker.
    if (c->worker.joinable()) c->worker.join();
    c->finish(*c);
  }
  // Frees the calls but keeps the vector's capacity, which is what gets handed back.
  ready.clear();
  if (s.finished.empty()) s.finished.swap(ready);  // keep the buffer
}

int LeaderboardClient::PendingCount() { return static_cast<int>(S().calls.size()); }

// Goes over the calls twice: all are told to stop before the first join, so the waits overlap
// instead of adding up.
void LeaderboardClient::Reset() {
  State& s = S();
  for (auto& c : s.calls) {
    std::lock_guard lock(c->clientMutex);
    c->stopped = true;
    if (c->client) c->client->stop();
  }
  for (auto& c : s.calls)
    if (c->worker.joinable()) c->worker.join();
  // Only after the joins, as the workers hold references into these records.
  s.calls.clear();
  s.finished.clear();
  s.settings = {};
  s.titleId.clear();
  s.session.clear();
  // Makes the next call hook the pump into the engine again.
  s.hooked = false;
}

}  // namespace sdk
