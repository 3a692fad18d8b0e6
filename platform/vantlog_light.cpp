/*
 * Writes an event and its values, numbered from 1, as a single information line in the engine log.
 */
#include "platform/vantlog_light.h"

#include "engine/log.h"

void VantlogLight::logEvent(const std::string& eventName, const std::vector<VantlogValue>& values) {
  std::string line = "VantlogLight.logEvent:" + eventName;
  for (size_t i = 0; i < values.size(); ++i) line += " v" + std::to_string(i + 1) + ":" + values[i].TextOrEmpty();
  engine::Log::Info(line);
}
