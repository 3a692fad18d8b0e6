/*
 * Walks the children in order with a running depth y, pins each to the top centre at that depth,
 * then sizes its own rectangle from the final depth.
 */
#include "engine/ui/vertical_layout_group.h"

#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void VerticalLayoutGroup::Layout() {
  float y = paddingTop;
  bool first = true;
  for (GameObject* child : gameObject()->children()) {
    if (!child->activeSelf()) continue;
    auto* rt = child->GetComponent<RectTransform>();
    if (!rt) continue;
    if (!first) y += spacing;
    first = false;
    rt->SetAnchorMin({0.5f, 1});
    rt->SetAnchorMax({0.5f, 1});
    rt->SetPivot({0.5f, 1});
    // Depth grows downwards while anchored y grows upwards, hence the minus; the child's own x
    // offset is kept.
    rt->SetAnchoredPosition({rt->anchoredPosition().x, -y});
    y += rt->sizeDelta().y;
  }
  if (!fitHeight) return;
  if (auto* own = gameObject()->GetComponent<RectTransform>()) {
    const float height = y + paddingBottom;
    if (own->anchorMin().y == own->anchorMax().y)
      own->SetSizeDelta({own->sizeDelta().x, height});
    else
      own->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
  }
}

}  // namespace engine
