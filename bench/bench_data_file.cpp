// Loading a data file of 2,000 levels (100 packages of 20, 40 to 90 bubbles each): our data-file
// reader side by side with the parser libprotobuf generates for the same messages, on the same bytes.
// Each run decodes into fresh objects and frees them, as a load does. Target: within 1.5x of it.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/ratio_reporter.h"
#include "data/data_builder.h"
#include "data/testing/oracle_mirror.h"
#include "data/testing/sample_data.h"

namespace {

const std::string& DataFile() {
  static const std::string bytes = [] {
    const auto root = Data::Testing::MakeSampleRoot(100, 20, 2024);
    return Data::DataBuilder::Encode(*root);
  }();
  return bytes;
}

void BM_Load_Ours(benchmark::State& state) {
  const std::string& bytes = DataFile();
  for (auto _ : state) {
    std::unique_ptr<Data::Root> root = Data::DataBuilder::Decode<Data::Root>(bytes);
    benchmark::DoNotOptimize(root.get());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_Load_Ours)->Unit(benchmark::kMillisecond);

void BM_Load_Generated(benchmark::State& state) {
  const std::string& bytes = DataFile();
  for (auto _ : state) {
    auto root = std::make_unique<gw_oracle::Root>();
    if (!root->ParseFromString(bytes)) state.SkipWithError("the generated parser refused the file");
    benchmark::DoNotOptimize(root.get());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_Load_Generated)->Unit(benchmark::kMillisecond);

// The pair side by side with its ratio.
void Summary(const bench::RatioReporter& r) {
  const double ours = r.At("BM_Load_Ours"), generated = r.At("BM_Load_Generated");
  std::printf("\nData file: %.2f MB, 2000 levels\n", static_cast<double>(DataFile().size()) / (1 << 20));
  if (ours > 0 && generated > 0)
    std::printf("load: ours %.3f ms; libprotobuf generated %.3f ms; ours/generated %.2f; target <= 1.50: %s\n", ours,
                generated, ours / generated, ours <= 1.5 * generated ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) { return bench::RunWithSummary(argc, argv, Summary); }
