/*
 * Makes named child objects, looking for an existing one first where asked, so that repeated calls
 * can share it.
 */
#include "platform/scene_object_ext.h"

namespace Hollyfen {

engine::GameObject* SceneObjectExt::CreateSceneObjectWithName(engine::GameObject* thisGO, std::string name) {
  engine::GameObject* go = engine::GameObject::Create(std::move(name), thisGO);
  go->transform().SetLocalPosition(engine::Vector3::zero());
  return go;
}

engine::GameObject* SceneObjectExt::GetOrCreateSceneObjectWithName(engine::GameObject* thisGO, std::string_view name) {
  // With no parent nothing is searched, so each such call makes another root object.
  if (thisGO)
    if (engine::GameObject* found = thisGO->FindChild(name)) return found;
  return CreateSceneObjectWithName(thisGO, std::string(name));
}

}  // namespace Hollyfen
