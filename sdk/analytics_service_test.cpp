/*
 * Checks the lines the analytics service writes, the rotation of its file, a write that fails, and
 * what is kept with collection off or without a folder. Each test works in a temporary folder of
 * its own under a fixed clock, so whole lines can be compared as text. nlohmann::json reads lines
 * back as an independent check.
 */
#include "sdk/analytics_service.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/date_time.h"
#include "engine/log.h"
#include "engine/test_support.h"

namespace sdk {
namespace {

namespace fs = std::filesystem;
using Event = AnalyticsService::Event;
using Outcome = AnalyticsService::Outcome;

class AnalyticsServiceTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The process id and the test's name keep test processes that run at the same time out of each
    // other's files.
    dir_ = fs::temp_directory_path() / ("gw-analytics-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run may have left. The folder is not created here, so the service
    // has to make it at its first write.
    fs::remove_all(dir_);
    // Gives the "2024-03-05T10:20:30.125Z" that the expected lines contain; TearDown goes back to
    // the system clock.
    engine::WallClock::SetUtcNow(engine::DateTime(2024, 3, 5, 10, 20, 30, 125, engine::DateTimeKind::Utc));
  }
  void TearDown() override {
    engine::WallClock::UseSystemClock();
    fs::remove_all(dir_);
    EngineTest::TearDown();
  }
  // A file that does not exist gives an empty list, so a missing file shows up as a wrong line
  // count.
  static std::vector<std::string> Lines(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  fs::path dir_;
};

TEST_F(AnalyticsServiceTest, EachEventIsOneJsonLineWithItsParametersInOrderAndTyped) {
  AnalyticsService& service = AnalyticsService::Current();
  service.SetDirectory(dir_.string());
  // Numbers handed over as text stay text: "12.5" must come out with type string.
  const Event clear{"clearinfo", {{"param_1", "1"}, {"param_2", "12.5"}, {"param_3", "Level_3"}, {"param_4", "3"}}};
  // The explicit int64_t selects the whole-number alternative of the variant, so the value is
  // written with type int.
  const Event ad{"ad_google_inter_diplayed", {{"level", int64_t{-1}}, {"ratio", 0.25}}};
  // Texts a logger can be handed: quotes, a line break, a control byte and a byte that is not UTF-8.
  const Event odd{"odd \"name\"", {{"param_1", std::string("a\nb\x01" "\xff" "é")}}};
  EXPECT_EQ(service.LogEvent(clear.name, clear.parameters), Outcome::Logged);
  EXPECT_EQ(service.LogEvent(ad.name, ad.parameters), Outcome::Logged);
  EXPECT_EQ(service.LogEvent(odd.name, odd.parameters), Outcome::Logged);

  EXPECT_EQ(service.filePath(), (dir_ / "analytics.jsonl").string());
  const std::vector<std::string> lines = Lines(dir_ / "analytics.jsonl");
  // Stops the test here when a line is missing, because the checks below index into the list.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0],
            R"({"time":"2024-03-05T10:20:30.125Z","name":"clearinfo","params":[)"
            R"({"name":"param_1","type":"string","value":"1"},{"name":"param_2","type":"string","value":"12.5"},)"
            R"({"name":"param_3","type":"string","value":"Level_3"},{"name":"param_4","type":"string","value":"3"}]})");
  EXPECT_EQ(lines[1], R"({"time":"2024-03-05T10:20:30.125Z","name":"ad_google_inter_diplayed","params":[)"
                      R"({"name":"level","type":"int","value":-1},{"name":"ratio","type":"double","value":0.25}]})");
  // Every line is valid JSON to a parser of its own.
  const nlohmann::json third = nlohmann::json::parse(lines[2]);
  EXPECT_EQ(third["name"], "odd \"name\"");
  // The lone FF byte comes back as EF BF BD, the UTF-8 form of U+FFFD, and the valid "é" (C3 A9)
  // is unchanged.
  EXPECT_EQ(third["params"][0]["value"], "a\nb\x01\xef\xbf\xbd\xc3\xa9");
  // The memory list holds the events as they were given: the bad byte is replaced in the file's
  // line and not here.
  EXPECT_EQ(service.Events(), (std::vector<Event>{clear, ad, odd}));
}

TEST_F(AnalyticsServiceTest, AFileThatWouldPassTheLimitMovesAsideAndReplacesTheOneBefore) {
  AnalyticsService& service = AnalyticsService::Current();
  service.SetDirectory(dir_.string());
  // The 1 counts the line break. The names e0 to e4 are equally long and the clock stands still,
  // so all five lines have this size.
  const size_t lineBytes = AnalyticsService::ToJsonLine({"e0", {}}, "2024-03-05T10:20:30.125Z").size() + 1;
  service.SetSizeLimit(2 * lineBytes);  // two lines to a file
  // e0 and e1 fill the file exactly to the limit. e2 moves them aside and e3 joins it; e4 then
  // moves e2 and e3 aside, which replaces the file with e0 and e1.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(service.LogEvent("e" + std::to_string(i), {}), Outcome::Logged);
  auto names = [](const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& line : lines) out.push_back(nlohmann::json::parse(line)["name"]);
    return out;
  };
  EXPECT_EQ(names(Lines(dir_ / "analytics.1.jsonl")), (std::vector<std::string>{"e2", "e3"}));
  EXPECT_EQ(names(Lines(dir_ / "analytics.jsonl")), (std::vector<std::string>{"e4"}));
}

TEST_F(AnalyticsServiceTest, AFailedWriteIsAnErrorAndNeverALoggedEvent) {
  fs::create_directories(dir_);
  // A plain file stands where the service expects its folder, so neither the folder nor the event
  // file in it can be created.
  std::ofstream(dir_ / "not-a-folder") << "x";
  AnalyticsService& service = AnalyticsService::Current();
  service.SetDirectory((dir_ / "not-a-folder").string());
  // Has to exist before the call below, so that it catches the error logged there.
  engine::LogCapture logs;
  EXPECT_EQ(service.LogEvent("clearinfo", {{"param_1", "1"}}), Outcome::WriteFailed);
  EXPECT_EQ(logs.Messages(engine::LogType::Error),
            std::vector<std::string>{"Analytics stand-in: cannot write '" + (dir_ / "not-a-folder" / "analytics.jsonl").string() + "'"});
}

TEST_F(AnalyticsServiceTest, WithCollectionOffNothingIsKeptAndTheMemoryHoldsOnlyTheLatest) {
  AnalyticsService& service = AnalyticsService::Current();
  // With a folder set, the missing file below is due to the collection switch and not to
  // memory-only mode.
  service.SetDirectory(dir_.string());
  service.SetCollectionEnabled(false);
  EXPECT_EQ(service.LogEvent("BootTime", {}), Outcome::CollectionDisabled);
  EXPECT_FALSE(fs::exists(dir_ / "analytics.jsonl"));
  EXPECT_TRUE(service.Events().empty());

  service.SetCollectionEnabled(true);
  service.SetDirectory("");  // memory only
  // The <= makes 1001 events, e0 to e1000, one more than the memory holds; e0 is dropped and e1
  // becomes the oldest.
  for (size_t i = 0; i <= AnalyticsService::kMemoryEvents; ++i) service.LogEvent("e" + std::to_string(i), {});
  const std::vector<Event> events = service.Events();
  ASSERT_EQ(events.size(), AnalyticsService::kMemoryEvents);
  EXPECT_EQ(events.front().name, "e1");
  EXPECT_FALSE(fs::exists(dir_ / "analytics.jsonl"));
}

}  // namespace
}  // namespace sdk
