#pragma once
// Holds the country list for the leaderboard and publishes it: the single instance (found lazily),
// registered when it wakes, living for the whole run.

#include "events/country_resources.h"
#include "platform/singleton.h"

class ResourcesController : public Hollyfen::Singleton<ResourcesController> {
 public:
  // The asset; taken from the resources by name when it wakes without one.
  const CountryResources* country = nullptr;

  void Awake() override;
  void Start() override;

  // The instance's country list; none without an instance.
  static const CountryResources* Country();
};
