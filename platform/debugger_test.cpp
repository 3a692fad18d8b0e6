/*
 * Covers the logging front end together with the trace listener behind it: which lines get
 * through, how assertion entries are built, and when the consent gate keeps the hooks out.
 * Captured log entries and a report sink stand at the two ends, so a test writes a line and
 * compares what arrives. The later tests take the listener's parts one by one, from the event
 * record and the message splitter to the two kinds of filter and the policy that joins them.
 */
#include "platform/debugger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "engine/log.h"
#include "engine/player_prefs.h"
#include "platform/platform_test_fixture.h"
#include "platform/trace_listener.h"
#include "sdk/device.h"

namespace Hollyfen {
namespace {

using Diagnostics::EventLog;
using Diagnostics::Filter;
using Diagnostics::FilterType;
using Diagnostics::TraceListener;
using engine::LogCapture;
using engine::LogType;

class DebuggerTest : public testing::PlatformTest {};

// Return addresses differ between two calls in one function; everything else of a trace must match.
std::string WithoutAddresses(const std::string& text) {
  // Removes offsets such as +0x1f and bracketed addresses such as [0x7f00], leaving the rest of
  // each frame to compare.
  return std::regex_replace(text, std::regex(R"(\+0x[0-9a-f]+|\[0x[0-9a-f]+\])"), "");
}

// Four lines are written before "shown", counting the switch, yet three entries arrive in total:
// "hidden" is dropped because local logging is still off.
TEST_F(DebuggerTest, InformationOnlyWithLocalLoggingWarningsAndErrorsAlways) {
  LogCapture logs;
  Debugger::Log("hidden");
  Debugger::LogWarning("warn");
  Debugger::LogError("err");
  Debugger::SetEnableLocalLog(true);
  Debugger::Log("shown");
  auto entries = logs.Entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].type, LogType::Warning);
  EXPECT_EQ(entries[1].type, LogType::Error);
  EXPECT_EQ(entries[2].message, "shown");
}

// The expected trace is taken in the same function as the failing assertions, so both begin at
// this test's body once addresses are removed.
TEST_F(DebuggerTest, AFailedAssertionWritesThePrefixTheMessageAndTheCallersStack) {
  LogCapture logs;
  std::string here = Debugger::BuildStackTrace(0);  // starts at this test's body
  EXPECT_TRUE(Debugger::Assert(true, "fine"));
  EXPECT_FALSE(Debugger::Assert(false, "bad index 3"));
  EXPECT_FALSE(Debugger::Assert(false));
  auto msgs = logs.Messages(LogType::Exception);
  ASSERT_EQ(msgs.size(), 2u);
  // With a message, spaces turn into underscores and the trace starts on a new line; the variant
  // without one below puts it right after the prefix.
  EXPECT_EQ(WithoutAddresses(msgs[0]), WithoutAddresses("[ASSERT]_bad_index_3\n" + here));
  EXPECT_EQ(WithoutAddresses(msgs[1]), WithoutAddresses("[ASSERT]_" + here));
}

TEST_F(DebuggerTest, BuildStackTraceCutsWholeLines) {
  // Counts one more than the line breaks, since the last line of a trace has none after it.
  auto lines = [](const std::string& t) { return std::count(t.begin(), t.end(), '\n') + 1; };
  std::string full = Debugger::BuildStackTrace(0);
  std::string cut = Debugger::BuildStackTrace(2);
  EXPECT_EQ(lines(cut), lines(full) - 2);
  // The nested search finds the second line break, and the text after it must equal the trace with
  // two lines skipped.
  EXPECT_EQ(WithoutAddresses(full.substr(full.find('\n', full.find('\n') + 1) + 1)), WithoutAddresses(cut));
  // More lines to skip than there are leaves the last line: only whole lines before a break are cut.
  EXPECT_EQ(WithoutAddresses(Debugger::BuildStackTrace(1000)), WithoutAddresses(full.substr(full.rfind('\n') + 1)));
}

