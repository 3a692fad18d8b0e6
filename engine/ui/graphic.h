#pragma once
// Base of what a canvas element shows: a colour (with alpha) and whether the pointer can hit it.
// The canvas layout places it; the graphic appends its draw items.

#include "engine/ui/ui_behaviour.h"
#include "engine/math/color.h"
#include "engine/render/draw_list.h"
#include "engine/ui/ui_element.h"

namespace engine {

class Graphic : public UIBehaviour {
 public:
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }

  // Appends this graphic, placed as `element` says; `windowHeight` flips screen points to window pixels.
  virtual void Emit(DrawList& list, const UiElement& element, float windowHeight) const = 0;

 protected:
  Graphic() : UIBehaviour(UiPart::Graphic) {}
  // Starts a canvas item from the element: pass, source, order, tint with the groups' alpha, clip.
  DrawItem& NewItem(DrawList& list, DrawKind kind, const UiElement& element, float windowHeight) const;

 private:
  Color color_ = Color::white();
  bool raycastTarget_ = true;
};

}  // namespace engine
