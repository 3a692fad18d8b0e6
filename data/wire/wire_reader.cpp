/*
 * Holds the checks and the less common paths of the reader: lengths, packed lists, texts and the
 * skipping of unknown fields. Lengths are measured against the innermost stream limit, and errors
 * leave through Fail, which adds the byte position. SkipField and SkipGroup call each other for
 * nested groups and share depth_ with ReadMessage, so groups and sub-messages count towards one
 * nesting limit.
 */
#include "data/wire/wire_reader.h"

#include <climits>

#include "data/wire/data_file_exception.h"

namespace Data::Wire {
namespace {

// Runs before the stream is built, as the stream takes an int: 2147483647 bytes pass, one more
// throws.
int CheckedSize(size_t size) {
  if (size > static_cast<size_t>(INT_MAX))
    throw DataFileException("the data is too large to read (" + std::to_string(size) + " bytes)");
  return static_cast<int>(size);
}

const char* WireTypeName(uint32_t tag) {
  switch (WireTypeOf(tag)) {
    case WireType::Varint: return "a varint";
    case WireType::Fixed64: return "a fixed 64-bit value";
    case WireType::LengthDelimited: return "a length-delimited field";
    case WireType::StartGroup: return "a group start";
    case WireType::EndGroup: return "a group end";
    case WireType::Fixed32: return "a fixed 32-bit value";
  }
  // Three bits can also hold 6 and 7, which are no wire types.
  return "an invalid wire type";
}

}  // namespace

WireReader::WireReader(const uint8_t* data, size_t size) : in_(data, CheckedSize(size)) {
  // A limit at the end of the data lets the top-level message end the same way as a nested one.
  in_.PushLimit(static_cast<int>(size));
}

void WireReader::Fail(const std::string& what) const {
  throw DataFileException(what + " at byte " + std::to_string(in_.CurrentPosition()));
}

void WireReader::WrongWireType(uint32_t tag, const std::string& field, const char* expected) const {
  Fail(field + " came as " + WireTypeName(tag) + ", expected " + expected);
}

// NextTag comes here for tags below 8 only.
uint32_t WireReader::TagAtEnd(uint32_t tag) {
  if (tag == 0) {
    // The stream tells a tag it stopped at the end of the message from a zero or broken one.
    if (in_.ConsumedEntireMessage()) return 0;
    Fail("truncated or zero field tag");
  }
  // Tags 1 to 7 carry a wire type but no number: 5 >> 3 is 0.
  Fail("field number 0");
}

int WireReader::ReadLength() {
  uint32_t length;
  if (!in_.ReadVarint32(&length)) Fail("truncated length");
  const int left = in_.BytesUntilLimit();
  // Compared unsigned, so a huge length cannot turn negative. The constructor's limit ensures that
  // there is a count of bytes left even at the top level.
  if (length > static_cast<uint32_t>(left))
    Fail("length " + std::to_string(length) + " runs past the end (" + std::to_string(left) + " bytes left)");
  return static_cast<int>(length);
}

void WireReader::Enter() {
  // Level 64 passes and level 65 throws; the caller lowers depth_ again when it is done.
  if (++depth_ > kMaxDepth) Fail("fields nested more than " + std::to_string(kMaxDepth) + " deep");
}

void WireReader::ReadPackedInt32(std::vector<int32_t>& out) {
  const int length = ReadLength();
  const auto limit = in_.PushLimit(length);
  // The limit ends the list: a length of 3 followed by bytes 01 96 01 (hex) appends 1 and 150. A
  // varint cut by the limit fails, and a length of 0 appends nothing.
  while (in_.BytesUntilLimit() > 0) {
    uint32_t value;
    if (!in_.ReadVarint32(&value)) Fail("truncated varint in a packed list");
    out.push_back(static_cast<int32_t>(value));
  }
  in_.PopLimit(limit);
}

void WireReader::ReadString(std::string& out) {
  const int length = ReadLength();
  if (!in_.ReadString(&out, length)) Fail("truncated text");
}

void WireReader::SkipField(uint32_t tag) {
  switch (WireTypeOf(tag)) {
    case WireType::Varint: {
      uint64_t value;
      if (!in_.ReadVarint64(&value)) Fail("truncated varint");
      return;
    }
    case WireType::Fixed64:
      if (!in_.Skip(8)) Fail("truncated fixed 64-bit value");
      return;
    case WireType::LengthDelimited:
      // Needs no check of its own, as ReadLength has already held the length against the bytes
      // left.
      in_.Skip(ReadLength());
      return;
    case WireType::StartGroup:
      SkipGroup(FieldNumberOf(tag));
      return;
    case WireType::Fixed32:
      if (!in_.Skip(4)) Fail("truncated fixed 32-bit value");
      return;
    // SkipGroup takes the end tags inside a group itself, so one that arrives here has no open
    // group.
    case WireType::EndGroup:
      Fail("end of group " + std::to_string(FieldNumberOf(tag)) + " without its start");
  }
  Fail("invalid wire type " + std::to_string(tag & 7) + " of field " + std::to_string(FieldNumberOf(tag)));
}

// A group has no length, so its fields are skipped one by one until the end tag with its number:
// tag 27 opens group 3 and tag 28 closes it.
void WireReader::SkipGroup(uint32_t number) {
  Enter();
  for (;;) {
    const uint32_t tag = NextTag();
    if (tag == 0) Fail("group " + std::to_string(number) + " is not closed");
    if (WireTypeOf(tag) == WireType::EndGroup) {
      if (FieldNumberOf(tag) != number)
        Fail("end of group " + std::to_string(FieldNumberOf(tag)) + " inside group " + std::to_string(number));
      --depth_;
      return;
    }
    SkipField(tag);
  }
}

}  // namespace Data::Wire
