/*
 * Creates the module object and remembers it through a handle that does not own it. Init goes
 * ahead only with an empty handle and a registered template; otherwise it logs and leaves things
 * as they are.
 */
#include "platform/module.h"

#include <string>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/ref.h"
#include "engine/resources.h"
#include "platform/debugger.h"

namespace Hollyfen {
namespace {

// The world owns the object; the handle reads none once it is gone (a fresh world in tests).
engine::Ref<engine::GameObject> holder;

}  // namespace

void Module::Init() {
  if (holder) {
    Debugger::LogWarning("Module.Init is called more than once; the module object already exists");
    return;
  }
  if (!engine::Resources::HasTemplate(ModuleCntx)) {
    Debugger::LogError("Module.Init: the module template \"" + std::string(ModuleCntx) + "\" is missing");
    return;
  }
  engine::GameObject* go =
      engine::GameObject::Instantiate(ModuleCntx, engine::Vector3{0, 0, 0}, engine::Quaternion::identity());
  if (!go) {
    Debugger::LogError("Module.Init: the module template \"" + std::string(ModuleCntx) + "\" could not be made");
    return;
  }
  // Set only after Instantiate returns, so a component that calls Holder() while waking inside
  // that call finds no object and trips the assertion.
  holder = go;
  go->SetName(std::string(HolderName));
  go->DontDestroyOnLoad();
}

engine::GameObject* Module::Holder() {
  Debugger::Assert(static_cast<bool>(holder), "Module.Holder: the module object does not exist");
  return holder.get();
}

}  // namespace Hollyfen
