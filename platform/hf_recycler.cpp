/*
 * Ties pooling to the object's active flag: an inactive object is the one free for reuse.
 */
#include "platform/hf_recycler.h"

#include "engine/game_object.h"

namespace Hollyfen {

bool HFRecycler::IsRecycleable() const { return !gameObject()->activeSelf(); }

void HFRecycler::Release() { gameObject()->SetActive(false); }

void HFRecycler::Reset() { gameObject()->SetActive(true); }

}  // namespace Hollyfen
