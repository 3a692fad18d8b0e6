#pragma once
// Reads the data file's wire form (varints and length-delimited fields) over libprotobuf's
// CodedInputStream and turns everything the stream refuses into a DataFileException with the byte
// position: truncated varints and lengths, lengths past the end, stray wire types, deep nesting.

#include <google/protobuf/io/coded_stream.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Data::Wire {

enum class WireType : uint32_t {
  Varint = 0,
  Fixed64 = 1,
  LengthDelimited = 2,
  StartGroup = 3,
  EndGroup = 4,
  Fixed32 = 5,
};

inline constexpr WireType WireTypeOf(uint32_t tag) { return static_cast<WireType>(tag & 7); }
inline constexpr uint32_t FieldNumberOf(uint32_t tag) { return tag >> 3; }

class WireReader {
 public:
  // Throws DataFileException when the data is too large for the stream (2 GB and more).
  WireReader(const uint8_t* data, size_t size);

  // The tag of the next field of the current message, or 0 at its end. Throws on a truncated tag or
  // field number 0.
  uint32_t NextTag() {
    const uint32_t tag = in_.ReadTag();
    if (tag >= 8) [[likely]]
      return tag;
    return TagAtEnd(tag);
  }
  // An int32 varint; negative values take ten bytes and keep their low 32 bits.
  int32_t ReadInt32() {
    uint32_t value;
    if (!in_.ReadVarint32(&value)) [[unlikely]]
      Fail("truncated varint");
    return static_cast<int32_t>(value);
  }
  // A length-delimited run of int32 varints, appended to out.
  void ReadPackedInt32(std::vector<int32_t>& out);
  void ReadString(std::string& out);
  // Reads one length-delimited sub-message: readFields() runs with the stream limited to its body and
  // must read up to NextTag() == 0.
  template <class F>
  void ReadMessage(F&& readFields) {
    const int length = ReadLength();
    Enter();
    const auto limit = in_.PushLimit(length);
    readFields();
    in_.PopLimit(limit);
    --depth_;
  }
  // Skips a field this reader does not know, by its wire type.
  void SkipField(uint32_t tag);

  // A known field came with a wire type that does not fit it.
  [[noreturn]] void WrongWireType(uint32_t tag, const std::string& field, const char* expected) const;
  [[noreturn]] void Fail(const std::string& what) const;

  int position() const { return in_.CurrentPosition(); }

 private:
  static constexpr int kMaxDepth = 64;

  uint32_t TagAtEnd(uint32_t tag);
  int ReadLength();
  void Enter();
  void SkipGroup(uint32_t number);

  google::protobuf::io::CodedInputStream in_;
  int depth_ = 0;
};

}  // namespace Data::Wire
