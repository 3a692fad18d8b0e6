#pragma once
// One numbered member of a message class: how it is read from, sized for and written to the data file.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "data/wire/wire_reader.h"
#include "data/wire/wire_writer.h"

namespace Data::Wire {

template <class T>
class FieldCodec {
 public:
  FieldCodec(uint32_t number, std::string name) : number_(number), name_(std::move(name)) {}
  virtual ~FieldCodec() = default;
  virtual void Read(WireReader& r, T& owner, uint32_t tag) const = 0;
  // Bytes the field takes in the given form, its tag included; 0 when it is left out.
  virtual size_t Size(const T& owner, WireForm form) const = 0;
  virtual void Write(WireWriter& w, const T& owner) const = 0;

  uint32_t number() const { return number_; }
  const std::string& name() const { return name_; }
  // "Data.Level.boardCondition (field 3)", for error messages.
  const std::string& where() const { return where_; }
  void SetOwnerName(const std::string& owner) {
    where_ = owner + "." + name_ + " (field " + std::to_string(number_) + ")";
  }

 private:
  uint32_t number_;
  std::string name_;
  std::string where_;
};

}  // namespace Data::Wire
