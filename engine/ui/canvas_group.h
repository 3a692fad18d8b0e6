#pragma once
// Fades and switches off input for a whole subtree of the canvas: alpha multiplies down the tree;
// a group that is not interactable makes the controls under it ignore the pointer (they still take
// the hit, so nothing below gets it); one that does not block raycasts lets the pointer through.

#include "engine/ui/ui_behaviour.h"

namespace engine {

class CanvasGroup : public UIBehaviour {
 public:
  CanvasGroup() : UIBehaviour(UiPart::CanvasGroup) {}

  float alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = a < 0 ? 0 : (a > 1 ? 1 : a); }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
  // Stops the groups above from applying to this subtree.
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
