#pragma once
// Every clip the game plays, by the name the game asks for, made with the synthesiser: short effects
// (pops, falls, clicks, coins, stars, fanfares) and the looping background theme.

#include <cstdint>
#include <string>
#include <vector>

namespace soundsynth {

struct NamedClip {
  std::string name;
  std::vector<int16_t> samples;  // mono at kSampleRate
};

std::vector<NamedClip> GameClips();

}  // namespace soundsynth
