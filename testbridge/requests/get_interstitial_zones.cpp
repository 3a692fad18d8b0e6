/*
 * Replies with an empty success, without reading any parameter.
 */
#include "testbridge/requests/get_interstitial_zones.h"

#include "testbridge/string_response.h"

namespace Tapwire::Requests {

std::optional<JobResponse> GetInterstitialZones::Process() { return StringResponse(); }

}  // namespace Tapwire::Requests
