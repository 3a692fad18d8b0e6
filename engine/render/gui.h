#pragma once
// The immediate-mode drawing pass: components draw from OnGUI with rectangles in window pixels
// (origin top left, y down). Commands are tinted by GUI::color at the time of the call and ordered by
// GUI::depth at the time of the call: lower depth is in front. Outside the OnGUI pass, or without a
// draw-list backend installed, calls draw nothing. Colour and depth return to white and 0 each frame.

#include <memory>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/texture_2d.h"

namespace engine {

struct GUIStyle {
  std::shared_ptr<Texture2D> background;
};

class GUI {
 public:
  static Color color();
  static void SetColor(Color c);
  static int depth();
  static void SetDepth(int depth);

  static void DrawTexture(Rect rect, const std::shared_ptr<Texture2D>& texture);
  // A label showing a texture, or a style's background behind a text.
  static void Label(Rect rect, const std::shared_ptr<Texture2D>& texture);
  static void Label(Rect rect, std::string_view text, const GUIStyle& style = {});

  static void Reset();
};

}  // namespace engine
