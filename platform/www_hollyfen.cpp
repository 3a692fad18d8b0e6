/*
 * Percent-encoding happens twice around the encryption: first on each name and value, so the
 * joined text splits back unambiguously, then on the cipher text, so it can stand in a URL as one
 * value.
 */
#include "platform/www_hollyfen.h"

#include "platform/debugger.h"
#include "platform/encryptor.h"

namespace Hollyfen {

std::string WWWHollyfen::EscapeURL(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  for (char ch : text) {
    // Bytes above 0x7F are negative where char is signed, and the shift below would then index
    // before kHex. As unsigned, 0xC3 gives "%C3".
    const auto c = static_cast<unsigned char>(ch);
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                            c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

std::optional<std::string> WWWHollyfen::GetParametar(const Table& table) {
  if (!Debugger::Assert(!table.empty(), "WWWHollyfen.GetParametar : the table is empty")) return std::nullopt;
  // Each part is encoded so a value holding "&" or "=" cannot add or change parameters.
  std::string joined;
  for (const auto& [name, value] : table) {
    // Every pair adds at least "=", so only the first finds the text empty and goes without "&".
    if (!joined.empty()) joined += '&';
    joined += EscapeURL(name);
    joined += '=';
    joined += EscapeURL(value);
  }
  std::optional<std::string> cipher = Encryptor::Encrypt(joined);
  if (!cipher) {
    Debugger::LogError("WWWHollyfen.GetParametar : the parameters could not be enciphered");
    return std::nullopt;
  }
  return EscapeURL(*cipher);
}

}  // namespace Hollyfen
