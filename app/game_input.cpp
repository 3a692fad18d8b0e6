/*
 * Provides the InputManager object that outlives scene changes. A repeated call returns the
 * existing one, even if inactive, instead of adding a second.
 */
#include "app/game_input.h"

#include "engine/game_object.h"
#include "scene/input_manager.h"

namespace app {

engine::GameObject* InstallGameInput() {
  if (engine::GameObject* existing = engine::GameObject::FindIncludingInactive("InputManager"))
    if (existing->GetComponent<InputManager>()) return existing;
  engine::GameObject* go = engine::GameObject::Create("InputManager");
  go->AddComponent<InputManager>();
  go->DontDestroyOnLoad();
  return go;
}

}  // namespace app
