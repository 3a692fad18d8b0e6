/*
 * Finds the cipher key: a registered asset wins even when its key is empty, while an empty
 * environment variable counts as none.
 */
#include "platform/encryptor_settings.h"

#include <cstdlib>

#include "engine/resources.h"

namespace Hollyfen {

std::optional<EncryptorSettings> EncryptorSettings::Load() {
  if (auto* asset = engine::Resources::Load<EncryptorSettings>(assetName)) return *asset;
  if (const char* env = std::getenv(environmentVariable); env && *env) return EncryptorSettings{env};
  return std::nullopt;
}

}  // namespace Hollyfen
