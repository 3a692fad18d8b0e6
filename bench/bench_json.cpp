// Reading and writing a 1 MB data text (packages of levels with their bubbles, the game's shape), our
// JSON codec side by side with nlohmann::json on the same document. Target: our reader no slower.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "data/json/json.h"

namespace {

using namespace JsonKit::Json;

// MakeRoot fills this by position, so the members must stay in the order x, y, c, t.
// DescribeMembers gives the visitor D each key with a pointer to its member; the same description
// serves writing and reading.
struct Bubble {
  int32_t x = 0, y = 0, c = 0, t = 0;
  template <class D>
  static void DescribeMembers(D& d) {
    d.Field("x", &Bubble::x);
    d.Field("y", &Bubble::y);
    d.Field("c", &Bubble::c);
    d.Field("t", &Bubble::t);
  }
};

struct BoardCondition {
  std::vector<int32_t> color, startColor, starScore;
  int32_t moveCount = 40;
  template <class D>
  static void DescribeMembers(D& d) {
    d.Field("color", &BoardCondition::color);
    d.Field("startColor", &BoardCondition::startColor);
    d.Field("starScore", &BoardCondition::starScore);
    d.Field("moveCount", &BoardCondition::moveCount);
  }
};

// Bubbles lie by value in one vector, while Package holds its levels by pointer: a typed read
// creates a separate object for each level but not for each bubble.
struct Level {
  std::optional<std::string> key;
  int32_t num = 0;
  std::vector<Bubble> bubbles;
  BoardCondition boardCondition;
  int32_t d = 0;
  template <class D>
  static void DescribeMembers(D& d) {
    d.Field("key", &Level::key);
    d.Field("num", &Level::num);
    d.Field("bubbles", &Level::bubbles);
    d.Field("boardCondition", &Level::boardCondition);
    d.Field("d", &Level::d);
  }
};

struct Package {
  std::optional<std::string> key, name;
  std::vector<std::unique_ptr<Level>> levels;
  template <class D>
  static void DescribeMembers(D& d) {
    d.Field("key", &Package::key);
    d.Field("name", &Package::name);
    d.Field("levels", &Package::levels);
  }
};

struct Root {
  std::vector<std::unique_ptr<Package>> packages;
  template <class D>
  static void DescribeMembers(D& d) {
    d.Field("packages", &Root::packages);
  }
};

// Builds 12 packages of 20 levels with 60 bubbles each, 14,400 bubbles in all. The seed is fixed,
// so each call gives the same content and runs can be compared.
Root MakeRoot() {
  Root root;
  uint32_t seed = 12345;
  // Unsigned arithmetic wraps at 2^32, which the generator relies on. The first call turns 12345
  // into 87628868, so the first bubble's x is 87628868 % 11 = 8.
  auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
  for (int p = 0; p < 12; ++p) {
    auto pkg = std::make_unique<Package>();
    pkg->name = "Package" + std::to_string(p);
    // Built from the name, which must be set first; the levels extend it in turn, as in
    // "packages.Package0.levels.0".
    pkg->key = "packages." + *pkg->name;
    for (int l = 0; l < 20; ++l) {
      auto level = std::make_unique<Level>();
      level->key = *pkg->key + ".levels." + std::to_string(l);
      level->num = l;
      level->d = 1 + l % 5;
      level->boardCondition.color = {1, 2, 3, 4};
      level->boardCondition.startColor = {2, 1};
      level->boardCondition.starScore = {5000, 12000, 20000};
      level->boardCondition.moveCount = 25 + l;
      // Braced initialisers are evaluated left to right, so the four draws go to x, y, c and t in
      // that order; ordinary function arguments would not guarantee this.
      for (int b = 0; b < 60; ++b)
        level->bubbles.push_back({static_cast<int32_t>(next() % 11), static_cast<int32_t>(next() % 40),
                                  static_cast<int32_t>(next() % 7), static_cast<int32_t>(next() % 3)});
      pkg->levels.push_back(std::move(level));
    }
    root.packages.push_back(std::move(pkg));
  }
  return root;
}

// Serialized on the first call and kept until exit, so the read benchmarks parse the same bytes.
// They fetch it before their timed loops, which keeps building it out of the measurement.
const std::string& Document() {
  static const std::string doc = JsonWriter::Serialize(MakeRoot());
  return doc;
}

// The Root is destroyed at the end of each pass, so the time covers freeing the objects as well as
// reading them.
void BM_ReadTyped_Ours(benchmark::State& state) {
  const std::string& doc = Document();
  for (auto _ : state) {
    Root root = JsonReader::Deserialize<Root>(doc);
    benchmark::DoNotOptimize(root.packages.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(BM_ReadTyped_Ours)->Unit(benchmark::kMillisecond);

// Reads into a generic value instead of the structs above, which is the closer counterpart to
// nlohmann::json's own tree.
void BM_ReadUntyped_Ours(benchmark::State& state) {
  const std::string& doc = Document();
  for (auto _ : state) {
    JsonValue v = JsonReader::Deserialize<JsonValue>(doc);
    benchmark::DoNotOptimize(&v);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(BM_ReadUntyped_Ours)->Unit(benchmark::kMillisecond);

// parse throws on malformed text, so this also depends on our writer producing valid JSON.
void BM_Read_Nlohmann(benchmark::State& state) {
  const std::string& doc = Document();
  for (auto _ : state) {
    nlohmann::json j = nlohmann::json::parse(doc);
    benchmark::DoNotOptimize(&j);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(BM_Read_Nlohmann)->Unit(benchmark::kMillisecond);

// The objects are built once outside the loop; only turning them into text is timed, including the
// string's allocation and release.
void BM_Write_Ours(benchmark::State& state) {
  const Root root = MakeRoot();
  size_t bytes = 0;
  for (auto _ : state) {
    std::string text = JsonWriter::Serialize(root);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_Write_Ours)->Unit(benchmark::kMillisecond);

void BM_Write_Nlohmann(benchmark::State& state) {
  const nlohmann::json j = nlohmann::json::parse(Document());
  size_t bytes = 0;
  for (auto _ : state) {
    // Indents by one tab per depth; compact output would be less work and make the comparison
    // uneven.
    std::string text = j.dump(1, '\t');
    // Counted from this writer's own text, whose length need not equal that of Document().
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_Write_Nlohmann)->Unit(benchmark::kMillisecond);

// Each pair side by side with its ratio.
void Summary(const bench::RatioReporter& r) {
  std::printf("\nDocument: %.2f MB of pretty-printed JSON\n", static_cast<double>(Document().size()) / (1 << 20));
  const double typed = r.At("BM_ReadTyped_Ours"), untyped = r.At("BM_ReadUntyped_Ours"), nread = r.At("BM_Read_Nlohmann");
  const double write = r.At("BM_Write_Ours"), nwrite = r.At("BM_Write_Nlohmann");
  // The ratios are nlohmann's time over ours: 6 ms against 4 ms gives 1.50, so above 1 ours is
  // faster. Only the typed read decides between met and MISSED.
  if (typed > 0 && nread > 0)
    std::printf("read : ours %.3f ms (typed), %.3f ms (untyped); nlohmann %.3f ms; nlohmann/ours %.2f (typed), "
                "%.2f (untyped); target >= 1.00: %s\n",
                typed, untyped, nread, nread / typed, nread / untyped, nread >= typed ? "met" : "MISSED");
  if (write > 0 && nwrite > 0)
    std::printf("write: ours %.3f ms; nlohmann %.3f ms; nlohmann/ours %.2f\n", write, nwrite, nwrite / write);
}

}  // namespace

int main(int argc, char** argv) { return bench::RunWithSummary(argc, argv, Summary); }
