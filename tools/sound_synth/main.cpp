// Writes every game clip as a WAV file, and the list of their names, into the folder it is given.
// Run by the build; the game reads the files from its generated resources.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/wav_file.h"
#include "sound_synth/game_clips.h"
#include "sound_synth/synth.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: gw_sound_synth OUTPUT_DIR\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "gw_sound_synth: cannot make %s: %s\n", dir.c_str(), ec.message().c_str());
    return 1;
  }
  std::string index;
  for (const soundsynth::NamedClip& clip : soundsynth::GameClips()) {
    const std::vector<uint8_t> wav = engine::WavFile::Encode(clip.samples, soundsynth::kSampleRate);
    const std::filesystem::path file = dir / (clip.name + ".wav");
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    if (!out) {
      std::fprintf(stderr, "gw_sound_synth: cannot write %s\n", file.c_str());
      return 1;
    }
    index += clip.name + "\n";
  }
  // The list last: it is what the build watches, so a run cut short is redone.
  std::ofstream list(dir / "index.txt", std::ios::trunc);
  list << index;
  return list ? 0 : 1;
}
