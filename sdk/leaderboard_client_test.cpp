/*
 * Runs the client against a loopback server held by the fixture and checks what each request
 * carries, what the callbacks receive and on which thread, how failures are classified and what a
 * reset does to a call in flight. Callbacks come only from the client's pump, so the tests step
 * the engine until the expected one has run. The client is configured first and logged in before
 * calls that need a session. The last test covers the parsing of settings and needs neither server
 * nor engine.
 */
#include "sdk/leaderboard_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "engine/test_support.h"
#include "sdk/testing/leaderboard_loopback_server.h"
#include "sdk/testing/pump_until.h"

namespace sdk {
namespace {

using Kind = LeaderboardError::Kind;
using Fault = testing::LeaderboardLoopbackServer::Fault;

// The test framework builds a new fixture for each test, so a server with its players, faults and
// recorded requests is not shared between tests.
class LeaderboardClientTest : public engine::testing::EngineTest {
 protected:
  // Stepping the engine is what runs the pump; without it a finished call would stay pending.
  bool PumpUntil(const std::function<bool()>& done) {
    return testing::PumpUntil(done, [this] { Step(); });
  }
  // Needs a configured client. There is no error callback, so a failed login shows up as the wait
  // giving up. The assertion leaves only this helper, and the calling test goes on.
  void Login() {
    bool in = false;
    LeaderboardClient::LoginWithCustomID({"device-1", true, ""}, [&](const LoginResult&) { in = true; }, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return in; }));
  }

  testing::LeaderboardLoopbackServer server;
};

// One player through all five calls: what each request carries and what the game reads back, with every
// callback on the main thread.
TEST_F(LeaderboardClientTest, FiveCallsCarryTheirFieldsAndAnswerOnTheMainThread) {
  // Gives the page a second row, ahead of the tested player: 40 against 12.
  server.AddPlayer("Ann|DE", {{"GLEAMWHIRL_HIGHLVL", 40}});
  LeaderboardClient::Configure(server.Settings());
  const auto mainThread = std::this_thread::get_id();
  std::vector<std::string> journal;
  // Every success callback of this test goes through here, so the thread is checked for each call
  // and the journal's length tells how many have answered.
  auto note = [&](std::string s) {
    EXPECT_EQ(std::this_thread::get_id(), mainThread);
    journal.push_back(std::move(s));
  };

  // This title id differs from the configured one on purpose: the checks below find GW7A2 in the
  // body and T3ST1 in the header.
  LeaderboardClient::LoginWithCustomID({"device-1", true, "GW7A2"},
                                       [&](const LoginResult& r) { note("login " + r.PlayerId + (r.NewlyCreated ? " new" : "")); },
                                       nullptr);
  EXPECT_EQ(LeaderboardClient::PendingCount(), 1);  // returned at once
  ASSERT_TRUE(PumpUntil([&] { return journal.size() == 1; }));
  EXPECT_TRUE(LeaderboardClient::IsSignedIn());
  // "login " takes six characters and the id the next five, in the form of P1000; a longer id
  // would need another count.
  const std::string me = journal[0].substr(6, 5);

  LeaderboardClient::UpdateUserTitleDisplayName({"Bo|SE"}, [&](const auto& r) { note("name " + r.DisplayName); }, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return journal.size() == 2; }));
  LeaderboardClient::UpdatePlayerStatistics({{{"GLEAMWHIRL_HIGHLVL", 12}, {"SE", 12}}}, [&](const auto&) { note("stats"); },
                                            nullptr);
  ASSERT_TRUE(PumpUntil([&] { return journal.size() == 3; }));
  LeaderboardClient::GetPlayerProfile({}, [&](const GetPlayerProfileResult& r) {
    note("profile " + r.PlayerProfile.PlayerId + " " + r.PlayerProfile.DisplayName);
  }, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return journal.size() == 4; }));
  GetLeaderboardRequest page{"GLEAMWHIRL_HIGHLVL", 0, 100, {true, true}};
  LeaderboardClient::GetLeaderboard(page, [&](const GetLeaderboardResult& r) {
    // Each row reads position:name/id=value, so "0:Ann|DE/P1000=40" is the first place.
    std::string rows = "page";
    for (const auto& e : r.Leaderboard)
      rows += " " + std::to_string(e.Position) + ":" + e.DisplayName + "/" + e.Profile.PlayerId + "=" + std::to_string(e.StatValue);
    note(rows);
  }, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return journal.size() == 5; }));

  const std::vector<std::string> expected = {"login " + me + " new", "name Bo|SE", "stats", "profile " + me + " Bo|SE",
                                             "page 0:Ann|DE/P1000=40 1:Bo|SE/" + me + "=12"};
  // Comparing the whole journal also proves the order and that no callback ran twice up to here.
  EXPECT_EQ(journal, expected);
  // The page shows only the first statistic, so the second one of the same request is looked up in
  // the server.
  EXPECT_EQ(server.StatisticOf("SE", me), 12);

  const auto sent = server.Requests();
  ASSERT_EQ(sent.size(), 5u);
  EXPECT_EQ(sent[0].body, (nlohmann::json{{"CustomId", "device-1"}, {"CreateAccount", true}, {"TitleId", "GW7A2"}}));
  EXPECT_FALSE(sent[0].withSession);
  EXPECT_EQ(sent[0].titleId, "T3ST1");
  EXPECT_EQ(sent[2].body, (nlohmann::json::parse(R"({"Statistics":[{"StatisticName":"GLEAMWHIRL_HIGHLVL","Value":12},
                                                                   {"StatisticName":"SE","Value":12}]})")));
  const auto pageSent = server.Requests("GetLeaderboard");
  ASSERT_EQ(pageSent.size(), 1u);
  EXPECT_EQ(pageSent[0].body, (nlohmann::json::parse(R"({"StatisticName":"GLEAMWHIRL_HIGHLVL","StartPosition":0,
      "MaxResultsCount":100,"ProfileConstraints":{"ShowDisplayName":true,"ShowLocations":true}})")));
  // Starts at 1 because the login, checked above, is the one call sent without a session.
  for (size_t i = 1; i < sent.size(); ++i) EXPECT_TRUE(sent[i].withSession) << sent[i].call;
}

