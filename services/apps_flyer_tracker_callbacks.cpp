/*
 * Receives conversion messages by name and turns them into the campaign name that AppsFlyerManager
 * holds. The constructor binds two message names to the two handlers, and Awake keeps the object
 * across scene loads. Unusable data is logged as an error and leaves the campaign name as it was.
 */
#include "services/apps_flyer_tracker_callbacks.h"

#include <any>
#include <map>

#include "data/json/json.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "services/apps_flyer_manager.h"

namespace {

using JsonKit::Json::JsonValue;

// The message's text argument; none when it carries something else.
const std::string* TextOf(const std::any& param) { return std::any_cast<std::string>(&param); }

}  // namespace

AppsFlyerTrackerCallbacks::AppsFlyerTrackerCallbacks() {
  RegisterMessage("didReceiveConversionData", [this](const std::any& p) {
    if (const std::string* text = TextOf(p)) didReceiveConversionData(*text);
  });
  // Unlike conversion data, which is dropped when the argument is not text, an error message is
  // still handled, with an empty text in its place.
  RegisterMessage("didReceiveConversionDataWithError", [this](const std::any& p) {
    const std::string* text = TextOf(p);
    didReceiveConversionDataWithError(text ? *text : std::string());
  });
}

void AppsFlyerTrackerCallbacks::Awake() { gameObject()->DontDestroyOnLoad(); }

void AppsFlyerTrackerCallbacks::didReceiveConversionData(const std::string& conversionData) {
  engine::Log::Info("AppsFlyerTrackerCallbacks::didReceiveConversionData");
  std::map<std::string, JsonValue> data;
  try {
    data = JsonKit::Json::JsonReader::Deserialize<std::map<std::string, JsonValue>>(conversionData);
  } catch (const JsonKit::Json::JsonDeserializationException& e) {
    engine::Log::Error(std::string("AppsFlyerTrackerCallbacks: the conversion data is not a JSON object: ") + e.what());
    return;
  }
  const auto status = data.find("af_status");
  // The kind is checked before AsString, since the sender may put any JSON value here. Organic is
  // decided first, so {"af_status":"Organic","campaign":"ignored"} gives "organic".
  if (status != data.end() && status->second.kind() == JsonValue::Kind::String && status->second.AsString() == "Organic") {
    AppsFlyerManager::CampaignName = "organic";
    return;
  }
  const auto campaign = data.find("campaign");
  // A campaign that is not a string, such as 7, counts as missing.
  if (campaign == data.end() || campaign->second.kind() != JsonValue::Kind::String) {
    engine::Log::Error("AppsFlyerTrackerCallbacks: the conversion data names no campaign");
    return;
  }
  AppsFlyerManager::CampaignName = campaign->second.AsString();
}

void AppsFlyerTrackerCallbacks::didReceiveConversionDataWithError(const std::string&) {
  engine::Log::Info("AppsFlyerTrackerCallbacks::didRecieveConversionDataWithError");
}
