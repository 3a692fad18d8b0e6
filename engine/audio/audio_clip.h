#pragma once
// A named sound: its length and where its samples come from (a file under the resource folders, or
// samples made at start-up). Clips are registered by name once and shared by every source that plays them.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
 public:
  AudioClip(std::string name, float length) : name_(std::move(name)), length_(length > 0 ? length : 0) {}

  const std::string& name() const { return name_; }
  float length() const { return length_; }  // seconds at pitch 1

  // A file under the resource folders ("sound/pop.wav"); empty for synthesised clips.
  const std::string& file() const { return file_; }
  void SetFile(std::string file) { file_ = std::move(file); }
  // Mono 16-bit samples for synthesised clips.
  const std::vector<int16_t>& samples() const { return samples_; }
  int sampleRate() const { return sampleRate_; }
  void SetSamples(std::vector<int16_t> samples, int sampleRate);

  // The registry. Registering a name again replaces the clip for sources that look it up afterwards.
  static std::shared_ptr<AudioClip> Register(std::string name, float length);
  static std::shared_ptr<const AudioClip> Find(std::string_view name);
  static std::vector<std::string> Names();
  static void ClearRegistry();

 private:
  std::string name_;
  float length_;
  std::string file_;
  std::vector<int16_t> samples_;
  int sampleRate_ = 0;
};

}  // namespace engine
