#pragma once
// Makes the persistent module object "__HollyfenPlatform__" from the template "ModuleContext", once;
// its components wake inside that call, in template order, and fill their Context slots.

#include <string_view>

#include "engine/game_object.h"

namespace Hollyfen {

class Module {
 public:
  static constexpr std::string_view ModuleCntx = "ModuleContext";
  static constexpr std::string_view HolderName = "__HollyfenPlatform__";

  static void Init();
  // Asserts that the module object exists; none when it does not.
  static engine::GameObject* Holder();
};

}  // namespace Hollyfen
