/*
 * Drives a running server over real sockets, with the test thread as the main thread. An action
 * request has to be sent from elsewhere and then served by stepping frames, since its reply waits
 * for a job that only this thread runs; requests the listener answers by itself need no frame.
 * RanLog records what the commands did, with time, frame and thread, and log_ holds the logged
 * messages that explain refusals and failures.
 */
#include "testbridge/server.h"

#include <string>
#include <thread>
#include <vector>

#include "testbridge/appium_server_template.h"
#include "testbridge/bridge_test_fixture.h"
#include "testbridge/error_response.h"

namespace Tapwire::testing {
namespace {

using Requests::RanLog;

const std::string kError = "{ \n  \"status\": \"13\", \n  \"value\": \"\"\n  }";

// The value goes in as it stands, so a text brings its own quotes: an empty text is passed as two
// quote characters.
std::string Reply(const std::string& status, const std::string& value) {
  return "{ \n  \"status\": \"" + status + "\", \n  \"value\": " + value + "\n  }";
}

TEST_F(BridgeTest, AliveAnswersAnyMethodWithTheBannerAndQueuesNothing) {
  for (const char* method : {"GET", "POST"}) {
    SCOPED_TRACE(method);
    // No frame is stepped here: the listener's thread answers this path without a job.
    RawReply r = Exchange(port(), Request(method, "/alive/", method == std::string("POST") ? "{}" : ""));
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.headers["transfer-encoding"], "chunked");
    EXPECT_EQ(r.body, "Appium-Tapwire Socket Server Ready");
    EXPECT_EQ(server_->pendingJobCount(), 0u);
  }
  EXPECT_EQ(Exchange(port(), Request("GET", "/alive")).body, "Appium-Tapwire Socket Server Ready");
  EXPECT_EQ(Exchange(port(), Request("GET", "/elsewhere/")).status, 404);
}

TEST_F(BridgeTest, RefusedRequestsAnswerTheErrorReplyAtOnceAndLogWhy) {
  struct Case {
    const char* name;
    std::string body;
    std::string logged;
  };
  // Each body is wrong in one respect, so the logged reason shows which check refused it.
  const std::vector<Case> cases = {
      {"unknown cmd", R"({"cmd": "find", "action": "Echo", "params": {}})",
       "Server: Cannot queue an action of unknown command type: find"},
      {"no cmd", R"({"action": "Echo", "params": {}})", "Server: Cannot queue an action of unknown command type: "},
      {"no params", R"({"cmd": "action", "action": "Echo"})", "JobRequest cannot assign null data"},
      {"null params", R"({"cmd": "action", "action": "Echo", "params": null})", "JobRequest cannot assign null data"},
      {"params not an object", R"({"cmd": "action", "action": "Echo", "params": "x"})",
       "JobRequest params must be a JSON object"},
      {"unknown action", Action("ClickNothing", "{}"), "Server: unhandled action: ClickNothing"},
      {"action names are case-sensitive", Action("echo", "{}"), "Server: unhandled action: echo"},
      {"not JSON", "hello", "Server: The action request is not JSON: "},
      {"cut short", R"({"cmd": "action", "action": "Ec)", "Server: The action request is not JSON: "},
      {"unquoted keys", R"({cmd: "action", action: "Echo", params: {}})", "Server: The action request is not JSON: "},
      {"an array", "[]", "Server: The action request is not a JSON object"},
      {"empty body", "", "Server: The action request is not JSON: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this a case could pass on an earlier message: the text expected for "no cmd" is also
    // the beginning of the one logged for "unknown cmd".
    log_.Clear();
    RawReply r = Serve(Post(c.body));
    // A refusal is still HTTP 200; the failure shows only in the reply's own status, 13.
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, kError);
    EXPECT_TRUE(log_.Contains(engine::LogType::Warning, c.logged));
  }
  EXPECT_TRUE(RanLog().empty());
}

TEST_F(BridgeTest, RepliesTravelInTheirLayoutByteForByte) {
  struct Case {
    const char* name;
    std::string body;
    std::string reply;
  };
  // Each level indents by two more spaces, and a closing bracket stands as deep as its members,
  // not one level out: the members of "size" and its closing brace are both six spaces in.
  const std::vector<Case> cases = {
      {"empty text", Action("Echo", "{}"), Reply("0", "\"\"")},
      {"nested object", Action("Reply", R"({"value": {"x": "12", "size": {"width": "3"}}})"),
       "{ \n  \"status\": \"0\", \n  \"value\": { \n    \"x\": \"12\", \n    \"size\": { \n"
       "      \"width\": \"3\"\n      }\n    }\n  }"},
      {"empty array", Action("Reply", R"({"value": []})"), Reply("0", "[ \n    ]")},
      {"array of objects", Action("Reply", R"({"value": [{"ELEMENT": "7"}, {"ELEMENT": "9"}]})"),
       Reply("0", "[ \n    { \n      \"ELEMENT\": \"7\"\n      }, \n    { \n      \"ELEMENT\": \"9\"\n      }\n    ]")},
      {"a failing command", Action("Fail", R"({"message": "Could not find <Button> on <Play>"})"),
       Reply("13", "\"Could not find <Button> on <Play>\"")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RawReply r = Serve(Post(c.body));
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, c.reply);
  }
}

TEST_F(BridgeTest, ALongReplyArrivesWholeInPiecesOfAtMostAThousandBytes) {
  const std::string text(4321, 'w');
  RawReply r = Serve(Post(Action("Echo", R"({"text": ")" + text + R"("})")));
  EXPECT_EQ(r.body, Reply("0", "\"" + text + "\""));
  // The layout adds 38 bytes to the 4321 letters and their quotes account for two of them, so 4359
  // bytes travel as four pieces of 1000 and one of 359.
  ASSERT_GE(r.chunks.size(), 5u);
  for (size_t size : r.chunks) EXPECT_LE(size, 1000u);
}

TEST_F(BridgeTest, JobsRunOnTheMainThreadOnePerFrameInArrivalOrder) {
  std::vector<std::shared_ptr<Job>> jobs;
  std::thread accepting([&] {
    for (const char* text : {"a", "b", "c"}) jobs.push_back(server_->QueueActionRequest(Action("Echo", R"({"text": ")" + std::string(text) + R"("})")));
  });
  // Joined before the first frame, so all three jobs are queued and the vector is no longer being
  // written when it is read.
  accepting.join();
  ASSERT_EQ(jobs.size(), 3u);
  for (const auto& job : jobs) ASSERT_TRUE(job);

  for (int frame = 1; frame <= 3; ++frame) {
    Step();
    // After frame 1 only job 0 is complete, after frame 2 jobs 0 and 1, and so on.
    for (int j = 0; j < 3; ++j) EXPECT_EQ(jobs[j]->IsComplete(), j < frame) << "frame " << frame << ", job " << j;
  }
  ASSERT_EQ(RanLog().size(), 3u);
  for (int j = 0; j < 3; ++j) {
    EXPECT_EQ(RanLog()[j].command, std::string("Echo ") + "abc"[j]);
    EXPECT_EQ(RanLog()[j].thread, std::this_thread::get_id());
    if (j > 0) {
      EXPECT_EQ(RanLog()[j].frame, RanLog()[j - 1].frame + 1);
    }
    EXPECT_EQ(jobs[j]->Response()->ToString(), Reply("0", std::string("\"") + "abc"[j] + "\""));
  }
  EXPECT_EQ(server_->pendingJobCount(), 0u);
  EXPECT_TRUE(log_.Contains(engine::LogType::Log, "Process.Tapwire.Requests.Echo"));
}

TEST_F(BridgeTest, ALongPressAnswersAfterItsDurationAndTheNextCommandWaitsForIt) {
  auto press = Post(Action("Hold", R"({"duration": "2"})"));
  // Makes sure the press is the first to arrive. The listener has one worker, which stays with the
  // press until it is answered, so the second request is not even queued before then.
  AwaitJobs(1);
  auto next = Post(Action("Echo", R"({"text": "after"})"));
  EXPECT_EQ(Serve(press).body, Reply("0", "\"\""));
  EXPECT_EQ(Serve(next).body, Reply("0", "\"after\""));

  ASSERT_EQ(RanLog().size(), 3u);
  const double held = RanLog()[1].time - RanLog()[0].time;
  EXPECT_GE(held, 2.0);
  // The lift comes on the first frame at or after the end time, so it is late by less than one
  // frame; the tiny extra allows for rounding.
  EXPECT_LT(held, 2.0 + kDt + 1e-6);
  EXPECT_EQ(RanLog()[0].command, "Hold down");
  EXPECT_EQ(RanLog()[1].command, "Hold up");
  EXPECT_EQ(RanLog()[2].command, "Echo after");
  // Only a later frame is required, not the very next, because the second request is taken up
  // after the first reply has been written.
  EXPECT_GT(RanLog()[2].frame, RanLog()[1].frame);
}

TEST_F(BridgeTest, DisablingWhileIdleStopsOnceAndEnablingListensAgain) {
  int started = 0, stopped = 0;
  server_->Started.AddListener([&] { ++started; });
  server_->Stopped.AddListener([&] { ++stopped; });
  // Kept now, because a stop forgets the bound port and listenerPort then gives the one asked for.
  const int oldPort = port();

  server_->SetEnabled(false);
  EXPECT_EQ(server_->state(), EServerState::STOPPED);
  EXPECT_EQ(server_->stateTransition(), EServerStateTransition::NONE);
  EXPECT_EQ(stopped, 1);
  EXPECT_LT(Connect(oldPort), 0);
  server_->StopServer();  // a second stop does nothing
  EXPECT_EQ(stopped, 1);

  server_->SetEnabled(true);
  EXPECT_EQ(server_->state(), EServerState::STARTED);
  // One, not two: the fixture's own start came before the listener was added.
  EXPECT_EQ(started, 1);
  EXPECT_EQ(Exchange(port(), Request("GET", "/alive/")).body, "Appium-Tapwire Socket Server Ready");
  EXPECT_EQ(Serve(Post(Action("Echo", R"({"text": "again"})"))).body, Reply("0", "\"again\""));
  EXPECT_TRUE(log_.Contains(engine::LogType::Log, "Server: Stopped Tapwire Server"));
  EXPECT_TRUE(log_.Contains(engine::LogType::Log, "Server: Started Tapwire Server"));
}

TEST_F(BridgeTest, DisablingWithAPendingJobAnswersItWithTheErrorReply) {
  int stopped = 0;
  server_->Stopped.AddListener([&] { ++stopped; });
  auto press = Post(Action("Hold", R"({"duration": "60"})"));
  AwaitJobs(1);
  // The first frame presses; the others find the 60 seconds not yet over, so the job stays at the
  // head of the queue.
  Step(3);  // pressed, not yet released

  server_->SetEnabled(false);  // must not wait on the job, which only this thread could finish
  RawReply r = press.get();
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, kError);
  EXPECT_EQ(stopped, 1);
  EXPECT_EQ(server_->pendingJobCount(), 0u);
  Step(5);
  // The stop took the job out of the queue, so the five frames after it find nothing to run and no
  // "Hold up" is recorded.
  ASSERT_EQ(RanLog().size(), 1u);  // never run again
  EXPECT_EQ(RanLog()[0].command, "Hold down");
}

