#pragma once
// The drawings of the reward popups: the lucky-spin wheel with its pointer and hub, the daily
// calendar's cells, check mark and closed box, the video mark, and the reward pictures they share with
// the store: coin heaps of three sizes (no figures on them, since the same picture shows different
// amounts) and the booster icons a layer has not drawn yet. Start-up registers them once.

namespace reward_sprites {

// The wheel paints segment i clockwise from the top by i x 45 degrees, so that turning the wheel by
// i x 45 degrees brings it under the pointer.
void Register();

}  // namespace reward_sprites
