#pragma once
// The member table of one class: what the JSON codec (and the data file codec) knows of a type in place
// of reflection. Built once per type by ClassOf<T>() from the type's DescribeMembers.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/json/json_file_link_attribute.h"

namespace JsonKit::Json {

class ClassInfo;
class JsonWriter;
class JsonReader;

// Typed access to one member behind a uniform face; owner points at an object of the declaring class.
class MemberOps {
 public:
  virtual ~MemberOps() = default;
  virtual void Write(JsonWriter& writer, const void* owner) const = 0;
  virtual void Read(JsonReader& reader, void* owner) const = 0;
  // Unset (empty optional or pointer), an empty text, or equal to the member's marked default value.
  virtual bool IsUnset(const void* owner) const = 0;
  virtual bool IsEmptyText(const void* owner) const = 0;
  virtual bool HoldsDefaultValue(const void* owner) const = 0;
  // The value as text (record keys, array keys, link names); none when unset or not a plain value.
  virtual std::optional<std::string> Text(const void* owner) const = 0;
  // Sets a text member; false when the member does not hold text.
  virtual bool SetText(void* owner, std::string_view text) const = 0;
  virtual std::optional<bool> Bool(const void* owner) const = 0;
  virtual bool HoldsText() const = 0;
  virtual bool HoldsBool() const = 0;
};

struct MemberInfo {
  std::string name;      // as declared
  std::string jsonName;  // JsonNameAttribute, else the name
  bool isProperty = false;
  bool ignore = false;    // JsonIgnoreAttribute
  bool arrayKey = false;  // JsonArrayKeyFieldAttribute
  std::optional<JsonFileLinkAttribute> fileLink;
  std::string specifiedProperty;  // JsonSpecifiedPropertyAttribute: a bool member of the owner
  const MemberInfo* specified = nullptr;
  int number = 0;  // field number in the binary data file; 0 when the member is not stored there
  const ClassInfo* declaringClass = nullptr;
  std::unique_ptr<MemberOps> ops;
};

class ClassInfo {
 public:
  std::string fullName;  // "Data.Root"
  bool isContextHolder = false;
  // Properties first, then fields, each in declaration order: the order members are written in.
  std::vector<std::unique_ptr<MemberInfo>> members;

  // Filled by Link() once the table is complete.
  const MemberInfo* keyField = nullptr;  // the field named "key", for record-key holders
  const MemberInfo* arrayKeyProperty = nullptr;
  std::vector<const MemberInfo*> arrayKeyFields;

  const MemberInfo* Find(std::string_view name) const;
  const MemberInfo* FindField(std::string_view name) const;
  const MemberInfo* FindByJsonName(std::string_view jsonName) const;

  // Orders the members, resolves the marks that name other members, and points members at this table.
  void Link();
};

}  // namespace JsonKit::Json