TEST_F(BridgeTest, DestroyingTheObjectStopsTheListenerAndAnswersWhatWaits) {
  auto waiting = Post(Action("Echo", R"({"text": "late"})"));
  // The request must be queued before the object goes. No frame is stepped, so the reply can come
  // only from the abort.
  AwaitJobs(1);
  const int oldPort = port();
  engine::Object::DestroyImmediate(object_);
  EXPECT_EQ(waiting.get().body, kError);
  EXPECT_LT(Connect(oldPort), 0);
  EXPECT_TRUE(log_.Contains(engine::LogType::Log, "Server: Closing Tapwire Server"));
}

TEST_F(BridgeTest, ADriverThatHangsUpBeforeItsReplyLeavesTheBridgeServing) {
  const int fd = Connect(port());
  ASSERT_GE(fd, 0);
  SendAll(fd, Request("POST", "/action/", Action("Echo", R"({"text": ")" + std::string(200000, 'z') + R"("})")));
  // Hanging up only after the job is queued makes the failure fall on the reply, not on the
  // request.
  AwaitJobs(1);
  ::close(fd);
  Step();  // the reply goes to a closed socket
  EXPECT_EQ(Serve(Post(Action("Echo", R"({"text": "still here"})"))).body, Reply("0", "\"still here\""));
}

