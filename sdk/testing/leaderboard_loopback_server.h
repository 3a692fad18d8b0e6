/*
 * Runs an HTTP server on its own thread and sends each posted call through one handler. Under a
 * single mutex the handler records the request, waits while that call is held, applies one queued
 * fault if there is one, and only then works on the stored data. Tests script and inspect the same
 * state through the public methods, which take the same mutex. Apart from logging in, calls need
 * the session ticket that a login hands out.
 */
#pragma once
// Tests only: a leaderboard service on the loopback interface, in the test's own process, speaking the
// client's protocol. It keeps accounts by custom id, sessions, unique display names, statistics (the
// last value sent) and ranked pages, records every request, and can be scripted to fail a call, answer
// it with garbage, or hold it unanswered until released.

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "sdk/leaderboard_client.h"
#include "sdk/leaderboard_settings.h"

namespace sdk::testing {

class LeaderboardLoopbackServer {
 public:
  using json = nlohmann::json;

  enum class Fault {
    Unavailable,  // 503 with an error body
    NameTaken,    // 409 NameNotAvailable
    InvalidName,  // 400 InvalidName
    NotJson,      // 200 with a body that is not JSON
    WrongShape,   // 200 with JSON of the wrong shape
  };

  struct Received {
    std::string call;
    // A discarded JSON value when the request body could not be parsed.
    json body;
    bool withSession = false;
    std::string titleId;
  };

