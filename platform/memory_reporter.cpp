/*
 * Owns the single memory reporter and hands it to the Android bridge as listener, where there is
 * one; each trim call then becomes one log line. The reporter lives until the engine's reset hook
 * frees it.
 */
#include "platform/memory_reporter.h"

#include "engine/engine.h"
#include "platform/android_ext.h"
#include "platform/debugger.h"
#include "platform/native_interface.h"
#include "sdk/device.h"

namespace Hollyfen {
namespace {

std::unique_ptr<MemoryReporter>& Mr() {
  static std::unique_ptr<MemoryReporter> mr;
  return mr;
}

const bool resetHooked = (engine::Engine::AddResetHook([] { MemoryReporter::ResetForTests(); }), true);

}  // namespace

void MemoryReporter::StartReporting() {
  if (Mr()) {
    Debugger::LogWarning("MemoryReporter aleady running...");
    return;
  }
  // Ownership stays here; the bridge gets a plain pointer.
  Mr() = std::make_unique<MemoryReporter>();
  // Registered with the application object of the phone; elsewhere nobody calls it.
  if (auto* android = dynamic_cast<AndroidExt*>(&NativeInterface::Implementation()))
    android->SetListener(Mr().get());
}

MemoryReporter* MemoryReporter::Running() { return Mr().get(); }

// Level 15 with "300" used of 2048 in total logs "MemoryReporter.OnTrimMemory(15) : 300/2048mb".
void MemoryReporter::onTrimMemory(int level, const std::string& usedMemoryMegabytes) {
  std::string memory = usedMemoryMegabytes + "/" + std::to_string(sdk::Device::TotalMemoryMegabytes());
  Debugger::Log("MemoryReporter.OnTrimMemory(" + std::to_string(level) + ") : " + memory + "mb");
}

void MemoryReporter::ResetForTests() { Mr().reset(); }

}  // namespace Hollyfen
