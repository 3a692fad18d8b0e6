// Replays the fuzz target over a corpus, each file whole, cut short at many lengths, and mutated in
// fixed-seed ways, so that every build checks what the fuzzer found. Usage: json_reader_corpus <dir>...

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

void Run(const std::string& input) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

struct Rng {
  uint64_t s;
  uint64_t Next() {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    return s;
  }
  size_t Below(size_t n) { return n == 0 ? 0 : static_cast<size_t>(Next() % n); }
};

constexpr char kSpecial[] = "{}[]\",:\\/ \n\t0123456789.eE+-tfnulrsa\x01\x7f\xc3\xa9\xed\xa0\x80\xf0\x9f";

std::string Mutate(std::string s, Rng& rng) {
  const int edits = 1 + static_cast<int>(rng.Below(4));
  for (int e = 0; e < edits; ++e) {
    const size_t at = rng.Below(s.size() + 1);
    const char c = rng.Below(4) == 0 ? static_cast<char>(rng.Next()) : kSpecial[rng.Below(sizeof kSpecial - 1)];
    switch (rng.Below(5)) {
      case 0:
        if (at < s.size()) s[at] = c;
        break;
      case 1:
        if (at < s.size()) s.erase(at, 1 + rng.Below(std::min<size_t>(8, s.size() - at)));
        break;
      case 2: s.insert(at, 1, c); break;
      case 3: {  // repeat a slice, which deepens nesting and lengthens texts
        const size_t len = rng.Below(std::min<size_t>(64, s.size() - std::min(at, s.size()) + 1));
        const std::string slice = s.substr(std::min(at, s.size()), len);
        for (size_t k = 0, times = 1 + rng.Below(8); k < times; ++k) s.insert(at, slice);
        break;
      }
      default:
        if (!s.empty()) std::swap(s[rng.Below(s.size())], s[rng.Below(s.size())]);
        break;
    }
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::filesystem::path> files;
  for (int i = 1; i < argc; ++i) {
    for (const auto& entry : std::filesystem::directory_iterator(argv[i]))
      if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  if (files.empty()) {
    std::fprintf(stderr, "no corpus files\n");
    return 1;
  }
  size_t inputs = 0;
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Run(text);
    ++inputs;
    // Every cut of a short file, about 300 cuts of a long one.
    const size_t step = std::max<size_t>(1, text.size() / 300);
    for (size_t cut = 0; cut < text.size(); cut += step, ++inputs) Run(text.substr(0, cut));
    Rng rng{0x9E3779B97F4A7C15ull ^ text.size()};
    for (int m = 0; m < 300; ++m, ++inputs) Run(Mutate(text, rng));
  }
  std::printf("%zu inputs from %zu corpus files read without a fault\n", inputs, files.size());
  return 0;
}
