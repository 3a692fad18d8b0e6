#include "platform/module_context_template.h"

#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/resources.h"
#include "platform/ads_service.h"
#include "platform/coinwarden_catalogue.h"
#include "platform/module.h"
#include "platform/platform_context.h"
#include "platform/vantlog_helper.h"

namespace Hollyfen {
namespace {

std::vector<std::function<void(engine::GameObject&)>>& Adders() {
  static std::vector<std::function<void(engine::GameObject&)>> adders;
  return adders;
}

const bool resetHooked = (engine::Engine::AddResetHook([] { Adders().clear(); }), true);

}  // namespace

void RegisterModuleContextTemplate() {
  (void)resetHooked;
  engine::Resources::RegisterTemplate(std::string(Module::ModuleCntx), [](engine::GameObject& root) {
    auto* platform = root.AddComponent<PlatformContext>();
    platform->appID = "gleamwhirl";
    platform->appDisplayName = "Gleamwhirl";
    platform->bundleVersion = "1.0";
    platform->bundleIdentifier = "com.gleamwhirl.game";
    platform->revision = "1";
    platform->sharedRevision = "1";
    platform->storeType = StoreType::GoogleStore;

    // Second: the item and shop catalogues, which make and load the wallet when they wake.
    CoinwardenCatalogue::AddTo(root);

    AdsService::AddModuleComponents(root);  // the ad manager, from the ads layer
    root.AddComponent<VantlogHelper>();  // after the platform context, which it reads when it wakes
    for (const auto& add : Adders()) add(root);
  });
}

void AddModuleContextComponents(std::function<void(engine::GameObject& root)> adder) {
  Adders().push_back(std::move(adder));
}

}  // namespace Hollyfen
