#include "platform/hf_pool_settings_asset.h"

#include <memory>
#include <string>

#include "engine/resources.h"
#include "platform/hf_pool.h"

namespace Hollyfen {

void RegisterPoolSettingsAsset() {
  engine::Resources::RegisterAsset<HFPool>(std::string(HFPool::poolSettingsAssetName), [] {
    auto pool = std::make_shared<HFPool>();
    // Each listed template is its own mold, copied as authored (its copies wake when made, before the
    // pool puts them away). The game's templates are registered by their bare names, so every other
    // one is found on first use with no folder, behind an inactive mold whose copies sleep until taken.
    pool->templates = {};
    pool->templatePath = "";
    return pool;
  });
}

}  // namespace Hollyfen
