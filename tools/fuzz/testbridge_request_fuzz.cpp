// Fuzz target of the bridge's request reading: any "/action/" body either reads as a command object or
// is refused with a reason; nothing may escape, crash or hang. The parameters of a command object read
// by every rule without fault, and replies made of them write text that a standard JSON reader reads
// back to the same value, in the driver's layout.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "data/json/json.h"
#include "testbridge/action_request.h"
#include "testbridge/job_request.h"
#include "testbridge/job_response.h"

namespace {

using JsonKit::Json::JsonValue;
using Tapwire::ActionRequest;
using Tapwire::JobResponse;

class ReadsEverything : public Tapwire::JobRequest {
 public:
  using JobRequest::JobRequest;
  std::optional<JobResponse> Process() override { return std::nullopt; }
};

[[noreturn]] void Die(const char* what, std::string_view input) {
  std::fprintf(stderr, "fuzz: %s for input of %zu bytes\n", what, input.size());
  std::abort();
}

// The reply must read back with its two members in order and the value unchanged.
void ReadBack(const JobResponse& reply, const JsonValue& value, std::string_view input) {
  static constexpr std::string_view kHead = "{ \n  \"status\": \"0\", \n  \"value\": ";
  const std::string text = reply.ToString();
  if (!text.starts_with(kHead) || !text.ends_with("\n  }")) Die("reply out of layout", input);
  JsonKit::Json::JsonReaderSettings settings;
  settings.AllowUnquotedObjectKeys = false;
  settings.MaxDepth = 1000;
  JsonValue back;
  try {
    back = JsonKit::Json::JsonReader::Deserialize<JsonValue>(text, settings);
  } catch (const JsonKit::Json::JsonDeserializationException&) {
    Die("reply does not read back", input);
  }
  const auto& members = back.AsObject();
  if (members.size() != 2 || members[0].first != "status" || members[1].first != "value") Die("reply members", input);
  if (!(members[1].second == value)) Die("reply value changed", input);
}

void Check(const std::string& body, std::string_view input) {
  ActionRequest request = ActionRequest::Parse(body);
  if (!request.ok()) return;
  ReadBack(JobResponse(request.action), JsonValue(request.action), input);
  if (request.params.kind() != JsonValue::Kind::Object) {
    try {
      ReadsEverything refused(request.params);
      Die("params that are no object accepted", input);
    } catch (const std::invalid_argument&) {
    }
    return;
  }
  const ReadsEverything command(request.params);
  for (const auto& [key, value] : command.data().AsObject()) {
    (void)command.GetText(key);
    if (!std::isfinite(command.GetNumber(key))) Die("number not finite", input);
    (void)command.GetFlag(key);
  }
  ReadBack(JobResponse(command.data()), command.data(), input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  try {
    for (std::string_view contentType : {"application/json", "application/json; charset=ISO-8859-1"}) {
      const std::optional<std::string> body = ActionRequest::DecodeBody(input, contentType);
      if (!body) Die("a charset it reads refused", input);
      Check(*body, input);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fuzz: unexpected exception: %s\n", e.what());
    std::abort();
  }
  return 0;
}
