#pragma once
// Carrier objects and components made on demand, and named member access on any object.

#include <string>
#include <string_view>

#include "engine/game_object.h"
#include "engine/type_name.h"
#include "platform/object_ext.h"
#include "platform/scene_object_ext2.h"

namespace Hollyfen {

class SceneObjectExt {
 public:
  // A new object named after T's full type name, kept across engine-scene loads, carrying a new T;
  // with thisGO the object becomes its child (and then lives as long as thisGO's root).
  template <class T>
  static T* CreateTemporarySceneObjectWithComponent(engine::GameObject* thisGO = nullptr) {
    engine::GameObject* go = engine::GameObject::Create(engine::TypeName<T>());
    go->DontDestroyOnLoad();
    T* component = go->AddComponent<T>();
    if (thisGO) go->SetParent(thisGO);
    return component;
  }

  // thisGO's T, added when it has none.
  template <class T>
  static T* GetOrCreateComponent(engine::GameObject* thisGO) {
    return thisGO ? thisGO->GetOrAddComponent<T>() : nullptr;
  }

  // A new child of thisGO (a root object without one) at local position zero.
  static engine::GameObject* CreateSceneObjectWithName(engine::GameObject* thisGO, std::string name);
  // The child of thisGO at that name or path, else a new one as above.
  static engine::GameObject* GetOrCreateSceneObjectWithName(engine::GameObject* thisGO, std::string_view name);

  template <class T, class Target>
  static T GetPropValue(const Target& target, std::string_view name) {
    return SceneObjectExt2::GetPropValue<T>(target, name);
  }
  template <class T, class Target>
  static void SetPropValue(Target& target, std::string_view name, T val) {
    SceneObjectExt2::SetPropValue<T>(target, name, std::move(val));
  }
};

}  // namespace Hollyfen
