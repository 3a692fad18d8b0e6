#pragma once
// Text cipher for what the game exchanges with its server: AES in CBC mode, the key's own bytes as
// the IV, PKCS7 padding and Base64 text, as the server reads it. Also a keyed XOR encoding.
// The configured key comes from EncryptorSettings. There is no authentication: a server-side format
// kept for compatibility, not a way to protect secrets.

#include <optional>
#include <string>
#include <string_view>

namespace Hollyfen {

class Encryptor {
 public:
  static constexpr int blockSize = 16;

  // With the configured key (also the IV). None when no valid key is configured.
  static std::optional<std::string> Encrypt(std::string_view s);
  // None when the key is missing or the text is not a cipher text of this key (bad Base64, a length
  // that is not whole blocks, bad padding, or plain text that is not UTF-8).
  static std::optional<std::string> Decrypt(std::string_view s);
  // key: 16, 24 or 32 bytes; IV: 16 bytes.
  static std::optional<std::string> Encrypt(std::string_view s, std::string_view key, std::string_view IV);
  static std::optional<std::string> Decrypt(std::string_view s, std::string_view key, std::string_view IV);

  // Appends n = 16 - (size mod 16) bytes of value n to the UTF-8 bytes (for ASCII text, characters).
  static std::string PKCS7_Pad(std::string_view val);
  // Removes that padding; none when it is not well formed.
  static std::optional<std::string> PKCS7_UnPad(std::string_view val);

  // Every 16-bit character unit XOR the key's unit at the same place (the key repeats), low byte kept,
  // as Base64. Empty with an error for an empty key.
  static std::string EncodeWithKey(std::string_view text, std::string_view key);

  // Whether a usable key is configured (read on first use and kept).
  static bool HasConfiguredKey();
  static void ResetForTests();
};

}  // namespace Hollyfen
