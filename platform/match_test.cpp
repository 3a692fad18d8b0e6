/*
 * Drives the match session through the loop-back transport and checks its states, callbacks, logs
 * and wire bytes. Expected frame numbers add up from the 60 frames the loop-back takes to answer.
 * Tests that need a running session begin with OpenAndPlay, while packets the loop-back would not
 * produce go straight to OnRecvInternal, with no frames passing in between.
 */
#include "platform/match.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/test_support.h"
#include "engine/time.h"
#include "platform/debugger.h"
#include "platform/match_editor101.h"
#include "sdk/device.h"

namespace Hollyfen {
namespace {

using engine::LogCapture;
using engine::LogType;
using Bytes = std::vector<uint8_t>;
using STATE = MatchImplBase::STATE;
using PACKET = MatchImplBase::PACKET;

// Texts come out bare and integers in decimal, so Int32 1 and the text "1" look alike here; none
// and raw bytes show only their type name, "null" or "Byte[]".
std::string Text(const MatchValue& v) {
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  if (const auto* i = std::get_if<int32_t>(&v)) return std::to_string(*i);
  return MatchValueTypeName(v);
}

// The loop-back transport on a fresh world; every event and callback lands in one journal with its frame.
class MatchTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Begin();
  }
  void TearDown() override {
    sdk::Device::SetRegionCode(std::nullopt);
    EngineTest::TearDown();
  }
  // A fresh world within one test.
  void Restart() {
    // The reset must come before Begin, which adds the handlers again; if the old ones were still
    // there, each event would be journalled twice.
    engine::Engine::Reset();
    journal.clear();
    Begin();
  }
  void Begin() {
    sdk::Device::SetRegionCode(std::string());
    Debugger::SetEnableLocalLog(true);
    Match::SetActive(std::make_unique<MatchEditor101>());
    Match::OnSend.Add([this](const MatchValue& m) { Note("OnSend " + Text(m)); });
    Match::OnRecv.Add([this](const MatchValue& m) { Note("OnRecv " + Text(m)); });
    Match::OnFin.Add([this](const MatchValue& m) { Note("OnFin " + Text(m)); });
    Match::OnClose.Add([this](bool byOpponent) { Note(std::string("OnClose ") + (byOpponent ? "True" : "False")); });
  }

  void Note(const std::string& what) { journal.push_back(what + " @" + std::to_string(engine::Time::frameCount())); }

  // Each half waits out the loop-back's 60 frames, so on a fresh world this ends at frame 120. The
  // journal is cleared last, which leaves callers only the events they cause themselves.
  void OpenAndPlay() {
    Match::Open(0, [this](bool ok) { Note(ok ? "open True" : "open False"); });
    Step(60);
    Match::Ready(std::string("me"), std::string("hello"), [this](const MatchUser& opponent, const MatchValue& m) {
      Note("ready " + Text(opponent.userData) + " " + Text(m));
    });
    Step(60);
    ASSERT_EQ(MatchImplBase::state(), STATE::PLAY);
    journal.clear();
  }

  // Keeps the first line of each warning or exception; for a one-line message find gives npos and
  // substr takes it whole. Failed assertions turn up here too.
  static std::vector<std::string> Problems(const LogCapture& logs) {
    std::vector<std::string> out;
    for (const auto& e : logs.Entries())
      if (e.type == LogType::Warning || e.type == LogType::Exception)
        out.push_back(e.message.substr(0, e.message.find('\n')));
    return out;
  }

  std::vector<std::string> journal;
  LogCapture quiet_;
};

TEST_F(MatchTest, LoopBackOpensAfterASecondAndReachesPlayWithItsOwnDataAsTheOpponents) {
  LogCapture logs;
  Match::Open(7, [this](bool ok) { Note(ok ? "open True" : "open False"); });
  EXPECT_EQ(MatchImplBase::state(), STATE::OPEN);
  EXPECT_FALSE(Match::IsOpen());
  // Stopping at frame 59 and then taking one more step pins the report to frame 60 exactly.
  Step(59);
  EXPECT_TRUE(journal.empty());
  Step(1);
  EXPECT_EQ(journal, std::vector<std::string>{"open True @60"});
  EXPECT_TRUE(Match::IsOpen());
  EXPECT_TRUE(Match::IsMaster());
  EXPECT_EQ(Match::gameVariant, 7);

  Match::Ready(std::string("me"), std::string("hello"), [this](const MatchUser& opponent, const MatchValue& m) {
    Note("ready " + Text(opponent.userData) + " " + Text(m) + (opponent.ready ? " (ready)" : ""));
  });
  EXPECT_EQ(MatchImplBase::state(), STATE::READY);
  Step(60);
  EXPECT_EQ(journal, (std::vector<std::string>{"open True @60", "ready me hello (ready) @120"}));
  EXPECT_EQ(MatchImplBase::state(), STATE::PLAY);
  EXPECT_EQ(Match::TypeName(), "MatchEditor101");
  // The order is part of the check: the ready packet goes to the transport while the state is
  // still OPENED, and READY is set after that. The echo 60 frames later finds READY and moves the
  // session to PLAY.
  EXPECT_EQ(logs.Messages(LogType::Log), (std::vector<std::string>{
                                             "Match101.Set state called : NONE->OPEN",
                                             "MatchEditor101.OpenImpl",
                                             "Match101.Set state called : OPEN->OPENED",
                                             "Match101.Ready called OPENED",
                                             "Match101.Send : cmd(1), msg typeReadyPacket",
                                             "MatchEditor101.SendInternalImpl : READY",
                                             "Match101.Set state called : OPENED->READY",
                                             "Match101.OnRecvInternal : READY",
                                             "Match101.Set state called : READY->PLAY",
                                         }));
  EXPECT_TRUE(Problems(logs).empty());
}

