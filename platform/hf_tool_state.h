#pragma once
// The static state behind HFTool, shared by its sources and cleared by the engine reset.

#include <functional>
#include <optional>
#include <string>

#include "platform/hf_tool.h"

namespace Hollyfen {

struct HFToolState {
  bool useSeed = false;
  int seed = 0;
  std::function<std::string()> adidSource;
  std::function<std::optional<HFTool::DisplayMetricsInfo>()> displayMetricsSource;
  bool displayMetricsRead = false;
  std::optional<HFTool::DisplayMetricsInfo> displayMetrics;

  static HFToolState& Get();
};

}  // namespace Hollyfen
