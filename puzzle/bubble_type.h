#pragma once
// The bubble kinds, numbered as the data file stores them in a bubble's `t`. There is no kind 6.

#include <cstdint>

enum class BubbleType : int32_t {
  Normal = 0,
  Metal = 1,
  Ice = 2,
  Spike = 3,
  Morph = 4,
  Lightning = 5,
  Fire = 7,
  Rainbow = 8,
  Cloud = 9,
  Wood = 10,
  Duo = 11,
  Beam = 12,
  Chain = 13,
  GhostEnable = 20,
  GhostDisable = 21,
  Magic = 22,
  SpikeEnable = 30,
  SpikeDisable = 31,
  Waterballoon = 32,
  Event = 50,
  Plus = 60,
  Minus = 61,
  Paint = 62,
  Baby = 1000,
  Wolf = 1100,
  WolfNeighbor = 1101,
  Carrot = 1200,
};

// The code as the data file and the rules compare it.
constexpr int32_t Code(BubbleType t) { return static_cast<int32_t>(t); }
