#pragma once
// The older list pool over one template: inactive objects are free, the first free one is handed out,
// and a new copy is made when none is free. Kept beside HFPool for callers that want their own list.

#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "platform/callback_list.h"

namespace Hollyfen {

class ObjectRecycler {
 public:
  std::vector<engine::Ref<engine::GameObject>> objectList;  // every object made
  engine::Ref<engine::GameObject> parent;
  std::string objectToRecycle;  // template name
  int totalObjectsAtStart = 0;
  // (free objects, all objects) after an object is handed out or freed.
  CallbackList<int, int> onObjectRecyclerChanged;

  ObjectRecycler() = default;
  ObjectRecycler(std::string objectToRecycle, int count);

  // Makes `count` inactive copies, under `parent` when given.
  void Init(std::string templateName, int count, engine::GameObject* parent = nullptr);
  void Init();
  void Init(engine::GameObject* parent);

  // The first inactive object, or a new copy; activated.
  engine::GameObject* nextFree();
  void freeObject(engine::GameObject* go);
  // Deactivates every object, without an event.
  void freeAll();

 private:
  engine::GameObject* MakeCopy();
  void RaiseChanged();
};

}  // namespace Hollyfen
