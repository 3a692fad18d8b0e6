#pragma once
// The console table of a comparison benchmark, then a summary of its pairs side by side: the reporter
// keeps each benchmark's time, and RunWithSummary runs them all and prints the summary after.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/log.h"

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Colour codes only on a terminal, as the library's own reporter does: a log file or a pipe gets text.
  RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) ms_[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  // The time of the named benchmark; 0 when it did not run.
  double At(const char* name) const {
    auto it = ms_.find(name);
    return it == ms_.end() ? 0.0 : it->second;
  }

 private:
  std::map<std::string, double> ms_;
};

inline int RunWithSummary(int argc, char** argv, const std::function<void(const RatioReporter&)>& summary) {
  engine::Log::SetEcho(false);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  summary(reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
