/*
 * Decides at the start of a drag whether this view or its ancestors scroll, and keeps to that
 * until the drag ends. The choice is held in routeToParent, which later drag events only read.
 */
#include "scene/u_scroll_rect.h"

#include <cmath>

using engine::IBeginDragHandler;
using engine::IDragHandler;
using engine::IEndDragHandler;
using engine::IInitializePotentialDragHandler;
using engine::PointerEventData;

void UScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
  // The direction is not known yet, so both the ancestors and this view prepare for the drag.
  DoForParents<IInitializePotentialDragHandler>([&](IInitializePotentialDragHandler* h) {
    h->OnInitializePotentialDrag(data);
  });
  ScrollRect::OnInitializePotentialDrag(data);
}

void UScrollRect::OnBeginDrag(PointerEventData& data) {
  float dx = std::fabs(data.delta.x), dy = std::fabs(data.delta.y);
  // A drag exactly on the diagonal stays with this view.
  routeToParent = (!horizontal() && dx > dy) || (!vertical() && dx < dy);
  if (routeToParent)
    DoForParents<IBeginDragHandler>([&](IBeginDragHandler* h) { h->OnBeginDrag(data); });
  else
    ScrollRect::OnBeginDrag(data);
}

void UScrollRect::OnDrag(PointerEventData& data) {
  if (routeToParent)
    DoForParents<IDragHandler>([&](IDragHandler* h) { h->OnDrag(data); });
  else
    ScrollRect::OnDrag(data);
}

void UScrollRect::OnEndDrag(PointerEventData& data) {
  if (routeToParent)
    DoForParents<IEndDragHandler>([&](IEndDragHandler* h) { h->OnEndDrag(data); });
  else
    ScrollRect::OnEndDrag(data);
  // Cleared only after the end has been delivered, since the branch above still needs it.
  routeToParent = false;
}
