#pragma once
// What the operating system says about this process: resident memory, threads, CPU time and the time
// since it was started. Read from /proc; zero where that is not there.

#include <cstdint>

namespace app {

class ProcessStats {
 public:
  static int64_t ResidentKb();      // VmRSS
  static int64_t PeakResidentKb();  // VmHWM
  static int Threads();
  static double CpuSeconds();  // user and system, all threads
  // Seconds since the kernel started the process (to its clock's tick, 10 ms as a rule).
  static double SecondsSinceStart();
};

}  // namespace app
