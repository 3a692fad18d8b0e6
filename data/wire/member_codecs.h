/*
 * Gives each kind of member its own codec, which holds a pointer to member and so serves any owner
 * of type T. Read checks the tag's wire type and then decodes into the member. Size and Write must
 * agree byte for byte, because a sub-message's length is taken from Size and written before its
 * fields. The sub-message codecs go through the WireTable of the nested type, so all three
 * operations recurse down the object tree.
 */
#pragma once
// The field codecs of the member kinds the data file holds: int32 (left out at its default in the
// model's form), int32 lists (read packed or not, written unpacked), optional texts, and sub-messages
// held by value, behind a std::unique_ptr, or in lists of either.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/wire/field_codec.h"

namespace Data::Wire {

// Declared only, since the templates below need its definition just when they are instantiated;
// code that instantiates them must have it in view.
template <class T>
class WireTable;

namespace detail {

template <class V>
struct IsUniquePtr : std::false_type {};
// Element exists only in this specialization, so code must test value with if constexpr before
// naming it.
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

// A body of 5 bytes in field 2 takes 7: one for the tag, one for the length and the body. An empty
// body still takes its tag and length, so the field does not vanish.
template <class V>
size_t MessageFieldSize(uint32_t number, const V& value, WireForm form) {
  const size_t body = WireTable<V>::Get().Size(value, form);
  return WireWriter::TagSize(number) + WireWriter::LengthSize(body) + body;
}

template <class V>
void WriteMessageField(WireWriter& w, uint32_t number, const V& value) {
  const WireTable<V>& table = WireTable<V>::Get();
  w.WriteTag(number, WireType::LengthDelimited);
  // Sized in the writer's own form; a length worked out for the other form would not match the
  // fields that follow.
  w.WriteLength(table.Size(value, w.form()));
  table.WriteFields(w, value);
}

// Fills the object it is given and creates none, so each codec decides whether an occurrence goes
// into an existing object or a new one.
template <class V>
void ReadMessageField(WireReader& r, V& value) {
  r.ReadMessage([&] { WireTable<V>::Get().ReadFields(r, value); });
}

template <class T>
class Int32Codec final : public FieldCodec<T> {
 public:
  // byDefault must equal the value T's constructor gives the member. A move count of 40 with
  // default 40 is left out in the OmitDefaults form, and reads back as 40 only because the
  // constructor set it.
  Int32Codec(uint32_t number, std::string name, int32_t T::*member, int32_t byDefault)
      : FieldCodec<T>(number, std::move(name)), member_(member), default_(byDefault) {}
  void Read(WireReader& r, T& owner, uint32_t tag) const override {
    if (WireTypeOf(tag) != WireType::Varint) [[unlikely]]
      r.WrongWireType(tag, this->where(), "a varint");
    // Assigns, so when a field occurs more than once the last value stands.
    owner.*member_ = r.ReadInt32();
  }
  size_t Size(const T& owner, WireForm form) const override {
    const int32_t v = owner.*member_;
    // The same test as in Write; if only one of them left the field out, the length of the
    // enclosing message would be wrong.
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
    // The wire type is looked at for each occurrence, so a file may use either form. Varint
    // elements are appended in the order they come.
    if (WireTypeOf(tag) == WireType::Varint)
      (owner.*member_).push_back(r.ReadInt32());
    else if (WireTypeOf(tag) == WireType::LengthDelimited)
      r.ReadPackedInt32(owner.*member_);
    else
      r.WrongWireType(tag, this->where(), "a varint or a packed list");
  }
  // The form is ignored because a zero is an element like any other, and dropping it would shift
  // those after it. The list {0, 7} in field 1 takes four bytes, a tag and a value for each
  // element.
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
    // Set before reading, so that a text of length zero ends up as set and empty, not as unset.
    if (!text) text.emplace();
    r.ReadString(*text);
  }
  size_t Size(const T& owner, WireForm) const override {
    const std::optional<std::string>& text = owner.*member_;
    if (!text) return 0;
    // "coin" in field 2 takes 6 bytes: one for the tag, one for the length and four of text.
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
    // There is no test for defaults here: even a sub-message whose fields are all left out is
    // written, as a tag and a zero length.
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
    // Only an unset pointer gets a new object. Root's constructor already makes its userdata, so
    // reading fills that one, and a repeated field goes on filling the same object where a list
    // would gain another element.
    if (!p) p = std::make_unique<V>();
    ReadMessageField(r, *p);
  }
  size_t Size(const T& owner, WireForm form) const override {
    const std::unique_ptr<V>& p = owner.*member_;
    // An unset pointer counts as 0 bytes, matching Write, which then puts down neither tag nor
    // length.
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
    // The branch is chosen at compile time because emplace_back() on a list of pointers would add
    // a null one, leaving nothing to read into.
    if constexpr (IsUniquePtr<E>::value) {
      list.push_back(std::make_unique<typename IsUniquePtr<E>::Element>());
      ReadMessageField(r, *list.back());
    } else {
      // The reference from emplace_back stays valid while the element is read, since the list does
      // not grow again until the next occurrence.
      ReadMessageField(r, list.emplace_back());
    }
  }
  size_t Size(const T& owner, WireForm form) const override {
    size_t size = 0;
    for (const E& e : owner.*member_) {
      if constexpr (IsUniquePtr<E>::value) {
        // Null elements are skipped here and in Write alike. They leave no trace in the file, so a
        // list of A, null, B reads back as A, B, with B one place earlier.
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

}  // namespace Data::Wire
