/*
 * Runs a ray over the list of enabled colliders, skips those whose layer bit is not in the mask
 * and lets the remaining boxes do the geometry. The hits are either reduced to the nearest one or
 * collected in order of distance.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/physics/box_collider.h"

namespace engine {

bool Physics::Raycast(const Ray& ray, RaycastHit* hit, float maxDistance, unsigned layerMask) {
  bool found = false;
  RaycastHit best;
  for (BoxCollider* c : BoxCollider::All()) {
    if (!(layerMask & (1u << c->gameObject()->layer()))) continue;
    RaycastHit h;
    // The strict comparison lets the collider enabled first win a tie.
    if (c->Raycast(ray, h, maxDistance) && (!found || h.distance < best.distance)) {
      best = h;
      found = true;
    }
  }
  if (found && hit) *hit = best;
  return found;
}

int Physics::RaycastAll(const Ray& ray, std::vector<RaycastHit>& out, float maxDistance, unsigned layerMask) {
  out.clear();
  for (BoxCollider* c : BoxCollider::All()) {
    if (!(layerMask & (1u << c->gameObject()->layer()))) continue;
    RaycastHit h;
    if (!c->Raycast(ray, h, maxDistance)) continue;
    // Insertion keeps equal distances in enabling order and needs no scratch memory.
    out.push_back(h);
    // With 9.5 and 19.5 stored, a new 14.5 is swapped once and stops behind 9.5.
    for (size_t i = out.size() - 1; i > 0 && out[i - 1].distance > out[i].distance; --i) std::swap(out[i - 1], out[i]);
  }
  return static_cast<int>(out.size());
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, unsigned layerMask) {
  std::vector<RaycastHit> out;
  RaycastAll(ray, out, maxDistance, layerMask);
  return out;
}

}  // namespace engine
