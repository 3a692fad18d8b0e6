#pragma once
// The static state behind HFTool, shared by its sources and cleared by the engine reset.

#include <functional>
#include <string>

namespace Hollyfen {

struct HFToolState {
  bool useSeed = false;
  int seed = 0;
  std::function<std::string()> adidSource;

  static HFToolState& Get();
};

}  // namespace Hollyfen
