#pragma once
// Writes the data file's wire form over libprotobuf's CodedOutputStream, in one of two forms: the
// model's, which leaves out an integer that holds its field's own default, and the authoring save's,
// which writes every integer.

#include <google/protobuf/io/coded_stream.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "data/wire/wire_reader.h"

namespace Data::Wire {

enum class WireForm {
  OmitDefaults,  // a singular integer equal to its field's default is left out
  AllIntegers,   // every singular integer is written
};

class WireWriter {
 public:
  WireWriter(google::protobuf::io::CodedOutputStream& out, WireForm form) : out_(out), form_(form) {}

  WireForm form() const { return form_; }
  void WriteTag(uint32_t number, WireType type) { out_.WriteTag((number << 3) | static_cast<uint32_t>(type)); }
  void WriteInt32(int32_t value) { out_.WriteVarint32SignExtended(value); }
  // Throws DataFileException for a body of 2 GB or more, which no reader takes.
  void WriteLength(size_t length);
  void WriteBytes(const std::string& bytes) { out_.WriteRaw(bytes.data(), static_cast<int>(bytes.size())); }

  static size_t TagSize(uint32_t number) {
    return google::protobuf::io::CodedOutputStream::VarintSize32(number << 3);
  }
  static size_t Int32Size(int32_t value) {
    return google::protobuf::io::CodedOutputStream::VarintSize32SignExtended(value);
  }
  static size_t LengthSize(size_t length) {
    return google::protobuf::io::CodedOutputStream::VarintSize32(static_cast<uint32_t>(length));
  }

 private:
  google::protobuf::io::CodedOutputStream& out_;
  WireForm form_;
};

}  // namespace Data::Wire
