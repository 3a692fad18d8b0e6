#pragma once
// The phone plug-in's memory listener: logs each trim-memory warning with the used and total memory.
// At most one runs; the plug-in calls it from its own thread, so it only logs.

#include <memory>
#include <string>

namespace Hollyfen {

class MemoryReporter {
 public:
  static void StartReporting();
  static MemoryReporter* Running();

  void onTrimMemory(int level, const std::string& usedMemoryMegabytes);

  static void ResetForTests();
};

}  // namespace Hollyfen
