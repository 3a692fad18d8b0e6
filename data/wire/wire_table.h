#pragma once
// The per-message reader and writer of the data file, built once per class from the same member table
// the JSON codec walks (DescribeMembers): every member marked with a field number gets a codec that
// knows its member and its wire form, and the table dispatches on the field number with a direct index,
// so decoding looks nothing up by name. The field's own default, for leaving integers out, is what the
// class's constructor sets.
//
// Member kinds a field number may carry: int32_t, std::vector<int32_t>, std::optional<std::string>, a
// described class held by value (read into the object already there) or in a std::unique_ptr, and
// std::vector of either (each occurrence adds a new element).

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
#include "data/wire/wire_reader.h"
#include "data/wire/wire_writer.h"
#include "engine/type_name.h"

namespace Data::Wire {

template <class T>
class WireTable;

// One numbered member of T.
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

namespace detail {

template <class V>
struct IsUniquePtr : std::false_type {};
template <class V>
struct IsUniquePtr<std::unique_ptr<V>> : std::true_type {
  using Element = V;
};
template <class V>
struct IsVector : std::false_type {};
template <class V, class A>
struct IsVector<std::vector<V, A>> : std::true_type {
  using Element = V;
};

template <class V>
size_t MessageFieldSize(uint32_t number, const V& value, WireForm form) {
  const size_t body = WireTable<V>::Get().Size(value, form);
  return WireWriter::TagSize(number) + WireWriter::LengthSize(body) + body;
}

template <class V>
void WriteMessageField(WireWriter& w, uint32_t number, const V& value) {
  const WireTable<V>& table = WireTable<V>::Get();
  w.WriteTag(number, WireType::LengthDelimited);
  w.WriteLength(table.Size(value, w.form()));
  table.WriteFields(w, value);
}

template <class V>
void ReadMessageField(WireReader& r, V& value) {
  r.ReadMessage([&] { WireTable<V>::Get().ReadFields(r, value); });
}

template <class T>
class Int32Codec final : public FieldCodec<T> {
 public:
  Int32Codec(uint32_t number, std::string name, int32_t T::*member, int32_t byDefault)
      : FieldCodec<T>(number, std::move(name)), member_(member), default_(byDefault) {}
  void Read(WireReader& r, T& owner, uint32_t tag) const override {
    if (WireTypeOf(tag) != WireType::Varint) [[unlikely]]
      r.WrongWireType(tag, this->where(), "a varint");
    owner.*member_ = r.ReadInt32();
  }
  size_t Size(const T& owner, WireForm form) const override {
    const int32_t v = owner.*member_;
    if (form == WireForm::OmitDefaults && v == default_) return 0;
    return WireWriter::TagSize(this->number()) + WireWriter::Int32Size(v);
  }
  void Write(WireWriter& w, const T& owner) const override {
    const int32_t v = owner.*member_;
    if (w.form() == WireForm::OmitDefaults && v == default_) return;
    w.WriteTag(this->number(), WireType::Varint);
    w.WriteInt32(v);
  }

 private:
  int32_t T::*member_;
  int32_t default_;
};

// Read in both forms, one varint per field or packed; written one field per element, zeros included.
template <class T>
class Int32ListCodec final : public FieldCodec<T> {
 public:
  Int32ListCodec(uint32_t number, std::string name, std::vector<int32_t> T::*member)
      : FieldCodec<T>(number, std::move(name)), member_(member) {}
  void Read(WireReader& r, T& owner, uint32_t tag) const override {
    if (WireTypeOf(tag) == WireType::Varint)
      (owner.*member_).push_back(r.ReadInt32());
    else if (WireTypeOf(tag) == WireType::LengthDelimited)
      r.ReadPackedInt32(owner.*member_);
    else
      r.WrongWireType(tag, this->where(), "a varint or a packed list");
  }
  size_t Size(const T& owner, WireForm) const override {
    size_t size = 0;
    for (int32_t v : owner.*member_) size += WireWriter::TagSize(this->number()) + WireWriter::Int32Size(v);
    return size;
  }
  void Write(WireWriter& w, const T& owner) const override {
    for (int32_t v : owner.*member_) {
      w.WriteTag(this->number(), WireType::Varint);
      w.WriteInt32(v);
    }
  }

