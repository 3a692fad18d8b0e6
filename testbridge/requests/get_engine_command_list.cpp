/*
 * Joins the command names held by the active server into one JSON string.
 */
#include "testbridge/requests/get_engine_command_list.h"

#include <string>

#include "testbridge/json_text.h"
#include "testbridge/server.h"
#include "testbridge/string_response.h"

namespace Tapwire::Requests {

using JsonKit::Json::JsonValue;

std::optional<JobResponse> GetEngineCommandList::Process() {
  std::string commands;
  // Without an active server the loop is skipped and the command still succeeds, with an empty
  // list.
  if (const Server* server = Server::FindActive())
    for (const std::string& name : server->requestCommands()) commands += name + ", ";
  return StringResponse(CompactJson(JsonValue(JsonValue::Object{{"commands", JsonValue(std::move(commands))}})));
}

}  // namespace Tapwire::Requests
