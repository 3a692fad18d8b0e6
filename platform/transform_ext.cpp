/*
 * Changes one or two coordinates of a local position or scale by reading the whole vector,
 * replacing the wanted part and writing it back, so the other coordinates keep the values just
 * read.
 */
#include "platform/transform_ext.h"

namespace Hollyfen {

using engine::Transform;
using engine::Vector3;

void TransformExt::SetLocalPositionXY(Transform& tr, float x, float y) {
  tr.SetLocalPosition({x, y, tr.localPosition().z});
}

void TransformExt::SetLocalPositionX(Transform& tr, float value) {
  Vector3 p = tr.localPosition();
  p.x = value;
  tr.SetLocalPosition(p);
}

void TransformExt::SetLocalPositionY(Transform& tr, float value) {
  Vector3 p = tr.localPosition();
  p.y = value;
  tr.SetLocalPosition(p);
}

void TransformExt::SetLocalPositionZ(Transform& tr, float value) {
  Vector3 p = tr.localPosition();
  p.z = value;
  tr.SetLocalPosition(p);
}

// Goes through the setter, so one call reads the position twice and writes it once: x at 2 with
// value -0.5 ends at 1.5.
void TransformExt::AddLocalPositionX(Transform& tr, float value) { SetLocalPositionX(tr, tr.localPosition().x + value); }
void TransformExt::AddLocalPositionY(Transform& tr, float value) { SetLocalPositionY(tr, tr.localPosition().y + value); }
void TransformExt::AddLocalPositionZ(Transform& tr, float value) { SetLocalPositionZ(tr, tr.localPosition().z + value); }

void TransformExt::SetLocalScaleXY(Transform& tr, float x, float y) { tr.SetLocalScale({x, y, tr.localScale().z}); }

}  // namespace Hollyfen
