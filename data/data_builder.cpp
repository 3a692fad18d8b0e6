/*
 * Maps a runtime type to its model key by a linear search through a fixed table; the position of
 * an entry is its key.
 */
#include "data/data_builder.h"

#include <typeindex>

#include "data/root.h"

namespace Data {

int DataBuilder::GetKey(const std::type_info& type) {
  // Moving or inserting an entry renumbers the keys after it.
  static const std::type_index kModel[] = {
      typeid(BoardCondition), typeid(Bubble),     typeid(CollectBlock), typeid(Level),        typeid(Package),
      typeid(RewardItem),     typeid(Root),       typeid(UserData),     typeid(WeekendQuest), typeid(WeekendQuests),
  };
  const std::type_index wanted(type);
  for (int key = 0; key < static_cast<int>(std::size(kModel)); ++key)
    if (kModel[key] == wanted) return key;
  return -1;
}

}  // namespace Data
