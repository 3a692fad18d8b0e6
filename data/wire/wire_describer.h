/*
 * Collects the field codecs of one class while its DescribeMembers runs. Field returns a
 * short-lived MemberOptions that holds the member pointer; its marks chain, and Number alone
 * builds a codec and stores it in the describer. WireTable's Build then takes the name and the
 * codecs out, sorts them by number and refuses duplicates, so the order of description does not
 * matter here.
 */
#pragma once
// Walks a class's DescribeMembers for its wire table: every member marked with a field number gets the
// codec of its kind; the JSON-only marks are taken and ignored. A probe object made by the class's
// constructor gives each integer field its own default.

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/json/class_builder.h"
#include "data/wire/field_codec.h"
#include "data/wire/member_codecs.h"

namespace Data::Wire {

template <class T>
class WireTable;

template <class T>
class WireDescriber {
 public:
  // Keeps only a reference, so the probe has to live until the walk is over; Build holds it for
  // that long.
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
    // A member without this mark gets no codec: writing leaves it out, and reading skips its data
    // as an unknown field.
    MemberOptions& Number(int fieldNumber) {
      d_.Add(MakeCodec(fieldNumber));
      return *this;
    }

   private:
    std::unique_ptr<FieldCodec<T>> MakeCodec(int n) {
      // A tag is the number shifted left by 3 plus the wire type, in 32 bits, which leaves 29
      // bits: 1 to 536870911.
      if (n < 1 || n > (1 << 29) - 1) throw std::logic_error(name_ + ": field number out of range");
      const auto number = static_cast<uint32_t>(n);
      if constexpr (std::is_same_v<V, int32_t>) {
        // The default is copied from the probe now: if the constructor sets 5, OmitDefaults leaves
        // out a 5 but writes a 0.
        return std::make_unique<detail::Int32Codec<T>>(number, name_, field_, d_.probe_.*field_);
      } else if constexpr (std::is_same_v<V, std::vector<int32_t>>) {
        // Has to be tested before the general vector case below, which would treat the integers as
        // sub-messages.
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
        // Checked only for members that call Number, so an unnumbered member of another kind still
        // compiles.
        static_assert(JsonKit::Json::Described<V>, "this member kind has no form in the data file");
        return std::make_unique<detail::MessageCodec<T, V>>(number, name_, field_);
      }
    }

    WireDescriber& d_;
    std::string name_;
    V T::*field_;
  };

  // A property is a getter and a setter with no member pointer for a codec to use, so numbering
  // one throws while the table is built.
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
    // If this is not called, the name stays empty and Build takes the one from ClassOf.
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

}  // namespace Data::Wire