  // The port is bound before the thread starts, so Url is right from the beginning. The
  // constructor returns only once the server runs, so a test can connect straight away.
  LeaderboardLoopbackServer() {
    server_.Post(R"(/leaderboard/v1/(\w+))", [this](const httplib::Request& req, httplib::Response& res) {
      Handle(req.matches[1], req, res);
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Held calls are let go first: a handler still waiting on the condition variable would keep the
  // server thread from finishing, and the join would hang.
  ~LeaderboardLoopbackServer() {
    ReleaseAll();
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }
  // The route handler and the thread capture this object's address, so it must not be copied.
  LeaderboardLoopbackServer(const LeaderboardLoopbackServer&) = delete;
  LeaderboardLoopbackServer& operator=(const LeaderboardLoopbackServer&) = delete;

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  // Points the client at this server with a short timeout.
  LeaderboardSettings Settings(double timeoutSeconds = 5) const {
    LeaderboardSettings s;
    s.host = Url();
    s.titleId = "T3ST1";
    s.timeoutSeconds = timeoutSeconds;
    return s;
  }

  // ----- script -----
  // The next `times` calls of that name fail so.
  void Fail(const std::string& call, Fault fault, int times = 1) {
    std::lock_guard lock(mutex_);
    // Faults queue up per call name and are used in order: NameTaken twice and then NotJson gives
    // 409, 409 and 200, after which the call works normally.
    for (int i = 0; i < times; ++i) faults_[call].push_back(fault);
  }
  // Calls of that name wait unanswered until Release (or the server's end).
  void Hold(const std::string& call) {
    std::lock_guard lock(mutex_);
    held_[call] = true;
  }
  void Release(const std::string& call) {
    std::lock_guard lock(mutex_);
    held_[call] = false;
    // Wakes the waiters of other calls too; each checks its own condition again and goes back to
    // sleep if it is still held.
    wake_.notify_all();
  }
  void ReleaseAll() {
    std::lock_guard lock(mutex_);
    for (auto& [name, on] : held_) on = false;
    wake_.notify_all();
  }
  // How many calls of that name are waiting right now; waits up to a few seconds for `atLeast`.
  int Waiting(const std::string& call, int atLeast = 0) {
    std::unique_lock lock(mutex_);
    // The result may be below `atLeast` when the five seconds run out, so callers should check it.
    // With the default of 0 the condition holds at once and nothing waits.
    wake_.wait_for(lock, std::chrono::seconds(5), [&] { return waiting_[call] >= atLeast; });
    return waiting_[call];
  }

  // ----- data -----
  // A player with a display name ("" for none) and statistics; returns the player id.
  std::string AddPlayer(const std::string& displayName, const std::map<std::string, int>& statistics) {
    std::lock_guard lock(mutex_);
    // Players are never removed, so the growing count gives each seeded player a different custom
    // id.
    const std::string id = NewPlayer("seed-" + std::to_string(players_.size()));
    players_[id].displayName = displayName;
    for (const auto& [name, value] : statistics) SetStatistic(name, id, value);
    return id;
  }
  std::string DisplayNameOf(const std::string& playerId) {
    std::lock_guard lock(mutex_);
    auto it = players_.find(playerId);
    return it == players_.end() ? "" : it->second.displayName;
  }
  // Empty both for an unknown statistic and for a player without a score in it.
  std::optional<int> StatisticOf(const std::string& statistic, const std::string& playerId) {
    std::lock_guard lock(mutex_);
    auto s = statistics_.find(statistic);
    if (s == statistics_.end()) return std::nullopt;
    auto it = std::find_if(s->second.begin(), s->second.end(), [&](const Score& sc) { return sc.playerId == playerId; });
    if (it == s->second.end()) return std::nullopt;
    return it->value;
  }
  int AccountCount() {
    std::lock_guard lock(mutex_);
    return static_cast<int>(accounts_.size());
  }
  // Returns a copy, so a test can go through it while handlers keep adding requests.
  std::vector<Received> Requests() {
    std::lock_guard lock(mutex_);
    return requests_;
  }
  std::vector<Received> Requests(const std::string& call) {
    std::lock_guard lock(mutex_);
    std::vector<Received> out;
    for (const Received& r : requests_)
      if (r.call == call) out.push_back(r);
    return out;
  }
  void ClearRequests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
  }

 private:
  struct Player {
    std::string displayName;
  };
  struct Score {
    std::string playerId;
    int value = 0;
    long order = 0;  // earlier scores rank first among equals
  };

  // The caller holds the mutex and has made sure that the custom id is new. Ids count up from
  // "P1000" and stay unique because players are never removed.
  std::string NewPlayer(const std::string& customId) {
    const std::string id = "P" + std::to_string(1000 + players_.size());
    players_[id] = {};
    accounts_[customId] = id;
    return id;
  }
  // The caller holds the mutex. An update changes the value but keeps the order number of the
  // player's first score, so it does not cost that player an earlier place among equals.
  void SetStatistic(const std::string& name, const std::string& playerId, int value) {
    auto& list = statistics_[name];
    auto it = std::find_if(list.begin(), list.end(), [&](const Score& s) { return s.playerId == playerId; });
    if (it == list.end())
      list.push_back({playerId, value, ++order_});
    else
      it->value = value;
  }

  static void Answer(httplib::Response& res, int status, const json& body) {
    res.status = status;
    res.set_content(body.dump(), "application/json");
  }
  static void Refuse(httplib::Response& res, int status, const std::string& code, const std::string& message) {
    Answer(res, status, {{"error", code}, {"errorMessage", message}});
  }

  void Handle(const std::string& call, const httplib::Request& req, httplib::Response& res) {
    std::unique_lock lock(mutex_);
    // The last argument turns off parse exceptions: a bad body becomes a discarded value, which is
    // still recorded and is refused further down.
    json body = json::parse(req.body, nullptr, false);
    const std::string ticket = req.get_header_value(std::string(LeaderboardClient::kSessionHeader));
    // Recorded before holds, faults and checks, so tests also see requests that never got a proper
    // answer.
    requests_.push_back({call, body, !ticket.empty(), req.get_header_value(std::string(LeaderboardClient::kTitleHeader))});
    if (held_[call]) {
      ++waiting_[call];
      // Tells a test blocked in Waiting that the count has gone up.
      wake_.notify_all();
      // Waiting releases the mutex, so other calls and Release can go on meanwhile.
      wake_.wait(lock, [&] { return !held_[call]; });
      --waiting_[call];
    }
    // Looked up after the hold, so a fault added while the call waits still applies to it. It also
    // comes before the body and session checks, so a scripted failure needs no valid request.
    if (auto& queue = faults_[call]; !queue.empty()) {
      const Fault fault = queue.front();
      queue.erase(queue.begin());
      switch (fault) {
        case Fault::Unavailable: return Refuse(res, 503, "ServiceUnavailable", "scripted");
        case Fault::NameTaken: return Refuse(res, 409, "NameNotAvailable", "scripted");
        case Fault::InvalidName: return Refuse(res, 400, "InvalidName", "scripted");
        case Fault::NotJson:
          res.status = 200;
          res.set_content("<html>not json", "text/html");
          return;
        // Valid JSON with numbers and strings where a list, an object or a text belongs.
        case Fault::WrongShape: return Answer(res, 200, {{"Leaderboard", 5}, {"PlayerProfile", "x"}, {"PlayerId", 7}});
      }
    }
    if (!body.is_object()) return Refuse(res, 400, "InvalidRequest", "the body is not a JSON object");

    if (call == "LoginWithCustomID") {
      const std::string customId = body.value("CustomId", "");
      if (customId.empty()) return Refuse(res, 400, "InvalidRequest", "no custom id");
      bool created = false;
      auto it = accounts_.find(customId);
      if (it == accounts_.end()) {
        // An unknown custom id gets an account only when the request asks for one.
        if (!body.value("CreateAccount", false)) return Refuse(res, 404, "AccountNotFound", "no such account");
        NewPlayer(customId);
        created = true;
        // Looked up again because the iterator still points at the end from before the insertion.
        it = accounts_.find(customId);
      }
      // The shared counter makes every ticket different, so logging in twice gives two sessions,
      // and both stay usable.
      const std::string session = "S-" + it->second + "-" + std::to_string(++order_);
      sessions_[session] = it->second;
      return Answer(res, 200, {{"SessionTicket", session}, {"PlayerId", it->second}, {"NewlyCreated", created}});
    }
    auto session = sessions_.find(ticket);
    if (session == sessions_.end()) return Refuse(res, 401, "NotAuthenticated", "no session");
    // Refers into the session map, which does not change for the rest of this call as the mutex
    // stays held.
    const std::string& me = session->second;

    if (call == "UpdateUserTitleDisplayName") {
      const std::string name = body.value("DisplayName", "");
      if (name.empty() || name.size() > 25) return Refuse(res, 400, "InvalidName", "1 to 25 characters");
      for (const auto& [id, p] : players_)
        if (id != me && p.displayName == name) return Refuse(res, 409, "NameNotAvailable", "taken");
      players_[me].displayName = name;
      return Answer(res, 200, {{"DisplayName", name}});
    }
    if (call == "UpdatePlayerStatistics") {
      for (const json& u : body.value("Statistics", json::array())) {
        const std::string name = u.value("StatisticName", "");
        if (name.empty()) return Refuse(res, 400, "InvalidRequest", "a statistic without a name");
        SetStatistic(name, me, u.value("Value", 0));
      }
      return Answer(res, 200, json::object());
    }
    if (call == "GetPlayerProfile") {
      json profile = {{"PlayerId", me}};
      // The field is left out, not sent empty, for a player without a name.
      if (!players_[me].displayName.empty()) profile["DisplayName"] = players_[me].displayName;
      return Answer(res, 200, {{"PlayerProfile", profile}});
    }
    if (call == "GetLeaderboard") {
      // A copy, so sorting leaves the stored order of scores alone. An unknown statistic gives an
      // empty page.
      std::vector<Score> list = statistics_[body.value("StatisticName", "")];
      std::stable_sort(list.begin(), list.end(), [](const Score& a, const Score& b) {
        // Scores of 50, 70 and 50, first set in that order, rank as 70, the earlier 50, then the
        // later 50.
        return a.value != b.value ? a.value > b.value : a.order < b.order;
      });
      const int start = std::max(0, body.value("StartPosition", 0));
      // A request for 500 entries gets at most 100, and a negative count gets none.
      const int count = std::clamp(body.value("MaxResultsCount", 10), 0, 100);
      const bool names = body.value("ProfileConstraints", json::object()).value("ShowDisplayName", false);
      json entries = json::array();
      // Positions count from 0: start 2 and count 3 over four scores gives positions 2 and 3.
      for (int i = start; i < static_cast<int>(list.size()) && i < start + count; ++i) {
        json e = {{"Profile", {{"PlayerId", list[i].playerId}}}, {"StatValue", list[i].value}, {"Position", i}};
        if (names && !players_[list[i].playerId].displayName.empty())
          e["DisplayName"] = players_[list[i].playerId].displayName;
        entries.push_back(e);
      }
      return Answer(res, 200, {{"Leaderboard", entries}});
    }
    // Reached only with a valid session; without one, an unknown call is answered with 401.
    Refuse(res, 404, "UnknownCall", call);
  }

  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  // Serves both held handlers and tests blocked in Waiting, which is why the code notifies all
  // waiters.
  std::condition_variable wake_;
  std::map<std::string, std::vector<Fault>> faults_;
  std::map<std::string, bool> held_;
  std::map<std::string, int> waiting_;
  std::map<std::string, std::string> accounts_;  // custom id -> player id
  // Session ticket -> player id; entries are never removed.
  std::map<std::string, std::string> sessions_;
  std::map<std::string, Player> players_;
  std::map<std::string, std::vector<Score>> statistics_;
  std::vector<Received> requests_;
  // Numbers both scores and sessions. Gaps between score numbers do no harm, as only their order
  // is compared.
  long order_ = 0;
};

}  // namespace sdk::testing
