#pragma once
// The game's own frame statistics (--frame-stats FILE): for every frame the main thread's CPU time,
// the wall time of its work (events, the engine's step, drawing; not the wait for the next frame) and
// whether its picture changed, plus the times from launch to the first frame and to the first frame
// that shows a screen. Written at quit: a summary of "key: value" lines, then one line per frame (the
// window benchmark picks its own stretch of them). Samples live in a ring made up front, so recording
// allocates nothing; the ring holds the latest kCapacity frames.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace app {

class FrameStats {
 public:
  struct Sample {
    float since;  // seconds from launch to the frame's start
    float cpuMs, workMs;
    bool changed;
  };
  // What the summary says besides the frames (filled by the game loop at quit).
  struct Facts {
    std::string mode;      // "window" or "headless"
    std::string renderer;  // the window's render driver; empty headless
    int presented = -1, kept = -1;  // window frames drawn and left on screen; -1 headless
    int inPart = -1;                // of the frames drawn, those redrawn only where they changed
  };
  static constexpr size_t kCapacity = 1 << 16;  // about 18 minutes at 60 frames a second

  FrameStats();

  void BeginFrame();
  // `changed`: the frame's picture differs from the one before. `showsScreen`: a screen is up.
  void EndFrame(bool changed, bool showsScreen);

  int64_t frames() const { return frames_; }
  double firstFrameSeconds() const { return firstFrame_; }    // since launch; -1 before it
  double firstScreenSeconds() const { return firstScreen_; }  // since launch; -1 before it
  // The recorded frames, oldest first.
  std::vector<Sample> Samples() const;

  // The summary and the frames; false, with the reason, when the file cannot be written.
  bool Write(const std::string& path, const Facts& facts, std::string* error) const;
  void Write(std::FILE* out, const Facts& facts) const;

  // Mean and the given percentile (0..100, nearest rank) of a list; 0 for an empty one.
  static double Mean(const std::vector<float>& values);
  static double Percentile(std::vector<float> values, double percent);

 private:
  std::vector<Sample> ring_;
  int64_t frames_ = 0;
  double launchOffset_ = 0;  // seconds from launch to this object's clock zero
  double startWall_ = 0, startCpu_ = 0, clockZero_ = 0;
  double firstFrame_ = -1, firstScreen_ = -1;
};

}  // namespace app
