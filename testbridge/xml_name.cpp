/*
 * Decodes a name from UTF-8 one character at a time and tests each against the XML ranges,
 * stopping at the first that fails. The first character must pass the narrower start test, the
 * later ones the wider name test. The result is a message, empty when the name passes.
 */
#include "testbridge/xml_name.h"

#include <cstdio>

#include "data/json/utf8.h"

namespace Tapwire {

namespace utf8 = JsonKit::Json::utf8;

bool XmlName::IsNameStartChar(char32_t c) {
  return c == ':' || (c >= 'A' && c <= 'Z') || c == '_' || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0xD6) ||
         (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D) ||
         (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F) ||
         (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF) ||
         (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

bool XmlName::IsNameChar(char32_t c) {
  return IsNameStartChar(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7 ||
         (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

std::string XmlName::Check(std::string_view name) {
  const std::string quoted = "Invalid XML element name '" + std::string(name) + "': ";
  if (name.empty()) return quoted + "a name cannot be empty";
  // Counts characters from 1, not bytes, so multi-byte text does not shift the reported place.
  int position = 1;
  for (const char* p = name.data(), *end = name.data() + name.size(); p < end; ++position) {
    const utf8::Decoded d = utf8::Decode(p, end);
    if (!d.valid) return quoted + "it is not valid UTF-8 at character " + std::to_string(position);
    // For "1a" this stops at position 1 with U+0031, while "a1" passes.
    if (!(position == 1 ? IsNameStartChar(d.codePoint) : IsNameChar(d.codePoint))) {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(d.codePoint));
      return quoted + "the character " + code + " cannot stand at position " + std::to_string(position);
    }
    p += d.length;
  }
  return std::string();
}

}  // namespace Tapwire
