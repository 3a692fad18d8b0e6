/*
 * Simulates playback from the clock without making sound. Voice numbers are slots in a vector plus
 * one; released slots are reset and reused, and calls on a voice that is not live change and
 * record nothing. A clip's position is worked out when it is asked for, so no update per frame is
 * needed.
 */
#include "engine/audio/null_audio_backend.h"

#include <charconv>
#include <cmath>

#include "engine/engine.h"

namespace engine {
namespace {

// Gives the shortest text that reads back as the same float, such as "0.5" or "1". to_chars adds
// no terminator, hence the end pointer.
std::string Num(float v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

std::string Line(const char* what, int voice) { return std::string(what) + " " + std::to_string(voice); }

}  // namespace

double NullAudioBackend::Now() { return Engine::Get().time().realtimeSinceStartup; }

NullAudioBackend::VoiceState* NullAudioBackend::Find(Voice voice) {
  if (voice <= 0 || voice > static_cast<int>(voices_.size())) return nullptr;
  VoiceState& v = voices_[voice - 1];
  return v.live ? &v : nullptr;
}

const NullAudioBackend::VoiceState* NullAudioBackend::Find(Voice voice) const {
  return const_cast<NullAudioBackend*>(this)->Find(voice);
}

// The absolute value lets a negative pitch use up the clip too, while pitch 0 holds it still.
double NullAudioBackend::Played(const VoiceState& v) { return v.played + (Now() - v.since) * std::fabs(v.pitch); }

AudioBackend::Voice NullAudioBackend::CreateVoice() {
  // Takes the lowest free slot: with voices 1 to 3 made and 2 released, the next is 2.
  for (size_t i = 0; i < voices_.size(); ++i)
    if (!voices_[i].live) {
      voices_[i] = VoiceState{};
      voices_[i].live = true;
      return static_cast<Voice>(i + 1);
    }
  voices_.push_back(VoiceState{});
  voices_.back().live = true;
  return static_cast<Voice>(voices_.size());
}

void NullAudioBackend::ReleaseVoice(Voice voice) {
  if (VoiceState* v = Find(voice)) {
    *v = VoiceState{};
    Record(Line("release", voice));
  }
}

void NullAudioBackend::Play(Voice voice, const AudioClip& clip, bool loop, float volume, float pitch) {
  VoiceState* v = Find(voice);
  if (!v) return;
  v->playing = true;
  v->loop = loop;
  v->length = clip.length();
  v->pitch = pitch;
  v->played = 0;
  v->since = Now();
  Record(Line("play", voice) + " " + clip.name() + " loop=" + (loop ? "1" : "0") + " volume=" +
                   Num(volume) + " pitch=" + Num(pitch));
}

void NullAudioBackend::Stop(Voice voice) {
  if (VoiceState* v = Find(voice)) {
    v->playing = false;
    Record(Line("stop", voice));
  }
}

void NullAudioBackend::SetVolume(Voice voice, float volume) {
  if (Find(voice)) Record(Line("volume", voice) + " " + Num(volume));
}

void NullAudioBackend::SetPitch(Voice voice, float pitch) {
  VoiceState* v = Find(voice);
  if (!v) return;
  // Must be worked out at the old pitch: a 0.5 s clip that ran 0.2 s at pitch 1 and then goes to
  // pitch 2 ends 0.15 s later.
  v->played = Played(*v);  // what has played so far stays played
  v->since = Now();
  v->pitch = pitch;
  Record(Line("pitch", voice) + " " + Num(pitch));
}

void NullAudioBackend::SetLoop(Voice voice, bool loop) {
  if (VoiceState* v = Find(voice)) {
    v->loop = loop;
    Record(Line("loop", voice) + " " + (loop ? "1" : "0"));
  }
}

bool NullAudioBackend::IsPlaying(Voice voice) const {
  const VoiceState* v = Find(voice);
  if (!v || !v->playing) return false;
  if (v->loop) return true;
  // The margin absorbs rounding in the clock: 0.4999999 s played of 0.5 counts as ended.
  return Played(*v) + 1e-6 < v->length;
}

void NullAudioBackend::SetMasterVolume(float volume) {
  master_ = volume;
  Record("master " + Num(volume));
}

int NullAudioBackend::liveVoices() const {
  int n = 0;
  for (const auto& v : voices_)
    if (v.live) ++n;
  return n;
}

void NullAudioBackend::Record(std::string line) {
  // At 4096 lines the oldest 2048 go at once, so the rest are rarely shifted.
  if (calls_.size() >= kMaxCalls) calls_.erase(calls_.begin(), calls_.begin() + kMaxCalls / 2);
  calls_.push_back(std::move(line));
}

}  // namespace engine
