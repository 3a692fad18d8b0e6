/*
 * Picks a label's size in canvas units and turns the label into one draw item in window pixels.
 * Drawing and size queries share SizeFor, so they agree for the same rectangle.
 */
#include "engine/ui/text.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/ui/canvas_layout.h"

namespace engine {

int Text::SizeFor(Vector2 rectSize) const {
  if (!bestFit_) return fontSize_;
  return TextLayout::BestFit(text_, rectSize, minSize_, maxSize_, lineSpacing_, wrap_);
}

int Text::EffectiveFontSize() const {
  UiSpace space;
  CanvasFrame frame;
  if (!CanvasLayout::SpaceOf(*gameObject(), space, frame)) return fontSize_;
  return SizeFor({space.rect.width, space.rect.height});
}

void Text::Emit(DrawList& list, const UiElement& e, float windowHeight) const {
  if (text_.empty()) return;
  DrawItem& item = NewItem(list, DrawKind::Text, e, windowHeight);
  // The screen box counts y from the bottom, the item from the top: a box spanning 100 to 150 in a
  // window 600 high gets y 450.
  item.rect = {e.screen.x, windowHeight - e.screen.yMax(), e.screen.width, e.screen.height};
  int size = SizeFor({e.space.rect.width, e.space.rect.height});
  // Pixels per canvas unit up the screen, scales and the canvas factor included.
  float pxPerUnit = e.space.rect.height != 0 ? e.screen.height / std::fabs(e.space.rect.height) : 1;
  item.fontSize = static_cast<float>(size) * pxPerUnit;
  item.alignment = alignment_;
  item.text = list.Store(text_);
  item.font = list.Store(font_);
}

}  // namespace engine
