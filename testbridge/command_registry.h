#pragma once
// The bridge's commands by name, in registration order: what finding the command classes by reflection
// gives elsewhere. Names are case-sensitive. Read from the accepting thread, filled on the main thread.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/json/json_value.h"
#include "testbridge/job_request.h"

namespace Tapwire {

class CommandRegistry {
 public:
  using Factory = std::function<std::unique_ptr<JobRequest>(JsonKit::Json::JsonValue params)>;

  // One command class under its name: it is made from the request's "params" alone.
  struct CommandType {
    std::string name;
    Factory factory;

    template <class T>
    static CommandType Of(std::string name) {
      static_assert(std::is_base_of_v<JobRequest, T>, "Server: requestType must be of type JobRequest");
      return {std::move(name), [](JsonKit::Json::JsonValue params) -> std::unique_ptr<JobRequest> {
                return std::make_unique<T>(std::move(params));
              }};
    }
  };

  // Adds the command and appends its name to the list; false, and nothing changes, when the name is
  // taken already.
  bool AddActionHandler(CommandType type);
  template <class T>
  bool AddActionHandler(std::string name) {
    return AddActionHandler(CommandType::Of<T>(std::move(name)));
  }

  bool Contains(std::string_view name) const;
  // The command of that name made from the parameters; null when no command has the name. Whatever
  // the command's constructor throws passes through.
  std::unique_ptr<JobRequest> Create(std::string_view name, JsonKit::Json::JsonValue params) const;
  // The registered names in registration order.
  std::vector<std::string> requestCommands() const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, Factory, std::less<>> m_requestCommands;
  std::vector<std::string> requestCommands_;
};

}  // namespace Tapwire
