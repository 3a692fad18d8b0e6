#pragma once
// Builds a class's member table from its description. A described class declares, in declaration order,
//
//   template <class D>
//   static void DescribeMembers(D& d) {
//     d.FullName("Data.Package");
//     d.Field("key", &Package::key).Number(100);
//     d.Field("name", &Package::name).Number(1).ArrayKey();
//     d.Field("levels", &Package::levels).Number(50).FileLink("$name$_package");
//   }
//
// The description is a template so that other codecs (the binary data file) can walk the same list
// with their own describer; each describer takes the marks it understands and ignores the rest.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "data/json/class_info.h"
#include "data/json/json_context_holder_attribute.h"
#include "data/json/json_file_link_attribute.h"
#include "engine/type_name.h"

namespace JsonKit::Json {

template <class T>
struct JsonValueTraits;
template <class T>
class ClassBuilder;

template <class T>
concept Described = requires(ClassBuilder<T>& b) { T::DescribeMembers(b); };

namespace detail {

// The member operations once the value is in hand; Get and Ref come from the field or property.
template <class V, class Derived>
class TypedOps : public MemberOps {
 public:
  using Traits = JsonValueTraits<V>;
  bool IsUnset(const void* o) const override { return Traits::IsUnset(self().Get(o)); }
  bool IsEmptyText(const void* o) const override { return Traits::IsEmptyText(self().Get(o)); }
  bool HoldsDefaultValue(const void* o) const override { return isDefault_ && isDefault_(self().Get(o)); }
  std::optional<std::string> Text(const void* o) const override {
    std::string text;
    if (!Traits::ToText(self().Get(o), text)) return std::nullopt;
    return text;
  }
  std::optional<bool> Bool(const void* o) const override {
    if constexpr (std::is_same_v<V, bool>)
      return static_cast<bool>(self().Get(o));
    else
      return std::nullopt;
  }
  bool HoldsText() const override { return Traits::holdsText; }
  bool HoldsBool() const override { return std::is_same_v<V, bool>; }
  void Write(JsonWriter& w, const void* o) const override { Traits::Write(w, self().Get(o)); }

  template <class U>
  void SetDefault(U value) {
    isDefault_ = [d = V(std::move(value))](const V& v) { return v == d; };
  }

 private:
  const Derived& self() const { return static_cast<const Derived&>(*this); }
  std::function<bool(const V&)> isDefault_;
};

template <class T, class V>
class FieldOps final : public TypedOps<V, FieldOps<T, V>> {
 public:
  explicit FieldOps(V T::*field) : field_(field) {}
  const V& Get(const void* o) const { return static_cast<const T*>(o)->*field_; }
  void Read(JsonReader& r, void* o) const override { JsonValueTraits<V>::Read(r, static_cast<T*>(o)->*field_); }
  bool SetText(void* o, std::string_view text) const override {
    if constexpr (JsonValueTraits<V>::holdsText)
      return JsonValueTraits<V>::FromText(static_cast<T*>(o)->*field_, text);
    else
      return false;
  }

 private:
  V T::*field_;
};

template <class T, class V, class Getter, class Setter>
class PropertyOps final : public TypedOps<V, PropertyOps<T, V, Getter, Setter>> {
 public:
  PropertyOps(Getter get, Setter set) : get_(std::move(get)), set_(std::move(set)) {}
  V Get(const void* o) const { return std::invoke(get_, *static_cast<const T*>(o)); }
  void Read(JsonReader& r, void* o) const override {
    V value{};
    JsonValueTraits<V>::Read(r, value);
    std::invoke(set_, *static_cast<T*>(o), std::move(value));
  }
  bool SetText(void* o, std::string_view text) const override {
    if constexpr (JsonValueTraits<V>::holdsText) {
      V value{};
      if (!JsonValueTraits<V>::FromText(value, text)) return false;
      std::invoke(set_, *static_cast<T*>(o), std::move(value));
      return true;
    } else {
      return false;
    }
  }

 private:
  Getter get_;
  Setter set_;
};

// "Data::Root" -> "Data.Root"
std::string DottedTypeName(std::string_view cppName);

}  // namespace detail

// The marks of one member, set by chaining after Field or Property.
template <class Ops>
class MemberOptions {
 public:
  MemberOptions(MemberInfo& member, Ops& ops) : member_(member), ops_(ops) {}
  MemberOptions& Ignore() {
    member_.ignore = true;
    return *this;
  }
  MemberOptions& JsonName(std::string name) {
    member_.jsonName = std::move(name);
    return *this;
  }
  MemberOptions& ArrayKey() {
    member_.arrayKey = true;
    return *this;
  }
  MemberOptions& FileLink(std::string pattern) {
    member_.fileLink.emplace(std::move(pattern));
    return *this;
  }
  MemberOptions& SpecifiedBy(std::string boolMember) {
    member_.specifiedProperty = std::move(boolMember);
    return *this;
  }
  // The member is left out when it holds this value.
  template <class U>
  MemberOptions& DefaultValue(U value) {
    ops_.SetDefault(std::move(value));
    return *this;
  }
  // Field number in the binary data file.
  MemberOptions& Number(int fieldNumber) {
    member_.number = fieldNumber;
    return *this;
  }

 private:
  MemberInfo& member_;
  Ops& ops_;
};

template <class T>
class ClassBuilder {
 public:
  ClassBuilder& FullName(std::string name) {
    info_->fullName = std::move(name);
    return *this;
  }

  template <class V>
  MemberOptions<detail::FieldOps<T, V>> Field(std::string name, V T::*field) {
    return Add<detail::FieldOps<T, V>>(std::move(name), false, field);
  }

  // A property read through get(const T&) and written through set(T&, V).
  template <class Get, class Set>
  auto Property(std::string name, Get get, Set set) {
    using V = std::remove_cvref_t<std::invoke_result_t<Get&, const T&>>;
    return Add<detail::PropertyOps<T, V, Get, Set>>(std::move(name), true, std::move(get), std::move(set));
  }

  std::unique_ptr<ClassInfo> Build() {
    if (info_->fullName.empty()) info_->fullName = detail::DottedTypeName(engine::TypeName<T>());
    info_->isContextHolder = std::is_base_of_v<JsonContextHolderAttribute, T>;
    info_->Link();
    return std::move(info_);
  }

 private:
  template <class Ops, class... Args>
  MemberOptions<Ops> Add(std::string name, bool isProperty, Args&&... args) {
    auto ops = std::make_unique<Ops>(std::forward<Args>(args)...);
    Ops& typed = *ops;
    auto member = std::make_unique<MemberInfo>();
    member->jsonName = name;
    member->name = std::move(name);
    member->isProperty = isProperty;
    member->ops = std::move(ops);
    MemberInfo& m = *member;
    info_->members.push_back(std::move(member));
    return MemberOptions<Ops>(m, typed);
  }

  std::unique_ptr<ClassInfo> info_ = std::make_unique<ClassInfo>();
};

// The member table of T, built on first use and kept for the run (it never changes).
template <Described T>
const ClassInfo& ClassOf() {
  static const std::unique_ptr<ClassInfo> info = [] {
    ClassBuilder<T> builder;
    T::DescribeMembers(builder);
    return builder.Build();
  }();
  return *info;
}

}  // namespace JsonKit::Json
