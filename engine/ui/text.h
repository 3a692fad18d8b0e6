#pragma once
// A canvas label: text in a font (the built-in "SystemFont" by default) at a size, aligned in its
// rectangle, wrapped at word boundaries; with best fit on, the size shrinks (down to a minimum) until
// the text fits, never above the maximum size.

#include <string>
#include <string_view>

#include "engine/render/text_layout.h"
#include "engine/ui/graphic.h"

namespace engine {

class Text : public Graphic {
 public:
  Text() = default;
  explicit Text(std::string_view text) : text_(text) {}

  const std::string& text() const { return text_; }
  void SetText(std::string_view t) { text_ = std::string(t); }
  const std::string& font() const { return font_; }
  void SetFont(std::string_view name) { font_ = std::string(name); }
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size > 0 ? size : 1; }
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a) { alignment_ = a; }
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float s) { lineSpacing_ = s; }
  bool wrap() const { return wrap_; }
  void SetWrap(bool on) { wrap_ = on; }
  bool resizeTextForBestFit() const { return bestFit_; }
  void SetResizeTextForBestFit(bool on) { bestFit_ = on; }
  int resizeTextMinSize() const { return minSize_; }
  void SetResizeTextMinSize(int s) { minSize_ = s > 0 ? s : 1; }
  int resizeTextMaxSize() const { return maxSize_; }
  void SetResizeTextMaxSize(int s) { maxSize_ = s > 0 ? s : 1; }

  // The size used in a rectangle of this size (canvas units): the font size, or the best fit.
  int SizeFor(Vector2 rectSize) const;
  // The size used in the element's current rectangle.
  int EffectiveFontSize() const;

  void Emit(DrawList& list, const UiElement& element, float windowHeight) const override;

 private:
  std::string text_;
  std::string font_ = "SystemFont";
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  float lineSpacing_ = 1;
  bool wrap_ = true;
  bool bestFit_ = false;
  int minSize_ = 10;
  int maxSize_ = 40;
};

}  // namespace engine