// The consent gate: closed inside the EU until the player agrees. Closed, a failed assertion writes
// nothing and the trace listener hooks nothing.
TEST_F(DebuggerTest, TheConsentGateSilencesAssertionsAndKeepsTheHooksOut) {
  struct Row {
    const char* region;
    bool agreed;
    bool open;
  };
  // The region counts in either letter case, agreement opens the gate inside the EU, and both a
  // region outside it and an empty one leave the gate open.
  const Row rows[] = {{"DE", false, false}, {"de", false, false}, {"DE", true, true}, {"US", false, true},
                      {"", false, true}};
  for (const Row& row : rows) {
    // Brings the set-up back to its first state; otherwise hooks installed for one row would still
    // be there in the next.
    engine::Engine::Reset();
    SetRegion(row.region);
    engine::PlayerPrefs::SetInt("GDPR_Agreed", row.agreed ? 1 : 0);
    LogCapture logs;
    // The result is ignored here: the row is judged by what the failure wrote and installed.
    Debugger::Assert(false, "checked");
    EXPECT_EQ(logs.Count(LogType::Exception), row.open ? 1 : 0) << row.region << row.agreed;
    EXPECT_EQ(TraceListener::HooksInstalled(), row.open) << row.region << row.agreed;
    // The one callback is the trace listener's own, so the count shows whether its set-up got past
    // the gate.
    EXPECT_EQ(Debugger::Application::CallbackCount(), row.open ? 1 : 0) << row.region << row.agreed;
  }
}

TEST_F(DebuggerTest, TheSetUpBuildsTheDefaultReportTableOnce) {
  // The 45 milliseconds must show as .045 in the startup entry, which proves the padding to three
  // digits.
  engine::WallClock::SetUtcNow(engine::DateTime(2024, 3, 5, 10, 20, 30, 45, engine::DateTimeKind::Utc));
  LogCapture logs;
  // Before the set-up there is no table to add to, so the entry is lost and an error names its key
  // and value.
  TraceListener::AddDefaultTable("early", "1");
  EXPECT_EQ(logs.Messages(LogType::Error), std::vector<std::string>{"AddDefaultTable defaultTable is null : early/1"});
  Debugger::Init();
  Debugger::SetADID("ad-1");
  // A second call must leave the table alone; rebuilding it would drop the adid added in between.
  Debugger::Init();
  auto table = TraceListener::DefaultTable();
  ASSERT_TRUE(table);
  std::string session = (*table)["session"];
  // The session differs from run to run, so only its shape is checked: a UUID whose third group
  // starts with the version digit 4. It is then removed so that the rest can be compared exactly.
  EXPECT_TRUE(std::regex_match(session, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[0-9a-f]{4}-[0-9a-f]{12}")));
  table->erase("session");
  EXPECT_EQ(*table, (TraceListener::Table{{"adid", "ad-1"},
                                          {"app_id", "com.gleamwhirl.game"},
                                          {"app_ver", "1.0"},
                                          {"device_model", sdk::Device::Model()},
                                          {"startup", "2024-03-05 10:20:30.045"},
                                          {"store_type", "GoogleStore"}}));
}

// A null handler is refused for adding and for removing alike, and the end of the message tells
// which was asked.
TEST_F(DebuggerTest, AnInvalidLogCallbackIsReported) {
  LogCapture logs;
  Debugger::Application::RegisterLogCallback(nullptr, true);
  Debugger::Application::RegisterLogCallback(nullptr, false);
  EXPECT_EQ(logs.Messages(LogType::Error),
            (std::vector<std::string>{
                "Hollyfen.Diagnostics.Debugger.Application::RegisterLogCallback - invalid handle, register : True",
                "Hollyfen.Diagnostics.Debugger.Application::RegisterLogCallback - invalid handle, register : False"}));
}

// Six lines go in and four reports come out, as the information and warning lines are left out. An
// exception entry that begins with the assertion prefix is reported as an assert with the prefix
// cut off, which is how failed assertions are told apart from real exceptions.
TEST_F(DebuggerTest, TheLogHookReportsErrorsExceptionsAndAssertionsOnly) {
  std::vector<TraceListener::Report> reports;
  TraceListener::SetReportSink([&](const TraceListener::Report& r) { reports.push_back(r); });
  // Installs the log hook; without it no line written below would reach the sink.
  Debugger::Init();
  LogCapture logs;
  engine::Log::Write(LogType::Log, "info");
  engine::Log::Write(LogType::Warning, "warn");
  engine::Log::Write(LogType::Error, "err", "given stack");
  engine::Log::Write(LogType::Assert, "asserted", "s");
  engine::Log::Write(LogType::Exception, "boom", "s");
  engine::Log::Write(LogType::Exception, "[ASSERT]_bad\ntrace", "s");
  EXPECT_EQ(reports, (std::vector<TraceListener::Report>{{"error", "err", "given stack"},
                                                         {"assert", "asserted", "s"},
                                                         {"exception", "boom", "s"},
                                                         {"assert", "bad\ntrace", "s"}}));
  reports.clear();
  // Written without a stack, unlike the entries above, to reach the case where one has to be
  // supplied.
  engine::Log::Error("no stack given");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_FALSE(reports[0].stackTrace.empty());  // the current stack stands in
}

// Calls the handler directly with a derived exception, a number, a plain std::exception and a null
// pointer. Together they must give a single report, for the plain one, and a single information
// line.
TEST_F(DebuggerTest, OnlyThePlainBaseExceptionIsReportedWhenUnhandled) {
  std::vector<TraceListener::Report> reports;
  TraceListener::SetReportSink([&](const TraceListener::Report& r) { reports.push_back(r); });
  LogCapture logs;
  TraceListener::HandleUnhandledException(std::make_exception_ptr(std::runtime_error("derived")));
  TraceListener::HandleUnhandledException(std::make_exception_ptr(42));
  TraceListener::HandleUnhandledException(std::make_exception_ptr(std::exception()));
  TraceListener::HandleUnhandledException(nullptr);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].kind, "exception");
  // The text of what() is up to the standard library, so it is taken from a fresh object instead
  // of being spelled out.
  EXPECT_EQ(reports[0].message, std::exception().what());
  EXPECT_EQ(logs.Messages(LogType::Log), std::vector<std::string>{"Debuger: Failed to resolve exception"});
}

