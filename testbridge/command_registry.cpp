/*
 * Keeps factories in a map for lookup and names in a separate list, since the sorted map loses
 * registration order; one mutex guards both.
 */
#include "testbridge/command_registry.h"

namespace Tapwire {

bool CommandRegistry::AddActionHandler(CommandType type) {
  std::lock_guard lock(mutex_);
  if (!type.factory || m_requestCommands.contains(type.name)) return false;
  // The name is copied here before the next line moves it away.
  requestCommands_.push_back(type.name);
  m_requestCommands.emplace(std::move(type.name), std::move(type.factory));
  return true;
}

bool CommandRegistry::Contains(std::string_view name) const {
  std::lock_guard lock(mutex_);
  return m_requestCommands.find(name) != m_requestCommands.end();
}

std::unique_ptr<JobRequest> CommandRegistry::Create(std::string_view name, JsonKit::Json::JsonValue params) const {
  // The factory is copied out and run after the lock is released, so a command's constructor may
  // use the registry without deadlocking.
  Factory factory;
  {
    std::lock_guard lock(mutex_);
    auto it = m_requestCommands.find(name);
    if (it == m_requestCommands.end()) return nullptr;
    factory = it->second;
  }
  return factory(std::move(params));
}

std::vector<std::string> CommandRegistry::requestCommands() const {
  std::lock_guard lock(mutex_);
  return requestCommands_;
}

}  // namespace Tapwire
