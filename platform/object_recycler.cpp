/*
 * Pools copies of one template and uses each object's active flag as the only record of whether it
 * is free. Init fills objectList with inactive copies, nextFree activates one or grows the list,
 * and freeObject deactivates it again.
 */
#include "platform/object_recycler.h"

namespace Hollyfen {

using engine::GameObject;

ObjectRecycler::ObjectRecycler(std::string objectToRecycle, int count) { Init(std::move(objectToRecycle), count); }

void ObjectRecycler::Init(std::string templateName, int count, GameObject* under) {
  objectToRecycle = std::move(templateName);
  totalObjectsAtStart = count;
  parent = under;
  // Copies are appended without clearing the list, so two calls with a count of 2 leave four
  // entries.
  for (int i = 0; i < count; ++i)
    if (GameObject* go = MakeCopy()) go->SetActive(false);
}

void ObjectRecycler::Init() { Init(objectToRecycle, totalObjectsAtStart, parent.get()); }

void ObjectRecycler::Init(GameObject* under) { Init(objectToRecycle, totalObjectsAtStart, under); }

GameObject* ObjectRecycler::MakeCopy() {
  GameObject* go = GameObject::Instantiate(objectToRecycle, parent.get());
  if (go) objectList.emplace_back(go);
  return go;
}

GameObject* ObjectRecycler::nextFree() {
  // Drops references to destroyed objects first, since the scan below dereferences each entry
  // unchecked.
  std::erase_if(objectList, [](const engine::Ref<GameObject>& r) { return !r; });
  GameObject* found = nullptr;
  for (const auto& r : objectList)
    if (!r->activeSelf()) {
      found = r.get();
      break;
    }
  if (!found) found = MakeCopy();
  if (!found) return nullptr;
  // Activated before the event, so the object no longer counts as available: the first of two
  // reports (1, 2).
  found->SetActive(true);
  RaiseChanged();
  return found;
}

void ObjectRecycler::freeObject(GameObject* go) {
  if (!go) return;
  go->SetActive(false);
  RaiseChanged();
}

void ObjectRecycler::freeAll() {
  for (const auto& r : objectList)
    if (r) r->SetActive(false);
}

void ObjectRecycler::RaiseChanged() {
  int total = 0;
  int available = 0;
  for (const auto& r : objectList)
    if (r) {
      ++total;
      available += !r->activeSelf();
    }
  onObjectRecyclerChanged.Invoke(available, total);
}

}  // namespace Hollyfen
