#pragma once
// Stand-in for the game's notification schedule until the live-events layer has it: each rebuild of the
// schedule is only counted.

class FernlyPopAlarm {
 public:
  static void RegisterAlarm();
  static int RegisterCount();
  static void ResetForTests();
};
