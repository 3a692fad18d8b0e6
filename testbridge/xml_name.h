#pragma once
// Whether a text may name an XML element (XML 1.0, fifth edition), checked before a name is written:
// the XML writer takes any text and would write a document no reader accepts.

#include <string>
#include <string_view>

namespace Tapwire {

class XmlName {
 public:
  // Empty when the name is valid, else why it is not.
  static std::string Check(std::string_view name);
  // The characters that may begin a name, and those that may follow.
  static bool IsNameStartChar(char32_t c);
  static bool IsNameChar(char32_t c);
};

}  // namespace Tapwire
