/*
 * Writes an event as one log line: "Buy" with {"a", "b"} gives "VantlogLight.logEvent:Buy v1:a
 * v2:b".
 */
#include "platform/standin/vantlog_light.h"

#include "engine/log.h"

void VantlogLight::logEvent(const std::string& name, const std::vector<std::string>& values) {
  std::string line = "VantlogLight.logEvent:" + name;
  for (size_t i = 0; i < values.size(); ++i) line += " v" + std::to_string(i + 1) + ":" + values[i];
  engine::Log::Info(line);
}
