#pragma once
// The object pool: for each template name (matched without regard to case) its mold and every object
// made from it. A returned object is put away at once and handed out again only from the next frame on,
// whatever order the frame's routines run in (each return carries its frame number). The pool lives for
// the whole run; the scene manager empties it (Clear) when it changes the engine scene.
// The pool is the settings asset "HFPoolSetting" when one is registered, else an empty pool that finds
// every template under `templatePath`. A template listed in the settings is its own mold, copied as it
// is authored; one found under `templatePath` gets an inactive copy as its mold, so its copies sleep
// until they are taken.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "platform/hf_recycler.h"

namespace Hollyfen {

namespace detail {
// Every object made from one mold, in creation order. No object before `firstFree` is available, so a
// search starts there; giving an object back moves it down to that object.
struct PoolList {
  std::string moldTemplate;                    // the template copies are made from
  bool asleep = false;                         // copies are made inactive, as copies of an inactive mold
  engine::Ref<engine::GameObject> mold;        // that inactive mold, when there is one
  std::vector<engine::Ref<HFRecycler>> items;  // destroyed ones stay as empty handles until compacted
  size_t firstFree = 0;
  size_t dead = 0;  // empty handles met by searches since the last compaction
};
}  // namespace detail

class HFPool {
 public:
  static constexpr std::string_view poolSettingsAssetName = "HFPoolSetting";
  static constexpr std::string_view poolSettingsPath = "Resources";
  static constexpr std::string_view poolSettingsAssetExtension = ".asset";

  // Authored settings.
  std::vector<std::string> templates;  // template names registered when the pool starts
  std::string templatePath;            // folder of the templates not in `templates`; empty: bare names

  HFPool() = default;
  HFPool(const HFPool&) = delete;
  HFPool& operator=(const HFPool&) = delete;

  // The pool of the run, started on first use.
  static HFPool& Instance();

  // An active, occupied object of that name, under `parent` (keeping its local placement) when given;
  // none when no template of that name exists.
  static engine::GameObject* GetItem(std::string_view itemName, engine::GameObject* parent = nullptr);
  template <class T>
  static T* GetItem(std::string_view itemName, engine::GameObject* parent = nullptr);
  // Gives an object back: put away now, available from the next frame.
  static void Abandon(engine::GameObject* go);
  // Makes objects in advance until the name's pool holds `count`; they are named name + "_" + index.
  static void WarmUpItem(std::string_view itemName, int count);
  static bool Contains(std::string_view itemName);
  static bool IsOccupied(engine::GameObject* go);
  // The objects that are not available: of one name, or of every name.
  static std::vector<engine::GameObject*> GetUsingItems(std::string_view itemName);
  static std::vector<engine::GameObject*> GetUsingItems();
  template <class T>
  static std::vector<T*> GetUsingItems(std::string_view itemName);
  template <class T>
  static std::vector<T*> GetUsingItems();
  // Destroys every pooled object and forgets every template; the pool starts afresh on its next use.
  static void Clear();

  // Behind the front.
  void Initialize();
  // Unless the name is known: makes an inactive copy of the template templatePath + "/" + lower-case
  // name, named that name, under `parent` (keeping its local placement), and registers it as the mold.
  void CheckMold(std::string_view itemName, engine::GameObject* parent = nullptr);
  // The template name behind the mold, registering templatePath + "/" + name when none is known.
  const std::string* GetMold(std::string_view itemName);
  // Forever, once a frame, on the framework's runner: makes the objects given back in earlier frames
  // available. Taking an object does not wait for it: a return from an earlier frame is available anyway.
  engine::Routine CoRecycle();

  bool initialized() const { return initialized_; }
  size_t PoolSize(std::string_view itemName) const;

  static void ResetForTests();

 private:
  struct NoCaseLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
  };
  using Pool = detail::PoolList;
  struct Returned {
    engine::Ref<HFRecycler> recycler;
    int frame;
  };

  engine::GameObject* Take(std::string_view itemName, engine::GameObject* parent);
  void Give(HFRecycler& recycler);
  void WarmUp(std::string_view itemName, int count);
  HFRecycler* MakeCopy(std::string_view itemName, std::string objectName, engine::GameObject* parent);
  void Register(std::string key, std::string moldTemplate);
  static void Compact(Pool& pool);
  // The pool of a name, or none; remembers the last name asked for, as callers ask for one name in runs.
  Pool* FindPool(std::string_view itemName);
  void PrepareReturned();
  void ClearPools();
  void StartRecycling();
  std::vector<engine::GameObject*> Using(const std::string_view* itemName) const;

  std::map<std::string, Pool, NoCaseLess> pools_;  // by lower-case name
  std::vector<Returned> prepareQueue_;              // in the order given back
  size_t queueHead_ = 0;
  bool initialized_ = false;
  engine::RoutineHandle recycling_;  // CoRecycle on the framework's runner
  int recyclingTried_ = -1;          // frame of the last start, so a refused start is not retried per call
  std::string lastName_;
  Pool* lastPool_ = nullptr;
};

template <class T>
T* HFPool::GetItem(std::string_view itemName, engine::GameObject* parent) {
  engine::GameObject* go = GetItem(itemName, parent);
  return go ? go->GetComponent<T>() : nullptr;
}

template <class T>
std::vector<T*> HFPool::GetUsingItems(std::string_view itemName) {
  std::vector<T*> out;
  for (engine::GameObject* go : GetUsingItems(itemName))
    if (T* t = go->GetComponent<T>()) out.push_back(t);
  return out;
}

template <class T>
std::vector<T*> HFPool::GetUsingItems() {
  std::vector<T*> out;
  for (engine::GameObject* go : GetUsingItems())
    if (T* t = go->GetComponent<T>()) out.push_back(t);
  return out;
}

}  // namespace Hollyfen
