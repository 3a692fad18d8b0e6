// The turn steps of the special bubbles that come after the pops: the clouds left alone and the
// switching spikes.
#include "puzzle/puzzle_ctrl.h"

// Marks the clouds no standing bubble touches any more.
void PuzzleCtrl::SetRemainCloudState() {}

// Pops the clouds marked alone. Until clouds are built none pops, so there is nothing to wait for.
void PuzzleCtrl::CloudBubble(std::function<void(float)> returnTime) {
  if (returnTime) returnTime(0);
}

// Switches the switching spikes. Until spikes are built none switches.
void PuzzleCtrl::ChangeSpikeBubble(std::function<void(float)> returnTime) {
  if (returnTime) returnTime(0);
}