// Every way a call can fail arrives as its error kind through the error callback, never as a result.
TEST_F(LeaderboardClientTest, EachFailureArrivesAsItsKind) {
  struct Case {
    const char* name;
    // Runs after the login, so the fault or the changed settings meet only the call under test.
    std::function<void()> setUp;
    bool login;
    Kind kind;
  };
  const Case cases[] = {
      {"no host", [] { LeaderboardClient::Configure({}); }, false, Kind::NotConfigured},
      {"no session yet", [] {}, false, Kind::NotSignedIn},
      {"service unavailable", [&] { server.Fail("GetPlayerProfile", Fault::Unavailable); }, true, Kind::Server},
      {"an answer that is not JSON", [&] { server.Fail("GetPlayerProfile", Fault::NotJson); }, true, Kind::MalformedReply},
      {"JSON of the wrong shape", [&] { server.Fail("GetPlayerProfile", Fault::WrongShape); }, true, Kind::MalformedReply},
      {"nobody listening", [] {
         LeaderboardSettings s;
         // Nothing is expected to listen on port 1, so the connection is refused at once and does
         // not run into the time limit.
         s.host = "http://127.0.0.1:1";
         s.titleId = "T3ST1";
         LeaderboardClient::Configure(s);
       }, true, Kind::Network},
      {"no answer in time", [&] {
         server.Hold("GetPlayerProfile");
         // A short limit keeps the wait brief. The client counts a read error as a timeout from
         // 0.27 s on, nine tenths of this.
         LeaderboardSettings s = server.Settings(0.3);
         LeaderboardClient::Configure(s);
       }, true, Kind::Timeout},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the settings and the session of the case before, so that each case starts signed out.
    engine::Engine::Reset();
    LeaderboardClient::Configure(server.Settings());
    if (c.login) Login();
    c.setUp();
    std::optional<LeaderboardError> error;
    bool result = false;
    LeaderboardClient::GetPlayerProfile({}, [&](const auto&) { result = true; },
                                        [&](const LeaderboardError& e) { error = e; });
    // Waits for either outcome, so that a wrong success is noticed at once and not after the wait
    // has run out.
    ASSERT_TRUE(PumpUntil([&] { return error || result; }));
    EXPECT_FALSE(result);
    // Comparing names prints readable kinds on a mismatch; the std::string on one side makes it a
    // comparison of text and not of pointers.
    EXPECT_EQ(std::string(LeaderboardError::KindName(error->kind)), LeaderboardError::KindName(c.kind)) << error->Text();
    // The server outlives the loop, so a request still held is let go before the next case.
    server.ReleaseAll();
  }
}

