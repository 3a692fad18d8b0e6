#include "testbridge/requests/get_platform_performance.h"

#include <cmath>
#include <string>

#include "engine/player_prefs.h"
#include "platform/invariant_text.h"
#include "testbridge/json_text.h"
#include "testbridge/string_response.h"

namespace Tapwire::Requests {
namespace {

using JsonKit::Json::JsonValue;

// "N2": two decimals, the whole part in groups of three. The game writes every number the same way
// on every machine, so a driver parsing the value never meets a decimal comma.
std::string N2(double value) {
  if (!std::isfinite(value)) return Hollyfen::InvariantText::Double(value);
  const long long hundredths = std::llround(std::fabs(value) * 100);
  const std::string cents = std::to_string(100 + hundredths % 100).substr(1);
  return (value < 0 && hundredths != 0 ? "-" : "") + Hollyfen::InvariantText::N0(hundredths / 100) + "." + cents;
}

}  // namespace

std::optional<JobResponse> GetPlatformPerformance::Process() {
  const std::string boottime = N2(engine::PlayerPrefs::GetFloat("boottime", 0));
  return StringResponse(CompactJson(JsonValue(JsonValue::Object{{"boottime", JsonValue(boottime)}})));
}

}  // namespace Tapwire::Requests