TEST_F(BridgeTest, AnOversizedBodyIsRefusedUnread) {
  // One byte over the limit of 1048576. The listener refuses it by itself, so no frame is needed.
  RawReply r = Exchange(port(), Request("POST", "/action/", std::string(Server::kMaxRequestBytes + 1, ' ')));
  EXPECT_EQ(r.status, 413);
  EXPECT_EQ(r.body, kError);
  EXPECT_EQ(server_->pendingJobCount(), 0u);
}

TEST_F(BridgeTest, ABodyIsReadInItsDeclaredCharset) {
  // E9 is the letter é in ISO-8859-1 but no complete character in UTF-8; the reply, in UTF-8, must
  // carry it as C3 A9.
  const std::string latin1Body = Action("Echo", "{\"text\": \"caf\xE9\"}");
  RawReply r = Serve(Send(Request("POST", "/action/", latin1Body, "Content-Type: application/json; charset=ISO-8859-1\r\n")));
  EXPECT_EQ(r.body, Reply("0", "\"caf\xC3\xA9\""));
  r = Serve(Send(Request("POST", "/action/", latin1Body, "Content-Type: application/json; charset=koi8-r\r\n")));
  EXPECT_EQ(r.body, kError);
}

TEST_F(BridgeTest, APortInUseLeavesASecondServerStoppedWithTheReason) {
  engine::GameObject* other = engine::GameObject::Create("Second");
  // Inactive while the component is added, so that it does not start on the default port before
  // the taken one is set.
  other->SetActive(false);
  Server* second = other->AddComponent<Server>();
  second->SetListenerPort(port());
  other->SetActive(true);
  EXPECT_EQ(second->state(), EServerState::STOPPED);
  EXPECT_TRUE(log_.Contains(engine::LogType::Error, "Server: Cannot listen on 127.0.0.1:" + std::to_string(port())));
  EXPECT_EQ(Exchange(port(), Request("GET", "/alive/")).body, "Appium-Tapwire Socket Server Ready");
}

TEST_F(BridgeTest, TheGamesBridgeIsAKeptAliveAppiumServerOnTheLoopbackPort) {
  EXPECT_TRUE(server_->listenerURI().starts_with("http://127.0.0.1:"));
  RegisterTestbridgeTemplates();
  engine::GameObject* bridge = CreateAppiumServer();
  ASSERT_NE(bridge, nullptr);
  EXPECT_EQ(bridge->name(), "AppiumServer");
  EXPECT_TRUE(bridge->keepAlive());
  Server* server = bridge->GetComponent<Server>();
  ASSERT_NE(server, nullptr);
  // Holds whether or not the start succeeded: the bound port and the one asked for are the same
  // here.
  EXPECT_EQ(server->listenerPort(), 14813);
  // Another program may hold the port; then the bridge says so and stays stopped.
  if (server->state() == EServerState::STARTED)
    EXPECT_EQ(server->listenerURI(), "http://127.0.0.1:14813");
  else
    EXPECT_TRUE(log_.Contains(engine::LogType::Error, "Server: Cannot listen on 127.0.0.1:14813"));
}

}  // namespace
}  // namespace Tapwire::testing
