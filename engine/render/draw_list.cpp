/*
 * Collects draw items in order, with vertices, indices and characters in buffers shared by the
 * whole list. Items refer to their strings by offset and length, so a slice means nothing without
 * the list that stored it. Describe turns items into readable lines, and SameItems compares two
 * lists, buffers first and then item by item.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "engine/render/sprite_drawing.h"

namespace engine {

// Everything goes together, since items left behind would refer to emptied buffers. The vectors
// keep their capacity for the next fill.
void DrawList::Clear() {
  items_.clear();  // also drops texture references from the last frame
  vertices_.clear();
  indices_.clear();
  chars_.clear();
}

// The reference points into a growing vector, so fill the item in before the next Add, which may
// move it. Store is fine in between, as it touches only the characters.
DrawItem& DrawList::Add(DrawKind kind, DrawPass pass) {
  DrawItem& item = items_.emplace_back();
  item.kind = kind;
  item.pass = pass;
  return item;
}

TextSlice DrawList::Store(std::string_view s) {
  // The offset is taken before appending: "ab" stored after ten characters gives {10, 2}. Repeated
  // strings are stored again.
  TextSlice slice{static_cast<uint32_t>(chars_.size()), static_cast<uint32_t>(s.size())};
  chars_.append(s);
  return slice;
}

size_t DrawList::Count(DrawKind kind) const {
  return static_cast<size_t>(std::count_if(items_.begin(), items_.end(), [kind](const DrawItem& i) { return i.kind == kind; }));
}

std::string DrawList::Describe(const DrawItem& item) const {
  std::string out;
  switch (item.pass) {
    case DrawPass::Camera: out = "camera" + std::to_string(item.camera); break;
    case DrawPass::Canvas: out = "canvas"; break;
    case DrawPass::Gui: out = "gui"; break;
  }
  switch (item.kind) {
    case DrawKind::Clear: out += " clear"; break;
    case DrawKind::Quad: out += " quad " + (item.sprite ? item.sprite->name : std::string("rect")); break;
    case DrawKind::Text: out += " text \"" + std::string(text(item)) + "\""; break;
    // Three indices make a triangle, so 12 read as "4tri".
    case DrawKind::Mesh: out += " mesh " + std::to_string(item.indexCount / 3) + "tri"; break;
    case DrawKind::Texture: out += " texture"; break;
  }
  if (item.source.length) out += " @" + std::string(source(item));
  return out;
}

std::vector<std::string> DrawList::Describe() const {
  std::vector<std::string> out;
  out.reserve(items_.size());
  for (const DrawItem& item : items_) out.push_back(Describe(item));
  return out;
}

namespace {

// Bit-exact, unlike the math types' own tolerant ==: a pixel may move by less than their tolerance.
template <typename T>
bool Bits(const T& a, const T& b) {
  static_assert(std::is_trivially_copyable_v<T>);
  // Comparing bytes makes 0.0f and -0.0f differ, while a NaN equals an identical NaN.
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

// Vertices and indices are compared by range, not content, so equal ranges mean equal geometry
// only when the buffers match too.
bool DrawList::SameLook(const DrawItem& a, const DrawItem& b) {
  return a.kind == b.kind && a.pass == b.pass && a.camera == b.camera && a.sortingOrder == b.sortingOrder &&
         Bits(a.depth, b.depth) && Bits(a.color, b.color) && a.sprite == b.sprite && a.texture == b.texture &&
         Bits(a.corners, b.corners) && Bits(a.uvs, b.uvs) && Bits(a.rect, b.rect) && a.clipped == b.clipped &&
         Bits(a.clip, b.clip) && a.alignment == b.alignment && Bits(a.fontSize, b.fontSize) &&
         a.firstVertex == b.firstVertex && a.vertexCount == b.vertexCount && a.firstIndex == b.firstIndex &&
         a.indexCount == b.indexCount;
}

bool DrawList::SameItem(const DrawItem& a, const DrawItem& b) {
  // Slices compare by position and length; SameItems has matched the characters beforehand, so
  // equal slices there mean equal text.
  return SameLook(a, b) && a.sourceId == b.sourceId && Bits(a.text, b.text) && Bits(a.font, b.font) &&
         Bits(a.source, b.source);
}

bool DrawList::SameItems(const DrawList& other) const {
  if (items_.size() != other.items_.size() || vertices_.size() != other.vertices_.size() ||
      indices_ != other.indices_ || chars_ != other.chars_)
    return false;
  // The sizes are known to match here. The empty check keeps memcmp from being handed a null data
  // pointer.
  if (!vertices_.empty() && std::memcmp(vertices_.data(), other.vertices_.data(), vertices_.size() * sizeof(DrawVertex)) != 0)
    return false;
  // Reads the other list without an end of its own, which relies on the size check at the top.
  return std::equal(items_.begin(), items_.end(), other.items_.begin(), SameItem);
}

}  // namespace engine