TEST_F(MatchTest, PlayMessagesEchoTheMasterFinishesAloneAndARematchReopens) {
  for (bool answer : {true, false}) {
    Restart();
    OpenAndPlay();
    Match::Send(std::string("move"));
    Step(60);
    Match::Fin(std::string("done"));
    EXPECT_EQ(MatchImplBase::state(), STATE::FIN);
    Step(120);  // the FIN is not echoed
    Match::ReMatch(answer, [this](bool both) { Note(both ? "rematch True" : "rematch False"); });
    EXPECT_EQ(MatchImplBase::state(), STATE::REMATCH);
    Step(60);
    // Play starts at frame 120; 60 frames for the echo, 120 of waiting after the FIN and 60 for
    // the rematch answer give 360. The loop-back returns this side's own answer, so the two sides
    // agree on yes or on no, and the state goes back to OPENED either way.
    const std::string rematch = answer ? "rematch True @360" : "rematch False @360";
    EXPECT_EQ(journal, (std::vector<std::string>{"OnSend move @120", "OnRecv move @180", "OnFin done @180", rematch}));
    EXPECT_EQ(MatchImplBase::state(), STATE::OPENED);
    ASSERT_TRUE(Match::Me && Match::Opponent);
    EXPECT_FALSE(Match::Me->ready || Match::Opponent->ready);
    // Answers are 0, 1 or 2, so a sum of 0 means both were cleared.
    EXPECT_EQ(Match::Me->rematchAnswer + Match::Opponent->rematchAnswer, 0);
  }
}

TEST_F(MatchTest, CloseInNoneOnlyLogsAndCloseWhileOpeningAnswersFalseOnce) {
  {
    LogCapture logs;
    Match::Close(false);
    EXPECT_EQ(logs.Messages(LogType::Log), std::vector<std::string>{"Match101.Close called NONE"});
    EXPECT_TRUE(journal.empty());
  }
  Match::Open(0, [this](bool ok) { Note(ok ? "open True" : "open False"); });
  Step(30);
  // Closing at frame 30 answers the waiting open callback with false before OnClose runs, in the
  // same frame. The 90 steps below go past frame 60, when the report was due.
  Match::Close(true);
  EXPECT_EQ(MatchImplBase::state(), STATE::NONE);
  Step(90);  // the loop-back's open report comes after the close and is let fall
  EXPECT_EQ(journal, (std::vector<std::string>{"open False @30", "OnClose True @30"}));
  EXPECT_EQ(MatchImplBase::state(), STATE::NONE);
}

TEST_F(MatchTest, APacketThatBreaksTheSchemaOrComesAtTheWrongMomentIsDropped) {
  OpenAndPlay();
  struct Row {
    const char* what;
    Bytes bytes;
    std::string problem;  // the one warning or assertion it leaves
  };
  // The last three rows decode well and fail only on the state or the master's role; those before
  // them break the wire form. {2, 1, 1, 0, 0} is PLAY, the Int32 tag and three of the four bytes.
  // The huge length also runs past the end, yet the reason given is the limit, so that check comes
  // first. {1, 0} holds one value where a ready packet needs two.
  const Row rows[] = {
      {"empty", {}, "Match101.OnRecvInternal : dropped an empty packet"},
      {"unknown code", {9, 0}, "[ASSERT]_Match101.OnReceive_Unknown_command_:_9"},
      {"no value", {2}, "Match101.OnRecvInternal : dropped a malformed PLAY packet: a value is missing"},
      {"unknown tag", {2, 7}, "Match101.OnRecvInternal : dropped a malformed PLAY packet: unknown value tag 7"},
      {"cut Int32", {2, 1, 1, 0, 0}, "Match101.OnRecvInternal : dropped a malformed PLAY packet: an Int32 is cut short"},
      {"text past the end", {2, 2, 5, 0, 0, 0, 'a'},
       "Match101.OnRecvInternal : dropped a malformed PLAY packet: a value runs past the end"},
      {"huge length", {2, 3, 0xff, 0xff, 0xff, 0xff},
       "Match101.OnRecvInternal : dropped a malformed PLAY packet: a value is longer than allowed"},
      {"trailing bytes", {2, 0, 0}, "Match101.OnRecvInternal : dropped a malformed PLAY packet: bytes are left after the body"},
      {"ready with one value", {1, 0}, "Match101.OnRecvInternal : dropped a malformed READY packet: a value is missing"},
      {"rematch as text", {5, 2, 1, 0, 0, 0, '1'},
       "Match101.OnRecvInternal : dropped a malformed REMATCH packet: a rematch answer must be an Int32"},
      {"ready during play", {1, 2, 1, 0, 0, 0, 'x', 0}, "[ASSERT]_OnRealTimeMessageReceived_opened_nor_readyPLAY"},
      {"fin sent to the master", {3, 0}, "[ASSERT]_Match101.OnRealTimeMessageReceived_:_FIN_received_by_the_master"},
      {"rematch during play", {5, 1, 1, 0, 0, 0},
       "[ASSERT]_Match101.OnRealTimeMessageReceived_:_REMATCH_in_state_PLAY"},
  };
  for (const Row& row : rows) {
    LogCapture logs;
    Match::impl()->OnRecvInternal(row.bytes);
    EXPECT_EQ(Problems(logs), std::vector<std::string>{row.problem}) << row.what;
    // The rows share one session, so a row that moved the state would spoil those after it.
    EXPECT_EQ(MatchImplBase::state(), STATE::PLAY) << row.what;
  }
  EXPECT_TRUE(journal.empty());
  // The ready row carried "x" as its user data; the opponent keeps what the handshake brought.
  EXPECT_EQ(Text(Match::Opponent->userData), "me");

  Match::impl()->OnRecvInternal(Bytes{2, 2, 2, 0, 0, 0, 'h', 'i'});  // a sound one still gets through
  EXPECT_EQ(journal, std::vector<std::string>{"OnRecv hi @120"});
}

