#include "testbridge/requests/ad_show.h"

#include <string>

#include "platform/debugger.h"
#include "testbridge/string_response.h"

namespace Tapwire::Requests {

std::optional<JobResponse> AdShow::Process() {
  // "network", "key1" and "key2" belong to the ad networks of a phone build; nothing here reads them.
  const std::optional<std::string> adType = GetText("adtype");
  if (adType != "banner" && adType != "interstitial" && adType != "video")
    Hollyfen::Debugger::LogError("Unknown adType: " + adType.value_or(""));
  return StringResponse();
}

}  // namespace Tapwire::Requests
