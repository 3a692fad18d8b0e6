#pragma once
// A text drawn in the world: one or more lines ('\n'), a font size and a character size that give
// the line height in world units (font size x character size), a colour with alpha, an anchor that
// pins the text box to the object and an alignment of the lines inside it.

#include <string>
#include <string_view>

#include "engine/render/renderer.h"
#include "engine/render/text_layout.h"

namespace engine {

class TextMesh : public Renderer {
 public:
  TextMesh();
  explicit TextMesh(std::string_view text);

  const std::string& text() const { return text_; }
  void SetText(std::string_view text) { text_ = std::string(text); }
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size) { fontSize_ = size; }
  float characterSize() const { return characterSize_; }
  void SetCharacterSize(float size) { characterSize_ = size; }
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }
  const std::string& font() const { return font_; }
  void SetFont(std::string_view name) { font_ = std::string(name); }
  TextAnchor anchor() const { return anchor_; }
  void SetAnchor(TextAnchor a) { anchor_ = a; }
  TextAlignment alignment() const { return alignment_; }
  void SetAlignment(TextAlignment a) { alignment_ = a; }

  Color color() const override { return color_; }
  void SetColor(Color c) override { color_ = c; }
  // The toolkit's text mesh rebuilds on commit; here every change shows at the next frame anyway.
  void Commit() {}

  // Height of one line in local units.
  float lineHeight() const { return fontSize_ * characterSize_; }
  // Size of the text box in local units.
  Vector2 LocalSize() const;

  void Draw(const RenderContext& ctx) const override;

 protected:
  bool LocalBounds(Bounds& out) const override;

 private:
  Rect LocalRect() const;

  std::string text_;
  std::string font_ = "SystemFont";
  float fontSize_ = 10;
  float characterSize_ = 0.1f;
  float lineSpacing_ = 1;
  TextAnchor anchor_ = TextAnchor::MiddleCenter;
  TextAlignment alignment_ = TextAlignment::Center;
  Color color_ = Color::white();
};

}  // namespace engine
