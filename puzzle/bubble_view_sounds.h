#pragma once
// For tests of the bubble views: the sound settings with every clip the views play, each a short
// silence, so that a played clip is found and recorded.

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/resources.h"
#include "platform/hf_sound.h"

inline void RegisterBubbleViewSounds() {
  engine::Resources::RegisterAsset<Hollyfen::HFSound>(std::string(Hollyfen::HFSound::settingsAssetName), [] {
    auto settings = std::make_shared<Hollyfen::HFSound>();
    for (std::string name : {"bubble_pop1", "bubble_ice", "bubble_fall", "bubble_magic", "bubble_fire", "bubble_lightning"})
      settings->audioClips.push_back(engine::AudioClip::Register(name, 0.2f));
    for (int i = 1; i <= 6; ++i)
      settings->audioClips.push_back(engine::AudioClip::Register("clear_bubbles" + std::to_string(i), 0.2f));
    return settings;
  });
}
