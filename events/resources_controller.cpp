/*
 * Takes the country list from the resources on waking unless one is already assigned, and hands it
 * out statically, giving null without an instance.
 */
#include "events/resources_controller.h"

#include "engine/game_object.h"
#include "engine/resources.h"

void ResourcesController::Awake() {
  Singleton::Awake();
  if (!country) country = engine::Resources::Load<CountryResources>(CountryResources::kAssetName);
}

void ResourcesController::Start() { gameObject()->DontDestroyOnLoad(); }

const CountryResources* ResourcesController::Country() {
  ResourcesController* self = Instance();
  return self ? self->country : nullptr;
}
