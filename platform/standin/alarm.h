#pragma once
// Stand-in for the keyed notification scheduler until the live-events layer has it: Init only counts.

namespace Hollyfen {

class Alarm {
 public:
  static void Init();
  static int InitCount();
  static void ResetForTests();
};

}  // namespace Hollyfen
