#pragma once
// The state of a bubble during a turn: Stay on the board, the match states the rules set, Drop for a
// bubble about to fall, and Link/Unlink, the marks of the search for unheld bubbles.

#include <cstdint>

enum class BubbleState : int32_t {
  Stay = 0,
  Match = 1,
  Lightning = 2,
  Fire = 3,
  Rainbow = 4,
  Drop = 5,
  Spike = 6,
  LightningMatch = 7,
  FireMatch = 8,
  RainbowMatch = 9,
  Ice = 10,
  Cloud = 11,
  Wood = 12,
  Link = 13,
  Unlink = 14,
  Beam = 15,
  BeamMatch = 16,
  Chain = 17,
  Magic = 18,
  MagicMatch = 19,
  Waterballoon = 20,
  WaterballoonMatch = 21,
};
