/*
 * Fills clips with samples and keeps the name-to-clip map behind registration and lookup; clips
 * are shared pointers, so one held by a source outlives its replacement or a clear.
 */
#include "engine/audio/audio_clip.h"

#include <map>

#include "engine/audio/audio.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& Registry() {
  static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
  return clips;
}

}  // namespace

void AudioClip::SetSamples(std::vector<int16_t> samples, int sampleRate) {
  samples_ = std::move(samples);
  sampleRate_ = sampleRate > 0 ? sampleRate : 0;
  // 11025 samples at 22050 Hz give 0.5 s; without a positive rate the earlier length stays.
  if (sampleRate_ > 0) length_ = static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_);
}

std::shared_ptr<AudioClip> AudioClip::Register(std::string name, float length) {
  Audio::EnsureResetHook();
  auto clip = std::make_shared<AudioClip>(name, length);
  // The clip has copied the name by now, so it can be moved into the key.
  Registry()[std::move(name)] = clip;
  return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Find(std::string_view name) {
  auto& clips = Registry();
  auto it = clips.find(name);
  return it == clips.end() ? nullptr : it->second;
}

std::vector<std::string> AudioClip::Names() {
  std::vector<std::string> out;
  for (const auto& [name, clip] : Registry()) out.push_back(name);
  return out;
}

void AudioClip::ClearRegistry() { Registry().clear(); }

}  // namespace engine
