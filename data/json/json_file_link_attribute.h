#pragma once
// Member mark of a linked file: the member's value lives in a text of its own, named by fileName with
// each "$field$" replaced by the text of the owner's field of that name; only the name stands in place.

#include <optional>
#include <string>
#include <utility>

namespace JsonKit::Json {

struct MemberInfo;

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
