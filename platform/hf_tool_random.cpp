/*
 * Draws random numbers for HFTool and turns the advertising id into a number. Rand uses the
 * engine's generator until SetSeed switches to the seeded one, whose state sits in HFToolState and
 * moves on with each draw; MS_Rand steps a seed owned by the caller instead.
 * ExecuteForEachRandomIndex draws from the engine's generator even when a seed is set.
 */
#include <cstdint>
#include <vector>

#include "engine/random.h"
#include "platform/debugger.h"
#include "platform/hf_tool.h"
#include "platform/hf_tool_state.h"
#include "platform/profile.h"

namespace Hollyfen {
namespace {

// The classic C runtime generator; unsigned so the wrap-around modulo 2^32 is defined.
int Step(int& seed) {
  // The whole 32-bit state is kept as the next seed, but only bits 16 to 30 are returned, so a
  // draw is 0 to 32767. Seed 0 gives the state 2531011 and the draw 38.
  uint32_t s = static_cast<uint32_t>(seed) * 214013u + 2531011u;
  seed = static_cast<int>(s);
  return static_cast<int>((s >> 16) & 0x7FFF);
}

}  // namespace

int HFTool::Rand(int min, int max) {
  HFToolState& st = HFToolState::Get();
  if (!st.useSeed) return engine::Random::Range(min, max);
  Debugger::Assert(max >= min, "HFTool.Rand - Min can not be larger than the Max.");
  if (max == min) return max;
  int r = Step(st.seed);
  // Max is exclusive. The span is 64 bits wide because INT_MAX - INT_MIN overflows an int.
  int64_t span = static_cast<int64_t>(max) - min;
  return static_cast<int>(min + r % span);
}

bool HFTool::UseSeed() { return HFToolState::Get().useSeed; }
void HFTool::SetUseSeed(bool on) { HFToolState::Get().useSeed = on; }
int HFTool::Seed() { return HFToolState::Get().seed; }

void HFTool::SetSeed(int seed) {
  HFToolState& st = HFToolState::Get();
  st.seed = seed;
  st.useSeed = true;
}

int HFTool::MS_Rand(int& seed) { return Step(seed); }

void HFTool::ExecuteForEachRandomIndex(int beginIndex, int endIndex, const std::function<bool(int)>& action) {
  Debugger::Assert(endIndex >= beginIndex && beginIndex >= 0,
                   "ExecuteOfEachRandomIndex - Index bigger than zero. Begin index bigger than end index.");
  if (!action || endIndex < beginIndex) return;
  std::vector<int> indices;
  indices.reserve(static_cast<size_t>(static_cast<int64_t>(endIndex) - beginIndex + 1));
  // The end index is included, and the 64-bit counter lets the loop finish when it is INT_MAX.
  for (int64_t i = beginIndex; i <= endIndex; ++i) indices.push_back(static_cast<int>(i));
  while (!indices.empty()) {
    int pos = engine::Random::Range(0, static_cast<int>(indices.size()));
    int index = indices[static_cast<size_t>(pos)];
    indices.erase(indices.begin() + pos);
    if (!action(index)) return;
  }
}

int HFTool::GetUniqueIndex(int max) {
  HFToolState& st = HFToolState::Get();
  const std::string adid = st.adidSource ? st.adidSource() : Profile::ADID();
  // ASCII bytes; every character outside ASCII counts as "?" (63), once per code point.
  int64_t sum = 0;
  for (unsigned char c : adid) {
    if (c < 0x80) sum += c;
    else if ((c & 0xC0) != 0x80) sum += '?';
  }
  // Zero would be a division by zero, so it means the plain sum.
  if (max == 0) return static_cast<int>(sum);
  return static_cast<int>(sum % max);
}

void HFTool::SetAdvertisingIdSource(std::function<std::string()> source) {
  HFToolState::Get().adidSource = std::move(source);
}

}  // namespace Hollyfen
