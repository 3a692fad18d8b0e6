#pragma once
// The serializer model of the data file: the ten message classes by model key, and their readers and
// writers in the wire form (one message, no length prefix). Decoding follows the file's rules: fields
// in any order, unknown ones skipped, repeated fields appended (integers packed or not), the last of a
// repeated singular field kept, and sub-messages held by value or by the root read into the object the
// constructor made. Writing leaves out only what equals its field's own default (WireForm::OmitDefaults,
// so a move budget of 0 survives) or writes every integer (WireForm::AllIntegers, the authoring save).

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

#include "data/wire/data_file_exception.h"
#include "data/wire/wire_table.h"

namespace Data {

using Wire::DataFileException;
using Wire::WireForm;

class DataBuilder {
 public:
  // 0 BoardCondition, 1 Bubble, 2 CollectBlock, 3 Level, 4 Package, 5 RewardItem, 6 Root, 7 UserData,
  // 8 WeekendQuest, 9 WeekendQuests; -1 for any other type.
  static int GetKey(const std::type_info& type);
  template <class T>
  static int GetKey() {
    return GetKey(typeid(T));
  }

  // Writes value's fields to out. Throws DataFileException for an object of a class derived from T.
  template <class T>
  static void Serialize(const T& value, google::protobuf::io::CodedOutputStream& out,
                        WireForm form = WireForm::OmitDefaults) {
    Wire::WireWriter writer(out, form);
    Wire::WireTable<T>::Get().WriteFields(writer, value);
  }

  template <class T>
  static std::string Encode(const T& value, WireForm form = WireForm::OmitDefaults) {
    std::string bytes;
    {
      google::protobuf::io::StringOutputStream stream(&bytes);
      google::protobuf::io::CodedOutputStream out(&stream);
      Serialize(value, out, form);
    }
    return bytes;
  }

  // Reads one whole message into existing when one is given, else into a new T. Throws
  // DataFileException for anything the wire reader refuses; the object is then incomplete.
  template <class T>
  static std::unique_ptr<T> Decode(std::span<const uint8_t> bytes, std::unique_ptr<T> existing = nullptr) {
    std::unique_ptr<T> value = existing ? std::move(existing) : std::make_unique<T>();
    Wire::WireReader reader(bytes.data(), bytes.size());
    Wire::WireTable<T>::Get().ReadFields(reader, *value);
    return value;
  }
  template <class T>
  static std::unique_ptr<T> Decode(std::string_view bytes, std::unique_ptr<T> existing = nullptr) {
    return Decode<T>(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), std::move(existing));
  }
};

}  // namespace Data