// The time takes no part in equality: entries at 1.5 and 9 with the same texts are equal, while a
// different stack makes them differ. The duplicate filter needs this, since repeated entries
// arrive at different times.
TEST(EventLog, EqualByItsTextsAndWrittenWithItsTime) {
  EventLog a(1.5f, "cond", "stack", "Error");
  EXPECT_EQ(a.ToString(), "1.5:Error\r\ncond\r\nstack");
  EXPECT_EQ(a, EventLog(9, "cond", "stack", "Error"));
  EXPECT_FALSE(a == EventLog(1.5f, "cond", "other", "Error"));
}

TEST(TraceListenerParts, SplitAtTheFirstSeparator) {
  using Parts = std::pair<std::string, std::string>;
  EXPECT_EQ(TraceListener::GetMessageParts("NullReference: Object gone", ":"), Parts("NullReference", "Object gone"));
  // Later separators stay in the second part, and the spaces around both parts are trimmed.
  EXPECT_EQ(TraceListener::GetMessageParts("  a : b : c ", ":"), Parts("a", "b : c"));
  EXPECT_EQ(TraceListener::GetMessageParts("no separator", ":"), Parts("Exception", "no separator"));
}

// Entries differ only in time and text; the stack is empty and the type the same, so the text
// alone decides which are duplicates.
std::vector<EventLog> Queue(std::initializer_list<std::pair<float, const char*>> entries) {
  std::vector<EventLog> q;
  for (auto [tick, text] : entries) q.emplace_back(tick, text, "", "Error");
  return q;
}

