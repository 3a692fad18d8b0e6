/*
 * Times each frame on a wall clock and a CPU clock and turns the samples into a text report.
 * BeginFrame stores the start, EndFrame puts one Sample into the ring, and Samples unrolls the
 * ring for Write. The two calls must come in pairs, since EndFrame measures from whatever start
 * was stored last.
 */
#include "app/frame_stats.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "app/process_stats.h"

namespace app {
namespace {

double Wall() {
  // The steady clock does not jump when the system time is changed. Its zero point is arbitrary,
  // so only differences between two readings mean anything.
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double ThreadCpu() {
  timespec ts{};
  // This clock counts the calling thread only, so BeginFrame and EndFrame must run on the same
  // thread.
  if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts) != 0) return 0;
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

}  // namespace

FrameStats::FrameStats() : ring_(kCapacity) {
  // Read back to back, these two tie the clock to the launch: with an offset of 0.20, a frame
  // starting 0.05 s after clockZero_ began 0.25 s after launch.
  clockZero_ = Wall();
  launchOffset_ = ProcessStats::SecondsSinceStart();
}

void FrameStats::BeginFrame() {
  startWall_ = Wall();
  startCpu_ = ThreadCpu();
}

void FrameStats::EndFrame(bool changed, bool showsScreen) {
  const double endWall = Wall(), endCpu = ThreadCpu();
  const double since = launchOffset_ + (startWall_ - clockZero_);
  // Frame 65536 lands in slot 0 again and replaces the oldest sample.
  ring_[static_cast<size_t>(frames_) % kCapacity] = Sample{static_cast<float>(since),
                                                           static_cast<float>((endCpu - startCpu_) * 1000),
                                                           static_cast<float>((endWall - startWall_) * 1000), changed};
  ++frames_;
  const double done = launchOffset_ + (endWall - clockZero_);
  // A negative value means not yet recorded, so each mark is set once. Both hold the end of the
  // frame, while Sample::since holds its start.
  if (firstFrame_ < 0) firstFrame_ = done;
  if (firstScreen_ < 0 && showsScreen) firstScreen_ = done;
}

std::vector<FrameStats::Sample> FrameStats::Samples() const {
  std::vector<Sample> out;
  const int64_t kept = std::min<int64_t>(frames_, static_cast<int64_t>(kCapacity));
  out.reserve(static_cast<size_t>(kept));
  // i counts frames, not slots: after 65539 frames it runs from 3 to 65538, reading slots 3 to
  // 65535 and then 0 to 2.
  for (int64_t i = frames_ - kept; i < frames_; ++i) out.push_back(ring_[static_cast<size_t>(i) % kCapacity]);
  return out;
}

double FrameStats::Mean(const std::vector<float>& values) {
  if (values.empty()) return 0;
  double sum = 0;
  for (float v : values) sum += v;
  return sum / static_cast<double>(values.size());
}

double FrameStats::Percentile(std::vector<float> values, double percent) {
  if (values.empty()) return 0;
  const double rank = std::ceil(std::clamp(percent, 0.0, 100.0) / 100.0 * static_cast<double>(values.size()));
  // Four values at 50 percent give rank 2, index 1. At 0 percent the rank is 0 and is raised to 1,
  // which also keeps the subtraction from going below zero.
  const size_t k = static_cast<size_t>(std::max(1.0, rank)) - 1;
  // This reorders the list, which is why the parameter is a copy.
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(k), values.end());
  return values[k];
}

void FrameStats::Write(std::FILE* out, const Facts& facts) const {
  const std::vector<Sample> samples = Samples();
  std::vector<float> cpu, work;
  int64_t changed = 0;
  for (const Sample& s : samples) {
    cpu.push_back(s.cpuMs);
    work.push_back(s.workMs);
    changed += s.changed ? 1 : 0;
  }
  // Keeps the -1 mark from being printed as -1000.
  auto ms = [](double seconds) { return seconds < 0 ? -1.0 : seconds * 1000; };
  std::fprintf(out, "# Gleamwhirl frame statistics (times in milliseconds; frames: the latest %zu)\n", samples.size());
  std::fprintf(out, "mode: %s\n", facts.mode.c_str());
  if (!facts.renderer.empty()) std::fprintf(out, "renderer: %s\n", facts.renderer.c_str());
  std::fprintf(out, "launch_to_first_frame: %.1f\n", ms(firstFrame_));
  std::fprintf(out, "launch_to_first_screen: %.1f\n", ms(firstScreen_));
  std::fprintf(out, "frames: %lld\n", static_cast<long long>(frames_));
  std::fprintf(out, "frames_changed: %lld\n", static_cast<long long>(changed));
  if (facts.presented >= 0) std::fprintf(out, "frames_presented: %d\nframes_kept: %d\n", facts.presented, facts.kept);
  if (facts.inPart >= 0) std::fprintf(out, "frames_redrawn_in_part: %d\n", facts.inPart);
  std::fprintf(out, "frame_cpu_mean: %.3f\nframe_cpu_p99: %.3f\n", Mean(cpu), Percentile(cpu, 99));
  std::fprintf(out, "frame_work_mean: %.3f\nframe_work_p99: %.3f\n", Mean(work), Percentile(work, 99));
  std::fprintf(out, "process_cpu_seconds: %.3f\n", ProcessStats::CpuSeconds());
  std::fprintf(out, "resident_kb: %lld\npeak_resident_kb: %lld\nthreads: %d\n",
               static_cast<long long>(ProcessStats::ResidentKb()), static_cast<long long>(ProcessStats::PeakResidentKb()),
               ProcessStats::Threads());
  std::fprintf(out, "# since_launch_s cpu_ms work_ms changed\n");
  for (const Sample& s : samples)
    std::fprintf(out, "%.4f %.3f %.3f %d\n", s.since, s.cpuMs, s.workMs, s.changed ? 1 : 0);
}

bool FrameStats::Write(const std::string& path, const Facts& facts, std::string* error) const {
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (!f) {
    if (error) *error = "cannot write '" + path + "'";
    return false;
  }
  Write(f, facts);
  const bool ok = std::ferror(f) == 0;
  // fclose writes out what is still buffered, so a full disk may show only here. It comes first in
  // the condition so that the file is closed even after an earlier error.
  if (std::fclose(f) != 0 || !ok) {
    if (error) *error = "cannot write '" + path + "'";
    return false;
  }
  return true;
}

}  // namespace app
