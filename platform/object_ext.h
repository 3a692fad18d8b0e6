#pragma once
// Named member access without reflection: each type lists the fields and properties that may be
// reached by name in an explicit table, and these helpers read and write them through it.
// A value of another type than asked for raises std::bad_any_cast, as any conversion error would.

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "platform/debugger.h"

namespace Hollyfen {

class ObjectExt {
 public:
  enum class MemberKind { Field, Property };

  struct Member {
    MemberKind kind = MemberKind::Property;
    bool isPublic = true;
    std::type_index valueType = typeid(void);
    std::function<std::any(const void*)> get;
    std::function<void(void*, const std::any&)> set;  // empty for a read-only property
  };

  template <class Owner, class V>
  static void RegisterProperty(std::string name, std::function<V(const Owner&)> get,
                               std::function<void(Owner&, V)> set = {});
  template <class Owner, class V>
  static void RegisterField(std::string name, V Owner::*field, bool isPublic = true);
  // Built-in tables fill themselves on first use; this adds one that does the same after a reset.
  static void AddBuiltInTable(std::function<void()> registerMembers);

  // Public properties only.
  template <class Src>
  static bool HasProperty(const Src& src, std::string_view propName);
  // The public property's value; T{} with a warning when there is none.
  template <class T, class Src>
  static T GetPropValue(const Src& src, std::string_view propName);
  template <class T, class Src>
  static void SetPropValue(Src& src, std::string_view propName, T val);
  // The field, public or not.
  template <class T, class Src>
  static void SetFieldValue(Src& src, std::string_view propName, T val);

  // The scene-object helpers' access: a public field of the name first, else a public property.
  // A read of neither answers T{}; a write writes the field and also the property when both exist.
  template <class T, class Src>
  static T GetMemberValue(const Src& src, std::string_view name);
  template <class T, class Src>
  static void SetMemberValue(Src& src, std::string_view name, T val);

  // The member of that name and kind for src's dynamic type, then for its static type; *self is the
  // object pointer the member's accessors expect.
  template <class Src>
  static const Member* Find(const Src& src, std::string_view name, MemberKind kind, const void** self);

  static void ResetForTests();

 private:
  static void Add(std::type_index owner, std::string name, Member member);
  static const Member* Lookup(std::type_index owner, std::string_view name, MemberKind kind);
  static void WarnMissing(std::string_view what, std::string_view name);
};

template <class Owner, class V>
void ObjectExt::RegisterProperty(std::string name, std::function<V(const Owner&)> get,
                                 std::function<void(Owner&, V)> set) {
  Member m;
  m.kind = MemberKind::Property;
  m.valueType = typeid(V);
  m.get = [get = std::move(get)](const void* self) -> std::any { return get(*static_cast<const Owner*>(self)); };
  if (set)
    m.set = [set = std::move(set)](void* self, const std::any& v) {
      set(*static_cast<Owner*>(self), std::any_cast<V>(v));
    };
  Add(typeid(Owner), std::move(name), std::move(m));
}

template <class Owner, class V>
void ObjectExt::RegisterField(std::string name, V Owner::*field, bool isPublic) {
  Member m;
  m.kind = MemberKind::Field;
  m.isPublic = isPublic;
  m.valueType = typeid(V);
  m.get = [field](const void* self) -> std::any { return static_cast<const Owner*>(self)->*field; };
  m.set = [field](void* self, const std::any& v) { static_cast<Owner*>(self)->*field = std::any_cast<V>(v); };
  Add(typeid(Owner), std::move(name), std::move(m));
}

template <class Src>
const ObjectExt::Member* ObjectExt::Find(const Src& src, std::string_view name, MemberKind kind, const void** self) {
  if constexpr (std::is_polymorphic_v<Src>) {
    if (const Member* m = Lookup(typeid(src), name, kind)) {
      *self = dynamic_cast<const void*>(&src);
      return m;
    }
  }
  *self = static_cast<const void*>(&src);
  return Lookup(typeid(Src), name, kind);
}

template <class Src>
bool ObjectExt::HasProperty(const Src& src, std::string_view propName) {
  const void* self = nullptr;
  const Member* m = Find(src, propName, MemberKind::Property, &self);
  return m && m->isPublic;
}

template <class T, class Src>
T ObjectExt::GetPropValue(const Src& src, std::string_view propName) {
  const void* self = nullptr;
  const Member* m = Find(src, propName, MemberKind::Property, &self);
  if (!m || !m->isPublic) {
    WarnMissing("GetPropValue", propName);
    return T{};
  }
  return std::any_cast<T>(m->get(self));
}

template <class T, class Src>
void ObjectExt::SetPropValue(Src& src, std::string_view propName, T val) {
  const void* self = nullptr;
  const Member* m = Find(src, propName, MemberKind::Property, &self);
  if (!m || !m->isPublic || !m->set) {
    WarnMissing("SetPropValue", propName);
    return;
  }
  m->set(const_cast<void*>(self), std::any(std::move(val)));
}

template <class T, class Src>
void ObjectExt::SetFieldValue(Src& src, std::string_view propName, T val) {
  const void* self = nullptr;
  const Member* m = Find(src, propName, MemberKind::Field, &self);
  if (!m) {
    WarnMissing("SetFieldValue", propName);
    return;
  }
  m->set(const_cast<void*>(self), std::any(std::move(val)));
}

template <class T, class Src>
T ObjectExt::GetMemberValue(const Src& src, std::string_view name) {
  const void* self = nullptr;
  const Member* m = Find(src, name, MemberKind::Field, &self);
  if (!m || !m->isPublic) m = Find(src, name, MemberKind::Property, &self);
  if (!m || !m->isPublic) return T{};
  return std::any_cast<T>(m->get(self));
}

template <class T, class Src>
void ObjectExt::SetMemberValue(Src& src, std::string_view name, T val) {
  const void* self = nullptr;
  const std::any value(std::move(val));
  const Member* field = Find(src, name, MemberKind::Field, &self);
  if (field && field->isPublic) field->set(const_cast<void*>(self), value);
  const Member* prop = Find(src, name, MemberKind::Property, &self);
  if (prop && prop->isPublic && prop->set) prop->set(const_cast<void*>(self), value);
}

}  // namespace Hollyfen
