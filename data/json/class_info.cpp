/*
 * Looks members up by linear scan, where the first match wins, and completes a member table in
 * Link. Link has to run after the last member is added, since it resolves marks by name and stores
 * plain pointers to members that the table owns.
 */
#include "data/json/class_info.h"

#include <algorithm>
#include <stdexcept>

namespace JsonKit::Json {

const MemberInfo* ClassInfo::Find(std::string_view name) const {
  for (const auto& m : members)
    if (m->name == name) return m.get();
  return nullptr;
}

const MemberInfo* ClassInfo::FindField(std::string_view name) const {
  for (const auto& m : members)
    if (!m->isProperty && m->name == name) return m.get();
  return nullptr;
}

const MemberInfo* ClassInfo::FindByJsonName(std::string_view jsonName) const {
  for (const auto& m : members)
    if (m->jsonName == jsonName) return m.get();
  return nullptr;
}

void ClassInfo::Link() {
  // The stable form keeps declaration order inside each group: field a, property p, field b
  // becomes p, a, b.
  std::stable_partition(members.begin(), members.end(), [](const auto& m) { return m->isProperty; });
  keyField = nullptr;
  arrayKeyProperty = nullptr;
  arrayKeyFields.clear();
  for (auto& m : members) {
    m->declaringClass = this;
    if (!m->specifiedProperty.empty()) {
      const MemberInfo* s = Find(m->specifiedProperty);
      if (s == nullptr || !s->ops->HoldsBool())
        throw std::logic_error(fullName + "." + m->name + " is written when '" + m->specifiedProperty +
                               "' is true, but the class has no such bool member");
      m->specified = s;
    }
    if (m->arrayKey) {
      if (m->isProperty) {
        // Of several marked properties the first declared wins, while marked fields are all
        // collected in order.
        if (arrayKeyProperty == nullptr) arrayKeyProperty = m.get();
      } else {
        arrayKeyFields.push_back(m.get());
      }
    }
  }
  const MemberInfo* key = FindField("key");
  // A "key" field that cannot hold text is passed over silently and leaves keyField null.
  if (key != nullptr && key->ops->HoldsText()) keyField = key;
}

namespace detail {

std::string DottedTypeName(std::string_view cppName) {
  std::string name;
  name.reserve(cppName.size());
  for (size_t i = 0; i < cppName.size(); ++i) {
    if (cppName[i] == ':' && i + 1 < cppName.size() && cppName[i + 1] == ':') {
      name.push_back('.');
      ++i;
    } else {
      name.push_back(cppName[i]);
    }
  }
  return name;
}

}  // namespace detail

}  // namespace JsonKit::Json
