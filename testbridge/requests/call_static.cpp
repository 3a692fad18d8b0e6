/*
 * Resolves the type, then the method, then collects the arguments and makes the call, so a wrong
 * name fails before anything runs. A method that returns no text answers "".
 */
#include "testbridge/requests/call_static.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/type_registry.h"
#include "platform/debugger.h"
#include "testbridge/string_response.h"

namespace Tapwire::Requests {
namespace {

// The throw ends the command even where Assert returns.
[[noreturn]] void AssertAndFail(const std::string& message) {
  Hollyfen::Debugger::Assert(false, message);
  throw std::runtime_error(message);
}

}  // namespace

std::optional<JobResponse> CallStatic::Process() {
  const std::string typeName = GetText("class").value_or("");
  const std::string methodName = GetText("method").value_or("");
  const engine::TypeRegistry::TypeInfo* type = engine::TypeRegistry::FindByFullName(typeName);
  if (!type) AssertAndFail("type not found : " + typeName);
  const engine::TypeRegistry::StaticMethod* method = type->FindStatic(methodName);
  if (!method) AssertAndFail("method not found : " + methodName);
  std::vector<std::optional<std::string>> args;
  args.reserve(static_cast<size_t>(method->parameterCount));
  // Counts from 1: two parameters read "p1" and "p2". A missing one keeps its place as an empty
  // optional, so later arguments do not shift.
  for (int i = 1; i <= method->parameterCount; ++i) args.push_back(GetText("p" + std::to_string(i)));
  return StringResponse(method->call(args).value_or(""));
}

}  // namespace Tapwire::Requests
