/*
 * Fills in the fields that canvas draw items share, leaving the geometry to the concrete graphic.
 */
#include "engine/ui/graphic.h"

#include "engine/game_object.h"

namespace engine {

DrawItem& Graphic::NewItem(DrawList& list, DrawKind kind, const UiElement& e, float windowHeight) const {
  DrawItem& item = list.Add(kind, DrawPass::Canvas);
  item.sourceId = e.gameObject->GetInstanceID();
  item.source = list.Store(e.gameObject->name());
  item.sortingOrder = e.sortingOrder;
  Color c = color_;
  c.a *= e.alpha;
  item.color = c;
  if (e.clipped) {
    item.clipped = true;
    // Flips the clip to a top-left origin: in a window 600 high, y 100 with height 50 becomes 600
    // - 150 = 450.
    item.clip = {e.clip.x, windowHeight - e.clip.yMax(), e.clip.width, e.clip.height};
  }
  return item;
}

}  // namespace engine