 private:
  std::vector<int32_t> T::*member_;
};

// Written when set, an empty text included; read as it stands.
template <class T>
class TextCodec final : public FieldCodec<T> {
 public:
  TextCodec(uint32_t number, std::string name, std::optional<std::string> T::*member)
      : FieldCodec<T>(number, std::move(name)), member_(member) {}
  void Read(WireReader& r, T& owner, uint32_t tag) const override {
    if (WireTypeOf(tag) != WireType::LengthDelimited) r.WrongWireType(tag, this->where(), "a text");
    std::optional<std::string>& text = owner.*member_;
    if (!text) text.emplace();
    r.ReadString(*text);
  }
  size_t Size(const T& owner, WireForm) const override {
    const std::optional<std::string>& text = owner.*member_;
    if (!text) return 0;
    return WireWriter::TagSize(this->number()) + WireWriter::LengthSize(text->size()) + text->size();
  }
  void Write(WireWriter& w, const T& owner) const override {
    const std::optional<std::string>& text = owner.*member_;
    if (!text) return;
    w.WriteTag(this->number(), WireType::LengthDelimited);
    w.WriteLength(text->size());
    w.WriteBytes(*text);
  }

 private:
  std::optional<std::string> T::*member_;
};

// A sub-message held by value: always written; an occurrence is read into the object already there.
template <class T, class V>
class MessageCodec final : public FieldCodec<T> {
 public:
  MessageCodec(uint32_t number, std::string name, V T::*member)
      : FieldCodec<T>(number, std::move(name)), member_(member) {}
  void Read(WireReader& r, T& owner, uint32_t tag) const override {
    if (WireTypeOf(tag) != WireType::LengthDelimited) r.WrongWireType(tag, this->where(), "a sub-message");
    ReadMessageField(r, owner.*member_);
  }
  size_t Size(const T& owner, WireForm form) const override {
    return MessageFieldSize(this->number(), owner.*member_, form);
  }
  void Write(WireWriter& w, const T& owner) const override { WriteMessageField(w, this->number(), owner.*member_); }

 private:
  V T::*member_;
};

// A sub-message behind a pointer: written when set; read into the object already there, or a new one.
template <class T, class V>
class MessagePtrCodec final : public FieldCodec<T> {
 public:
  MessagePtrCodec(uint32_t number, std::string name, std::unique_ptr<V> T::*member)
      : FieldCodec<T>(number, std::move(name)), member_(member) {}
  void Read(WireReader& r, T& owner, uint32_t tag) const override {
    if (WireTypeOf(tag) != WireType::LengthDelimited) r.WrongWireType(tag, this->where(), "a sub-message");
    std::unique_ptr<V>& p = owner.*member_;
    if (!p) p = std::make_unique<V>();
    ReadMessageField(r, *p);
  }
  size_t Size(const T& owner, WireForm form) const override {
    const std::unique_ptr<V>& p = owner.*member_;
    return p ? MessageFieldSize(this->number(), *p, form) : 0;
  }
  void Write(WireWriter& w, const T& owner) const override {
    if (const std::unique_ptr<V>& p = owner.*member_) WriteMessageField(w, this->number(), *p);
  }

 private:
  std::unique_ptr<V> T::*member_;
};

// Repeated sub-messages, by value or behind pointers (unset ones are not written): each occurrence
// appends a new element made by the element's constructor.
template <class T, class E>
class MessageListCodec final : public FieldCodec<T> {
 public:
  MessageListCodec(uint32_t number, std::string name, std::vector<E> T::*member)
      : FieldCodec<T>(number, std::move(name)), member_(member) {}
  void Read(WireReader& r, T& owner, uint32_t tag) const override {
    if (WireTypeOf(tag) != WireType::LengthDelimited) r.WrongWireType(tag, this->where(), "a sub-message");
    std::vector<E>& list = owner.*member_;
    if constexpr (IsUniquePtr<E>::value) {
      list.push_back(std::make_unique<typename IsUniquePtr<E>::Element>());
      ReadMessageField(r, *list.back());
    } else {
      ReadMessageField(r, list.emplace_back());
    }
  }
  size_t Size(const T& owner, WireForm form) const override {
    size_t size = 0;
    for (const E& e : owner.*member_) {
      if constexpr (IsUniquePtr<E>::value) {
        if (e) size += MessageFieldSize(this->number(), *e, form);
      } else {
        size += MessageFieldSize(this->number(), e, form);
      }
    }
    return size;
  }
  void Write(WireWriter& w, const T& owner) const override {
    for (const E& e : owner.*member_) {
      if constexpr (IsUniquePtr<E>::value) {
        if (e) WriteMessageField(w, this->number(), *e);
      } else {
        WriteMessageField(w, this->number(), e);
      }
    }
  }

