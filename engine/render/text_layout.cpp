/*
 * Estimates the room a text takes from fixed metrics, counting a byte as a character unless it is
 * a UTF-8 continuation byte (bits 10xxxxxx). Measure takes the lines as they stand, WrappedLines
 * folds them at a width, and BestFit tries sizes with one or the other. The functions keep no
 * state, so the order of calls does not matter.
 */
#include "engine/render/text_layout.h"

#include <algorithm>

namespace engine {

int TextLayout::CodePoints(std::string_view s) {
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

size_t TextLayout::ByteOffset(std::string_view s, int codePoint) {
  if (codePoint <= 0) return 0;
  int n = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      if (n == codePoint) return i;
      ++n;
    }
  }
  return s.size();
}

Vector2 TextLayout::Measure(std::string_view text, float fontSize, float lineSpacing) {
  int lines = 1, widest = 0, current = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      ++lines;
      current = 0;
    } else if ((c & 0xC0) != 0x80) {
      widest = std::max(widest, ++current);
    }
  }
  return {widest * fontSize * kAdvance, lines * fontSize * lineSpacing};
}

int TextLayout::WrappedLines(std::string_view text, float fontSize, float maxWidth) {
  float advance = fontSize * kAdvance;
  // The small addend keeps float rounding from losing a character when the width is an exact
  // multiple of the advance: size 10 advances 5.5, so a width of 55 holds 10. The floor of one
  // below also lets the loop that splits long words come to an end.
  int perLine = advance > 0 ? static_cast<int>(maxWidth / advance + 1e-4f) : 0;
  if (perLine < 1) perLine = 1;
  int lines = 1, used = 0;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '\n') {
      ++lines;
      used = 0;
      ++i;
      continue;
    }
    if (text[i] == ' ') {
      if (used > 0 && used < perLine) ++used;  // a space that would start a line is dropped
      ++i;
      continue;
    }
    size_t end = i;
    int word = 0;
    while (end < text.size() && text[end] != ' ' && text[end] != '\n') {
      if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80) ++word;
      ++end;
    }
    // With 10 per line, "hello world" has used 6 after the space, and 6 + 5 exceeds 10, so "world"
    // starts line two.
    if (used > 0 && used + word > perLine) {
      ++lines;
      used = 0;
    }
    // At 10 per line a 25-character word adds two lines and leaves 5 used on the last.
    while (word > perLine) {  // a word wider than a line breaks inside
      word -= perLine;
      ++lines;
    }
    used += word;
    i = end;
  }
  return lines;
}

int TextLayout::BestFit(std::string_view text, Vector2 box, int minSize, int maxSize, float lineSpacing, bool wrap) {
  if (maxSize < minSize) std::swap(minSize, maxSize);
  // Scans downwards so the first fit is the largest. minSize is returned without being measured,
  // since it is the answer either way.
  for (int size = maxSize; size > minSize; --size) {
    float s = static_cast<float>(size);
    if (wrap) {
      if (WrappedLines(text, s, box.x) * s * lineSpacing <= box.y + 1e-3f) return size;
    } else {
      Vector2 m = Measure(text, s, lineSpacing);
      if (m.x <= box.x + 1e-3f && m.y <= box.y + 1e-3f) return size;
    }
  }
  return minSize;
}

Vector2 TextLayout::AnchorFraction(TextAnchor anchor) {
  int i = static_cast<int>(anchor);
  // The anchors are numbered row by row from the upper left, so the remainder is the column and
  // the quotient the row: MiddleRight is 5, giving (1, 0.5).
  return {(i % 3) * 0.5f, 1.0f - (i / 3) * 0.5f};
}

TextAlignment TextLayout::HorizontalOf(TextAnchor anchor) {
  return static_cast<TextAlignment>(static_cast<int>(anchor) % 3);
}

}  // namespace engine