TEST_F(MatchTest, PeerPacketsBeforeTheSessionOrWithABadRematchAnswerChangeNothing) {
  LogCapture logs;
  // Nothing has been opened yet, and a well-formed ready packet must not create an opponent by
  // itself.
  Match::impl()->OnRecvInternal(MatchImplBase::ObjectToByteArray(
      PACKET::READY, MatchImplBase::ReadyPacket{std::string("intruder"), {}}));
  EXPECT_FALSE(Match::Opponent.has_value());
  EXPECT_EQ(Problems(logs), std::vector<std::string>{"[ASSERT]_OnRealTimeMessageReceived.PACKET.READY_me_null"});

  OpenAndPlay();
  Match::Fin({});
  // These are valid Int32 bodies, so they pass decoding and are refused for not being 1 or 2. 0 is
  // also the stored mark for no answer yet.
  for (int32_t answer : {0, 3, -1}) {
    LogCapture bad;
    Match::impl()->OnRecvInternal(MatchImplBase::ObjectToByteArray(PACKET::REMATCH, MatchValue(answer)));
    EXPECT_EQ(Problems(bad), std::vector<std::string>{
                                 "[ASSERT]_MatchImplBase.OnRecv[Packet.REMATCH]_Recieve_message_must_1_or_2,msg_is" +
                                 std::to_string(answer)});
    EXPECT_EQ(Match::Opponent->rematchAnswer, 0);
  }
  EXPECT_EQ(MatchImplBase::state(), STATE::FIN);
}

TEST_F(MatchTest, WireFormIsACodeByteAndTaggedValuesAndReadsBackExactly) {
  EXPECT_EQ(MatchImplBase::ObjectToByteArray(PACKET::PLAY, MatchValue(std::string("hi"))),
            (Bytes{2, 2, 2, 0, 0, 0, 'h', 'i'}));
  // -2 is 0xfffffffe in two's complement, sent low byte first after tag 1; the final 0 is the tag
  // of the empty message.
  EXPECT_EQ(MatchImplBase::ObjectToByteArray(PACKET::READY, MatchImplBase::ReadyPacket{MatchValue(-2), {}}),
            (Bytes{1, 1, 0xfe, 0xff, 0xff, 0xff, 0}));

  struct Row {
    PACKET code;
    MatchImplBase::Body body;
  };
  // One row for each packet code. The empty byte run must come back as Byte[] and not as none, and
  // a text of exactly kMaxValueBytes, 65536, is still within the limit.
  const Row rows[] = {
      {PACKET::READY, MatchImplBase::ReadyPacket{std::string("user"), Bytes{0, 255}}},
      {PACKET::PLAY, MatchValue(Bytes{})},
      {PACKET::FIN, MatchValue()},
      {PACKET::REQFIN, MatchValue(std::string(MatchImplBase::kMaxValueBytes, 'z'))},
      {PACKET::REMATCH, MatchValue(2)},
  };
  for (const Row& row : rows) {
    const Bytes bytes = MatchImplBase::ObjectToByteArray(row.code, row.body);
    EXPECT_EQ(bytes[0], static_cast<uint8_t>(row.code));
    // Offset 1 skips the code byte. A refused body gives an empty optional, which never equals a
    // value, so it fails here as well.
    EXPECT_EQ(MatchImplBase::ByteArrayToObject(row.code, bytes, 1), row.body) << MatchImplBase::PacketName(row.code);
  }
}

}  // namespace
}  // namespace Hollyfen
