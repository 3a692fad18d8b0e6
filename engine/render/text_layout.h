#pragma once
// How much room a text takes, shared by text meshes, canvas labels and best-fit sizing. Without a
// font engine in the headless build we use fixed metrics: each character (UTF-8 code point) advances
// 0.55 of the font size and a line is one font size times the line spacing. The window backend draws
// real glyphs inside the box this gives.

#include <string_view>

#include "engine/math/vector2.h"

namespace engine {

// Where a text box is pinned and how its lines sit in it (upper row first).
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class TextAlignment { Left, Center, Right };

class TextLayout {
 public:
  static constexpr float kAdvance = 0.55f;

  // Code points in a UTF-8 text (bytes that are not valid lead bytes count as one each).
  static int CodePoints(std::string_view utf8);
  // Byte offset of the code point with the given index (the end when past it).
  static size_t ByteOffset(std::string_view utf8, int codePoint);
  // Size of the text without wrapping, one line per '\n'.
  static Vector2 Measure(std::string_view text, float fontSize, float lineSpacing = 1);
  // Lines the text takes when wrapped at word boundaries to maxWidth (a word longer than a line
  // breaks inside it). Allocates nothing.
  static int WrappedLines(std::string_view text, float fontSize, float maxWidth);
  // The largest whole size in [minSize, maxSize] whose wrapped text fits the box; minSize when none does.
  static int BestFit(std::string_view text, Vector2 box, int minSize, int maxSize, float lineSpacing = 1, bool wrap = true);

  // The fraction of the box's width and height (0..1 from the lower left) an anchor pins.
  static Vector2 AnchorFraction(TextAnchor anchor);
  static TextAlignment HorizontalOf(TextAnchor anchor);
};

}  // namespace engine
