#pragma once
// The per-message reader and writer of the data file, built once per class from the same member table
// the JSON codec walks (DescribeMembers, through WireDescriber); it dispatches on the field number with
// a direct index, so decoding looks nothing up by name.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "data/json/class_builder.h"
#include "data/wire/data_file_exception.h"
#include "data/wire/field_codec.h"
#include "data/wire/member_codecs.h"
#include "data/wire/wire_describer.h"
#include "data/wire/wire_reader.h"
#include "data/wire/wire_writer.h"
#include "engine/type_name.h"

namespace Data::Wire {

template <class T>
class WireTable {
 public:
  static const WireTable& Get() {
    static const WireTable table = Build();
    return table;
  }

  const std::string& fullName() const { return fullName_; }
  const std::vector<std::unique_ptr<FieldCodec<T>>>& fields() const { return fields_; }

  // Reads fields into obj up to the end of the current message, in any order; unknown ones are skipped.
  void ReadFields(WireReader& r, T& obj) const {
    while (const uint32_t tag = r.NextTag()) {
      const uint32_t number = FieldNumberOf(tag);
      const FieldCodec<T>* field = number < byNumber_.size() ? byNumber_[number] : nullptr;
      if (field != nullptr)
        field->Read(r, obj, tag);
      else
        r.SkipField(tag);
    }
  }

  size_t Size(const T& obj, WireForm form) const {
    CheckExactClass(obj);
    size_t size = 0;
    for (const auto& field : fields_) size += field->Size(obj, form);
    return size;
  }

  // The fields in number order.
  void WriteFields(WireWriter& w, const T& obj) const {
    CheckExactClass(obj);
    for (const auto& field : fields_) field->Write(w, obj);
  }

 private:
  static WireTable Build();

  // A class derived from a message class is not that message: its writer refuses it.
  void CheckExactClass(const T& obj) const {
    if constexpr (std::is_polymorphic_v<T>) {
      if (typeid(obj) != typeid(T))
        throw DataFileException("the writer of " + fullName_ + " does not take an object of the derived class " +
                                engine::DemangledName(typeid(obj)));
    }
  }

  std::string fullName_;
  std::vector<std::unique_ptr<FieldCodec<T>>> fields_;  // in number order
  std::vector<const FieldCodec<T>*> byNumber_;          // index: field number
};

template <class T>
WireTable<T> WireTable<T>::Build() {
  // The constructor's values are the defaults; a probe object shows them.
  const auto probe = std::make_unique<T>();
  WireDescriber<T> d(*probe);
  T::DescribeMembers(d);
  WireTable table;
  table.fullName_ = d.fullName_.empty() ? JsonKit::Json::ClassOf<T>().fullName : d.fullName_;
  table.fields_ = std::move(d.codecs_);
  std::stable_sort(table.fields_.begin(), table.fields_.end(),
                   [](const auto& a, const auto& b) { return a->number() < b->number(); });
  for (auto& field : table.fields_) {
    field->SetOwnerName(table.fullName_);
    if (field->number() >= table.byNumber_.size()) table.byNumber_.resize(field->number() + 1, nullptr);
    if (table.byNumber_[field->number()] != nullptr)
      throw std::logic_error(table.fullName_ + ": field number " + std::to_string(field->number()) + " used twice");
    table.byNumber_[field->number()] = field.get();
  }
  return table;
}

}  // namespace Data::Wire