 private:
  std::vector<E> T::*member_;
};

}  // namespace detail

// Walks DescribeMembers for the wire table: takes the field numbers, ignores the JSON-only marks.
template <class T>
class WireDescriber {
 public:
  explicit WireDescriber(const T& probe) : probe_(probe) {}

  template <class V>
  class MemberOptions {
   public:
    MemberOptions(WireDescriber& d, std::string name, V T::*field) : d_(d), name_(std::move(name)), field_(field) {}
    MemberOptions& Ignore() { return *this; }
    MemberOptions& JsonName(std::string) { return *this; }
    MemberOptions& ArrayKey() { return *this; }
    MemberOptions& FileLink(std::string) { return *this; }
    MemberOptions& SpecifiedBy(std::string) { return *this; }
    template <class U>
    MemberOptions& DefaultValue(U) {
      return *this;
    }
    MemberOptions& Number(int fieldNumber) {
      d_.Add(MakeCodec(fieldNumber));
      return *this;
    }

   private:
    std::unique_ptr<FieldCodec<T>> MakeCodec(int n) {
      if (n < 1 || n > (1 << 29) - 1) throw std::logic_error(name_ + ": field number out of range");
      const auto number = static_cast<uint32_t>(n);
      if constexpr (std::is_same_v<V, int32_t>) {
        return std::make_unique<detail::Int32Codec<T>>(number, name_, field_, d_.probe_.*field_);
      } else if constexpr (std::is_same_v<V, std::vector<int32_t>>) {
        return std::make_unique<detail::Int32ListCodec<T>>(number, name_, field_);
      } else if constexpr (std::is_same_v<V, std::optional<std::string>>) {
        return std::make_unique<detail::TextCodec<T>>(number, name_, field_);
      } else if constexpr (detail::IsUniquePtr<V>::value) {
        return std::make_unique<detail::MessagePtrCodec<T, typename detail::IsUniquePtr<V>::Element>>(number, name_,
                                                                                                      field_);
      } else if constexpr (detail::IsVector<V>::value) {
        return std::make_unique<detail::MessageListCodec<T, typename detail::IsVector<V>::Element>>(number, name_,
                                                                                                   field_);
      } else {
        static_assert(JsonKit::Json::Described<V>, "this member kind has no form in the data file");
        return std::make_unique<detail::MessageCodec<T, V>>(number, name_, field_);
      }
    }

    WireDescriber& d_;
    std::string name_;
    V T::*field_;
  };

  class PropertyOptions {
   public:
    PropertyOptions& Ignore() { return *this; }
    PropertyOptions& JsonName(std::string) { return *this; }
    PropertyOptions& ArrayKey() { return *this; }
    PropertyOptions& FileLink(std::string) { return *this; }
    PropertyOptions& SpecifiedBy(std::string) { return *this; }
    template <class U>
    PropertyOptions& DefaultValue(U) {
      return *this;
    }
    PropertyOptions& Number(int) { throw std::logic_error("properties have no place in the data file"); }
  };

  WireDescriber& FullName(std::string name) {
    fullName_ = std::move(name);
    return *this;
  }
  template <class V>
  MemberOptions<V> Field(std::string name, V T::*field) {
    return MemberOptions<V>(*this, std::move(name), field);
  }
  template <class Get, class Set>
  PropertyOptions Property(std::string, Get, Set) {
    return {};
  }

 private:
  friend class WireTable<T>;
  void Add(std::unique_ptr<FieldCodec<T>> codec) { codecs_.push_back(std::move(codec)); }

  const T& probe_;
  std::string fullName_;
  std::vector<std::unique_ptr<FieldCodec<T>>> codecs_;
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
