/*
 * Builds the sound settings from a text list of clip names, one to a line, when the resources
 * first ask for the asset. A failure costs only what it touches: without a list the settings are
 * empty but not null, and a bad file drops just its own clip.
 */
#include "platform/sound_settings_asset.h"

#include <memory>
#include <sstream>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/wav_file.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "platform/hf_sound.h"

namespace Hollyfen {
namespace {

std::shared_ptr<HFSound> LoadSettings() {
  auto settings = std::make_shared<HFSound>();
  std::optional<std::string> index = engine::Resources::LoadText(soundIndexFile);
  if (!index) {
    engine::Log::Warning("HFSound: no clip list \"" + std::string(soundIndexFile) + "\"; the game plays no sound");
    return settings;
  }
  std::istringstream lines(*index);
  std::string name;
  while (std::getline(lines, name)) {
    // getline leaves the carriage return of a CRLF line, which would otherwise end up in the file
    // name.
    if (!name.empty() && name.back() == '\r') name.pop_back();
    if (name.empty()) continue;
    const std::string file = "sounds/" + name + ".wav";
    std::optional<engine::WavFile::Pcm> pcm;
    // Both a missing file and a failed decode leave pcm empty, so one check covers them.
    if (auto bytes = engine::Resources::LoadBytes(file)) pcm = engine::WavFile::Decode(*bytes);
    if (!pcm) {
      engine::Log::Warning("HFSound: sound file \"" + file + "\" for clip \"" + name +
                           "\" is missing or unreadable; the clip is left out");
      continue;
    }
    std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::Register(name, pcm->seconds());
    clip->SetFile(file);
    settings->audioClips.push_back(std::move(clip));
  }
  return settings;
}

}  // namespace

void RegisterSoundSettingsAsset() {
  engine::Resources::RegisterAsset<HFSound>(std::string(HFSound::settingsAssetName), LoadSettings);
}

}  // namespace Hollyfen
