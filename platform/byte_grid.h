#pragma once
// A width x height grid of bytes indexed [x, y], y growing upwards; reading outside it gives 0 and
// writing outside it does nothing. The bitmaps and labels of the block outlines live in these.

#include <cstdint>
#include <vector>

namespace Hollyfen {

class ByteGrid {
 public:
  ByteGrid() = default;
  ByteGrid(int width, int height, uint8_t fill = 0)
      : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0),
        cells_(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill) {}

  int width() const { return width_; }
  int height() const { return height_; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  uint8_t Get(int x, int y) const { return Contains(x, y) ? cells_[Index(x, y)] : 0; }
  void Set(int x, int y, uint8_t value) {
    if (Contains(x, y)) cells_[Index(x, y)] = value;
  }
  void Fill(uint8_t value) { cells_.assign(cells_.size(), value); }
  bool operator==(const ByteGrid&) const = default;

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x); }

  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> cells_;
};

}  // namespace Hollyfen