TEST_F(LeaderboardClientTest, TheServiceSaysWhatIsWrongWithAName) {
  LeaderboardClient::Configure(server.Settings());
  Login();
  // Two faults wait for two requests. Each request takes one, but which gets which depends on the
  // threads, so only the sorted kinds are compared.
  server.Fail("UpdateUserTitleDisplayName", Fault::NameTaken);
  server.Fail("UpdateUserTitleDisplayName", Fault::InvalidName);
  std::vector<std::string> kinds;
  for (int i = 0; i < 2; ++i)
    LeaderboardClient::UpdateUserTitleDisplayName({"Cy|US"}, nullptr,
                                                  [&](const LeaderboardError& e) { kinds.push_back(LeaderboardError::KindName(e.kind)); });
  ASSERT_TRUE(PumpUntil([&] { return kinds.size() == 2; }));
  std::sort(kinds.begin(), kinds.end());  // the two run side by side
  EXPECT_EQ(kinds, (std::vector<std::string>{"InvalidName", "NameNotAvailable"}));
}

// A reset stops calls still waiting for an answer: it does not wait for their timeout, and their
// callbacks never run.
TEST_F(LeaderboardClientTest, AResetStopsCallsInFlightWithoutTheirCallbacks) {
  // The limit of 30 s lies far above the 5 s allowed below, so passing shows that the reset cut
  // the wait short.
  LeaderboardClient::Configure(server.Settings(30));
  Login();
  server.Hold("GetLeaderboard");
  bool called = false;
  LeaderboardClient::GetLeaderboard({"GLEAMWHIRL_HIGHLVL", 0, 100, {}}, [&](const auto&) { called = true; },
                                    [&](const auto&) { called = true; });
  // Makes sure the request has reached the server; otherwise the reset might meet a call that was
  // not yet sent.
  ASSERT_EQ(server.Waiting("GetLeaderboard", 1), 1);
  const auto start = std::chrono::steady_clock::now();
  LeaderboardClient::Reset();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_EQ(LeaderboardClient::PendingCount(), 0);
  EXPECT_FALSE(LeaderboardClient::IsSignedIn());
  // Releasing the answer and stepping a few frames gives a late callback the chance to show itself
  // before the final check.
  server.ReleaseAll();
  Step(3);
  EXPECT_FALSE(called);
}

TEST(LeaderboardSettings, AHostIsHttpsOrOnThisMachine) {
  // Each row pairs a settings text with whether it is accepted. An empty object is accepted, since
  // having no host just means being offline.
  const std::pair<const char*, bool> rows[] = {
      {R"({"host": "https://scores.example.org"})", true},
      {R"({"host": "https://scores.example.org/"})", true},
      {R"({"host": "http://127.0.0.1:8080", "titleId": "GW7A2", "timeoutSeconds": 2.5})", true},
      {R"({"host": "http://localhost"})", true},
      {R"({"host": "http://[::1]:9000"})", true},
      {R"({})", true},
      {R"({"host": "http://scores.example.org"})", false},
      {R"({"host": "https://scores.example.org/api"})", false},
      {R"({"host": "https://user@scores.example.org"})", false},
      {R"({"host": "scores.example.org"})", false},
      {R"({"host": 5})", false},
      {R"({"timeoutSeconds": 0})", false},
      {R"([1, 2])", false},
      {"not json", false},
  };
  for (auto [text, usable] : rows) {
    std::string error;
    LeaderboardSettings s = LeaderboardSettings::Parse(text, &error);
    EXPECT_EQ(error.empty(), usable) << text << ": " << error;
    // A refused text must leave no host behind, even where the host was not what was wrong, so
    // that the client stays unconfigured.
    if (!usable) {
      EXPECT_TRUE(s.host.empty()) << text;
    }
  }
  std::string error;
  LeaderboardSettings s = LeaderboardSettings::Parse(R"({"host": "http://127.0.0.1:8080/", "titleId": "GW7A2"})", &error);
  // The trailing slash is dropped, because the request path brings its own leading one.
  EXPECT_EQ(s.host, "http://127.0.0.1:8080");
  EXPECT_EQ(s.titleId, "GW7A2");
  EXPECT_EQ(s.timeoutSeconds, LeaderboardSettings::kDefaultTimeoutSeconds);
  EXPECT_TRUE(LeaderboardSettings::Load("/nonexistent/leaderboard.json", &error).host.empty());
  EXPECT_TRUE(error.empty());  // no file: offline, nothing wrong
}

}  // namespace
}  // namespace sdk
