#pragma once
// The marks that member tables put on classes and members. A class becomes a record-key holder by
// deriving from JsonContextHolderAttribute, so the mark passes to derived classes as the codec expects.

#include <optional>
#include <string>

namespace JsonKit::Json {

class ClassInfo;
struct MemberInfo;

// Base-class mark: while written, the object's "key" field is set to the dotted path it is written at.
struct JsonContextHolderAttribute {
  bool operator==(const JsonContextHolderAttribute&) const = default;
};

// Member mark: the member's value lives in a text of its own, named by fileName where each "$field$"
// is replaced with the text of the owner's field of that name.
class JsonFileLinkAttribute {
 public:
  explicit JsonFileLinkAttribute(std::string fileName) : fileName_(std::move(fileName)) {}
  const std::string& FileLink() const { return fileName_; }

  // The name of the linked text for member of owner, or none when either is missing or the member has
  // no file link. Throws ArgumentException("Custom Field <name> is not found") for an unknown field.
  static std::optional<std::string> GetJsonLinkName(const MemberInfo* member, const void* owner);

 private:
  std::string fileName_;
};

}  // namespace JsonKit::Json