TEST(TraceFilter, FiltersByDuplicatesOrVolumeWithinTheirTime) {
  struct Row {
    Filter filter;
    std::vector<EventLog> queue;
    const char* entry;
    float now;
    bool filtered;
  };
  // A filter holds its kind, a time in seconds and a count. Duplicate counts equal entries within
  // the time: at 4 both A entries are recent enough and reach 2, at 5.5 the one from 0 is too old
  // and leaves 1. Duration counts entries whatever their text, so five within 5 seconds refuse F
  // and four let it through.
  const Row rows[] = {
      {{FilterType::Duplicate, 5, 2}, Queue({{0, "A"}, {1, "A"}}), "A", 4, true},
      {{FilterType::Duplicate, 5, 2}, Queue({{0, "A"}, {1, "A"}}), "A", 5.5f, false},  // one is too old
      {{FilterType::Duplicate, 5, 2}, Queue({{0, "A"}, {1, "B"}}), "A", 2, false},
      {{FilterType::Duration, 5, 5}, Queue({{1, "A"}, {1, "B"}, {2, "C"}, {3, "D"}, {4, "E"}}), "F", 5, true},
      {{FilterType::Duration, 5, 5}, Queue({{1, "A"}, {1, "B"}, {2, "C"}, {3, "D"}}), "F", 5, false},
      {{FilterType::Duration, 320, 0}, Queue({{1, "A"}, {1, "A"}}), "A", 2, false},  // count 0 never filters
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row& r = rows[i];
    EXPECT_EQ(r.filter.IsFiltered(EventLog(r.now, r.entry, "", "Error"), r.queue, r.now), r.filtered) << "row " << i;
  }
}

TEST(TraceFilter, RemovalKeepsTheNewestWithinTheTimeAndLeavesOlderOnes) {
  // Reduces a queue to its times, enough to tell which entries were kept.
  auto ticks = [](const std::vector<EventLog>& q) {
    std::vector<float> t;
    for (const auto& e : q) t.push_back(e.tick);
    return t;
  };
  // At 10 with a time of 5, the entries at 7, 8 and 9 are recent. The newest two stay and 7 goes,
  // while 0 and 1 lie outside the time and are left alone.
  std::vector<EventLog> q = Queue({{0, "a"}, {1, "b"}, {7, "c"}, {8, "d"}, {9, "e"}});
  Filter{FilterType::Duration, 5, 2}.Remove(q, 10);
  EXPECT_EQ(ticks(q), (std::vector<float>{0, 1, 8, 9}));
  q = Queue({{0, "a"}, {400, "b"}});
  // With a count of 0 the time is the only limit: at 500 the entry from 0 is older than 320
  // seconds and goes, the one from 400 stays.
  Filter{FilterType::Duration, 320, 0}.Remove(q, 500);
  EXPECT_EQ(ticks(q), std::vector<float>{400});
  q = Queue({{0, "a"}, {0, "a"}});
  // A duplicate filter removes nothing here, although both equal entries lie within its time.
  Filter{FilterType::Duplicate, 5, 2}.Remove(q, 1);
  EXPECT_EQ(q.size(), 2u);
}

// Adds the same text four times through the whole policy: two are taken, the third is refused, and
// after a longer wait the fourth is taken again.
TEST_F(DebuggerTest, ThePolicyRefusesTheThirdEqualEntryUntilTimeHasPassed) {
  EventLog e("same", "", "Error");
  EXPECT_TRUE(TraceListener::FilterPolicyAdd(e));
  Step(30);
  // A new object each time, because an entry without an explicit time gets its own on construction
  // and reusing the first would keep its old one.
  EXPECT_TRUE(TraceListener::FilterPolicyAdd(EventLog("same", "", "Error")));
  EXPECT_FALSE(TraceListener::FilterPolicyAdd(EventLog("same", "", "Error")));
  Step(6 * 60);
  EXPECT_TRUE(TraceListener::FilterPolicyAdd(EventLog("same", "", "Error")));
  TraceListener::FilterPolicyRemove();
  // Three of the four attempts are queued, so the refused entry left no trace.
  EXPECT_EQ(TraceListener::QueueMsg().size(), 3u);  // nothing older than 320 s yet
}

}  // namespace
}  // namespace Hollyfen
