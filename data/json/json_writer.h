#pragma once
// Writes values as JSON text into a caller's buffer: described classes by their member tables, with
// linked files, array key fields and record keys; pretty or compact as the settings say.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/json/class_info.h"
#include "data/json/json_writer_settings.h"
#include "data/json/path_stack.h"

namespace JsonKit::Json {

template <class T>
struct JsonValueTraits;

class JsonWriter {
 public:
  // Default settings. Throws ArgumentException naming "output" when output is null.
  explicit JsonWriter(std::string* output);
  // Throws ArgumentException naming "output" or "settings" when one is null.
  JsonWriter(std::string* output, const JsonWriterSettings* settings);

  // Appends value to the output. Writing a record-key holder sets its "key" field on the object itself.
  // Throws JsonSerializationException (too deep, holder without key) or ArgumentException (link pattern
  // naming a field the owner lacks).
  template <class T>
  void Write(const T& value) {
    JsonValueTraits<T>::Write(*this, value);
  }

  // value written with default settings into a new text.
  template <class T>
  static std::string Serialize(const T& value) {
    std::string text;
    JsonWriter writer(&text);
    writer.Write(value);
    return text;
  }

  const JsonWriterSettings& settings() const { return settings_; }
  int depth() const { return depth_; }
  // Member names and array positions down to the value being written, outermost first.
  const JsonKit::Json::PathStack& PathStack() const { return *path_; }

  // Building blocks for value writers.
  void WriteNull();
  void WriteBool(bool value);
  void WriteInt(int64_t value);
  void WriteUInt(uint64_t value);
  // The shortest text that reads back to the same value; a value that is not finite as null.
  void WriteDouble(double value);
  void WriteFloat(float value);
  void WriteString(std::string_view text);
  void WriteObject(const void* object, const ClassInfo& info);

  // Objects and arrays by hand: Begin, then Member or Item before each value, then End.
  void BeginObject();
  void Member(std::string_view name, bool first);
  void EndObject(bool any);
  void BeginArray();
  void Item(bool first);
  void EndArray(bool any);
  void PushPath(std::string_view entry) { path_->Push(entry); }
  void PushPathIndex(size_t index) { path_->PushIndex(index); }
  void PopPath() { path_->Pop(); }

 private:
  void Enter();
  void NewLineAndIndent();
  void WriteMembers(const void* object, const ClassInfo& info);
  void WriteLinked(const MemberInfo& member, const void* object, const std::string& linkName);

  std::string* out_;
  JsonWriterSettings settings_;
  int depth_ = 0;
  int linkHops_ = 0;
  JsonKit::Json::PathStack ownPath_;
  JsonKit::Json::PathStack* path_;
};

}  // namespace JsonKit::Json

#include "data/json/json_value_traits.h"
