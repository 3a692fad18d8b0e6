#include "engine/log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Debug lines are in the log for every hook, but on the console only when asked for.
TEST(Log, DebugLinesReachTheHooksAndTheConsoleOnlyWhenAsked) {
  struct Row {
    bool echoDebug;
    std::string console;
  };
  for (const Row& r : {Row{false, "shown\n"}, Row{true, "hidden\nshown\n"}}) {
    Log::SetEchoDebug(r.echoDebug);
    LogCapture logs(/*silence=*/false);
    ::testing::internal::CaptureStdout();
    Log::Debug("hidden");
    Log::Info("shown");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), r.console);
    EXPECT_EQ(logs.Messages(LogType::Log), (std::vector<std::string>{"hidden", "shown"}));
  }
  Log::SetEchoDebug(false);
}

}  // namespace
}  // namespace engine
