#include "platform/debugger.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/log.h"
#include "engine/test_support.h"

namespace Hollyfen {
namespace {

using engine::LogCapture;
using engine::LogType;

class DebuggerTest : public engine::testing::EngineTest {};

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

TEST_F(DebuggerTest, AFailedAssertionWritesThePrefixedTextAndTheCallerGoesOn) {
  LogCapture logs;
  EXPECT_TRUE(Debugger::Assert(true, "fine"));
  EXPECT_FALSE(Debugger::Assert(false, "bad index 3"));
  auto msgs = logs.Messages(LogType::Exception);
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_EQ(msgs[0].rfind("[ASSERT]_bad_index_3\n", 0), 0u) << msgs[0];
  EXPECT_GT(msgs[0].size(), std::string("[ASSERT]_bad_index_3\n").size());  // the call stack follows
}

TEST_F(DebuggerTest, BuildStackTraceCutsWholeLines) {
  auto lines = [](const std::string& t) { return std::count(t.begin(), t.end(), '\n') + 1; };
  std::string full = Debugger::BuildStackTrace(0);
  std::string cut = Debugger::BuildStackTrace(2);
  EXPECT_EQ(lines(cut), lines(full) - 2);
  EXPECT_EQ(full.substr(full.size() - cut.size()), cut);
}

}  // namespace
}  // namespace Hollyfen
