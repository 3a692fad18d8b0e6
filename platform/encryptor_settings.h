#pragma once
// The deployment's cipher key for Encryptor, kept out of the code: a settings asset named
// "EncryptorSettings" when the start-up registers one, else the environment variable GW_ENCRYPTOR_KEY.
// The value must be the one the server expects.

#include <optional>
#include <string>

namespace Hollyfen {

struct EncryptorSettings {
  static constexpr const char* assetName = "EncryptorSettings";
  static constexpr const char* environmentVariable = "GW_ENCRYPTOR_KEY";

  // 16 ASCII characters.
  std::string key;

  // The configured settings, or none when the deployment gives no key.
  static std::optional<EncryptorSettings> Load();
};

}  // namespace Hollyfen
