/*
 * Writes the ads configuration member by member into one string and answers that; without a
 * configuration it throws, which the driver sees as status 13.
 */
#include "testbridge/requests/get_ad_config.h"

#include <stdexcept>
#include <string>

#include "data/json/json.h"
#include "services/ad_manager.h"
#include "testbridge/string_response.h"

namespace Tapwire::Requests {

std::optional<JobResponse> GetAdConfig::Process() {
  const Configuration* config = AdManager::Config();
  if (!config) throw std::runtime_error("The ads configuration is not loaded yet");
  JsonKit::Json::JsonWriterSettings settings;
  settings.PrettyPrint = false;
  std::string text;
  // The writer is given pointers to the text and the settings, so both must outlive it.
  JsonKit::Json::JsonWriter writer(&text, &settings);
  writer.BeginObject();
  // The flag is true for the first member of an object and false for later ones.
  writer.Member("config", true);
  writer.BeginObject();
  writer.Member("order", true);
  writer.Write(config->order);
  writer.Member("zoneList", false);
  writer.Write(config->zoneList);
  writer.EndObject(true);
  writer.Member("zoneList", false);
  writer.Write(config->zoneList);
  writer.EndObject(true);
  return StringResponse(std::move(text));
}

}  // namespace Tapwire::Requests
