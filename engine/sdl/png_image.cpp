/*
 * Turns an RGBA pixel array into PNG bytes and back, with zlib doing the compression and the
 * checksums. Encode() lays the rows out unfiltered, packs them and wraps them in chunks; Save()
 * writes that result to disk. Load() reads a file whole and hands it to Decode(), which walks the
 * chunks first, then unpacks the collected data, and only then undoes the row filters, since each
 * row may depend on the one above. Failures on the reading side go through Fail(), so the caller
 * gets no image and a reason.
 */
#include "engine/sdl/png_image.h"

#include <zlib.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine::sdl {
namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Larger images are refused on read, so a hostile header cannot ask for gigabytes.
constexpr int kMaxSide = 16384;
// 67,108,864 pixels. This binds before the side limit does: 16384 x 4096 just passes, while 16384
// x 16384 is refused.
constexpr uint64_t kMaxPixels = 64ull << 20;

// Appends `v` with the highest byte first, as PNG stores its numbers: 13 becomes 0, 0, 0, 13.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v >> 24));
  out.push_back(static_cast<uint8_t>(v >> 16));
  out.push_back(static_cast<uint8_t>(v >> 8));
  out.push_back(static_cast<uint8_t>(v));
}

// Each byte is widened before the shift; as a plain int, a byte of 0x80 or more shifted by 24
// would run into the sign bit.
uint32_t Get32(const uint8_t* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// Writes length, type, data and checksum. The checksum covers type and data but not the length,
// which is why `start` is taken after the length is written. `data` may be null when `size` is 0.
void PutChunk(std::vector<uint8_t>& out, const char type[4], const uint8_t* data, size_t size) {
  Put32(out, static_cast<uint32_t>(size));
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  if (size) out.insert(out.end(), data, data + size);
  uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(size + 4));
  Put32(out, static_cast<uint32_t>(crc));
}

// Picks whichever of left, above and upper left is nearest to a + b - c. With a = 10, b = 20, c =
// 15 the estimate is 15, so c wins. Ties go to a, then b; another order would decode rows
// differently from how they were encoded.
uint8_t Paeth(int a, int b, int c) {
  int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
  return static_cast<uint8_t>(pb <= pc ? b : c);
}

std::optional<PngImage> Fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return std::nullopt;
}

}  // namespace

// Negative sizes become 0. The pixel count uses the clamped members, so they must stay declared
// before `pixels_`.
PngImage::PngImage(int width, int height)
    : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0),
      pixels_(static_cast<size_t>(width_) * height_, Color32(0, 0, 0, 0)) {}

Color32 PngImage::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color32(0, 0, 0, 0);
  return pixels_[static_cast<size_t>(y) * width_ + x];
}

void PngImage::Set(int x, int y, Color32 c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * width_ + x] = c;
}

std::vector<uint8_t> PngImage::Encode() const {
  std::vector<uint8_t> out(kSignature, kSignature + 8);
  uint8_t ihdr[13];
  for (int i = 0; i < 4; ++i) {
    ihdr[i] = static_cast<uint8_t>(static_cast<uint32_t>(width_) >> (24 - 8 * i));
    ihdr[4 + i] = static_cast<uint8_t>(static_cast<uint32_t>(height_) >> (24 - 8 * i));
  }
  ihdr[8] = 8;   // bits per channel
  ihdr[9] = 6;   // RGBA
  ihdr[10] = 0;  // deflate
  ihdr[11] = 0;  // adaptive filtering (each row says its filter)
  ihdr[12] = 0;  // no interlace
  PutChunk(out, "IHDR", ihdr, sizeof ihdr);

  // A row is one filter byte plus four bytes per pixel: a 5 x 3 image gives 3 x 21 = 63 raw bytes.
  const size_t row = static_cast<size_t>(width_) * 4;
  std::vector<uint8_t> raw(static_cast<size_t>(height_) * (row + 1));
  for (int y = 0; y < height_; ++y) {
    uint8_t* dst = raw.data() + static_cast<size_t>(y) * (row + 1);
    dst[0] = 0;  // no filter
    // Copying rows whole requires Color32 to be exactly four bytes in the order r, g, b, a.
    std::memcpy(dst + 1, pixels_.data() + static_cast<size_t>(y) * width_, row);
  }
  // compressBound gives the worst case for the buffer; compress2 then sets `packedSize` to the
  // length used, and only that much goes into the chunk.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> packed(packedSize);
  compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6);
  PutChunk(out, "IDAT", packed.data(), packedSize);
  PutChunk(out, "IEND", nullptr, 0);
  return out;
}

