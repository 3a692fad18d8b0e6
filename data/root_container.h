#pragma once
// The game data under the name the game reaches it by: Root::Data() is the loaded Data::Root, and every
// other operation of DataContainer<Data::Root> is there too (Root::Reload(), Root::SaveBinary(...)).
// It only names the container; nothing makes one. Code that opens namespace Data should write
// ::Root, since Data::Root is the data class itself.

#include "data/data_container.h"
#include "data/root.h"

class Root : public Data::DataContainer<Data::Root> {
 public:
  Root() = delete;
};
