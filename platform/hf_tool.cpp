/*
 * Keeps one state for the whole tool, created on first use and reset through an engine hook, and
 * packs colours to and from integers.
 */
#include "platform/hf_tool.h"

#include <mutex>

#include "engine/engine.h"
#include "platform/hf_tool_state.h"

namespace Hollyfen {

HFToolState& HFToolState::Get() {
  static HFToolState state;
  static std::once_flag hooked;
  std::call_once(hooked, [] { engine::Engine::AddResetHook([] { HFTool::ResetForTests(); }); });
  return state;
}

// Assigns over the same object, so references handed out by Get stay valid.
void HFTool::ResetForTests() { HFToolState::Get() = HFToolState{}; }

engine::Color32 HFTool::UIntToColor(uint32_t color) {
  return engine::Color32(static_cast<uint8_t>(color >> 16), static_cast<uint8_t>(color >> 8),
                         static_cast<uint8_t>(color), static_cast<uint8_t>(color >> 24));
}

uint32_t HFTool::ColorToUInt(engine::Color32 color) {
  return (uint32_t(color.a) << 24) | (uint32_t(color.r) << 16) | (uint32_t(color.g) << 8) | uint32_t(color.b);
}

}  // namespace Hollyfen
