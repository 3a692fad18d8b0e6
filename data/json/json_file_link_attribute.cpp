/*
 * Works out the name of a linked text by filling each "$field$" of the member's pattern with the
 * text of the owner's field.
 */
#include "data/json/json_file_link_attribute.h"

#include <vector>

#include "data/json/argument_exception.h"
#include "data/json/class_info.h"

namespace JsonKit::Json {
namespace {

// The search goes on behind the inserted text, so a replacement that contains from cannot loop
// without end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t p = text.find(from); p != std::string::npos; p = text.find(from, p + to.size()))
    text.replace(p, from.size(), to);
}

}  // namespace

// The placeholders are the texts between consecutive '$'; the 1st, 3rd, ... name fields, the ones in
// between are what stands between two placeholders.
std::optional<std::string> JsonFileLinkAttribute::GetJsonLinkName(const MemberInfo* member, const void* owner) {
  if (member == nullptr || owner == nullptr || !member->fileLink) return std::nullopt;
  const std::string& pattern = member->fileLink->FileLink();
  std::vector<size_t> dollars;
  for (size_t i = 0; i < pattern.size(); ++i)
    if (pattern[i] == '$') dollars.push_back(i);
  std::string name = pattern;
  // "$a$-$b$" has its marks at 0, 2, 4 and 6, so the pairs name a and b. A last '$' without a
  // partner stays in the name.
  for (size_t k = 0; k + 1 < dollars.size(); k += 2) {
    const std::string field = pattern.substr(dollars[k] + 1, dollars[k + 1] - dollars[k] - 1);
    const MemberInfo* f = member->declaringClass != nullptr ? member->declaringClass->FindField(field) : nullptr;
    if (f == nullptr) throw ArgumentException("Custom Field " + field + " is not found", "fileName");
    ReplaceAll(name, "$" + field + "$", f->ops->Text(owner).value_or(""));
  }
  return name;
}

}  // namespace JsonKit::Json