std::optional<PngImage> PngImage::Decode(const std::vector<uint8_t>& bytes, std::string* error) {
  if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0) return Fail(error, "not a PNG file");
  size_t at = 8;
  int width = 0, height = 0, colourType = -1;
  std::vector<uint8_t> packed;
  bool ended = false;
  while (!ended) {
    // 12 bytes are the least a chunk takes: length, type and checksum. `at` never passes the end,
    // so the subtraction cannot wrap.
    if (bytes.size() - at < 12) return Fail(error, "truncated chunk");
    uint32_t size = Get32(&bytes[at]);
    // Compared by subtraction, because adding 12 to a huge `size` could overflow and slip through.
    if (size > bytes.size() - at - 12) return Fail(error, "truncated chunk");
    const uint8_t* type = &bytes[at + 4];
    const uint8_t* data = type + 4;
    if (Get32(data + size) != static_cast<uint32_t>(crc32(0L, type, size + 4))) return Fail(error, "bad chunk checksum");
    if (std::memcmp(type, "IHDR", 4) == 0) {
      if (size != 13) return Fail(error, "bad header");
      uint32_t w = Get32(data), h = Get32(data + 4);
      // Checked before the sizes are narrowed to int and before any pixel buffer is allocated.
      if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide || uint64_t(w) * h > kMaxPixels)
        return Fail(error, "image size out of range");
      if (data[8] != 8) return Fail(error, "only 8 bits per channel are read");
      if (data[12] != 0) return Fail(error, "interlaced images are not read");
      colourType = data[9];
      if (colourType != 0 && colourType != 2 && colourType != 4 && colourType != 6)
        return Fail(error, "unsupported colour type");
      width = static_cast<int>(w);
      height = static_cast<int>(h);
    } else if (std::memcmp(type, "IDAT", 4) == 0) {
      // The compressed stream may be split over several IDAT chunks, so the pieces are joined
      // before unpacking.
      packed.insert(packed.end(), data, data + size);
    } else if (std::memcmp(type, "IEND", 4) == 0) {
      ended = true;
    }
    // Chunks of other types come here too, skipped once their checksum has passed.
    at += 12 + size;
  }
  if (colourType < 0) return Fail(error, "no header");

  const int channels = colourType == 0 ? 1 : colourType == 2 ? 3 : colourType == 4 ? 2 : 4;
  const size_t row = static_cast<size_t>(width) * channels;
  std::vector<uint8_t> raw(static_cast<size_t>(height) * (row + 1));
  uLongf rawSize = static_cast<uLongf>(raw.size());
  // `rawSize` goes in as the room available and comes out as the bytes written, so both too much
  // and too little data are refused.
  if (uncompress(raw.data(), &rawSize, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
      rawSize != raw.size())
    return Fail(error, "bad image data");

  PngImage img(width, height);
  // The row above the first counts as zeros.
  std::vector<uint8_t> prev(row, 0), cur(row);
  for (int y = 0; y < height; ++y) {
    const uint8_t* src = raw.data() + static_cast<size_t>(y) * (row + 1);
    uint8_t filter = src[0];
    ++src;
    // Filters work on bytes, not pixels: the left neighbour is the same channel one pixel back,
    // and 0 for the first pixel. `cur` already holds decoded bytes there.
    for (size_t i = 0; i < row; ++i) {
      int a = i >= size_t(channels) ? cur[i - channels] : 0, b = prev[i],
          c = i >= size_t(channels) ? prev[i - channels] : 0;
      int v = src[i];
      switch (filter) {
        case 0: break;
        case 1: v += a; break;
        case 2: v += b; break;
        case 3: v += (a + b) / 2; break;
        case 4: v += Paeth(a, b, c); break;
        default: return Fail(error, "bad row filter");
      }
      // Sums wrap at 256, as the filters require: 200 + 100 is stored as 44.
      cur[i] = static_cast<uint8_t>(v);
    }
    for (int x = 0; x < width; ++x) {
      const uint8_t* p = &cur[static_cast<size_t>(x) * channels];
      Color32 c;
      switch (channels) {
        case 1: c = {p[0], p[0], p[0], 255}; break;
        case 2: c = {p[0], p[0], p[0], p[1]}; break;
        case 3: c = {p[0], p[1], p[2], 255}; break;
        default: c = {p[0], p[1], p[2], p[3]}; break;
      }
      img.Set(x, y, c);
    }
    // The finished row becomes the row above; the other buffer needs no clearing, as each byte is
    // written before it is read.
    std::swap(prev, cur);
  }
  return img;
}

bool PngImage::Save(const std::string& path, std::string* error) const {
  std::vector<uint8_t> bytes = Encode();
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closed by hand so that a failure while flushing the last bytes shows in the stream's state;
  // the destructor would hide it.
  if (out) out.close();
  if (!out) {
    if (error) *error = "cannot write '" + path + "': " + std::strerror(errno);
    return false;
  }
  return true;
}

// Only a failure to open is reported here; what is wrong with the contents comes from Decode().
std::optional<PngImage> PngImage::Load(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail(error, "cannot read '" + path + "'");
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return Decode(bytes, error);
}

}  // namespace engine::sdl
