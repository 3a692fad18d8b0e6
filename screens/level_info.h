#pragma once
// The neighbour of a level inside its package. Keeps no state; the level must belong to the package.

namespace Data {
class Level;
class Package;
}  // namespace Data

class LevelInfo {
 public:
  // The level after `level` in `package`; none after the last one (or without either).
  static Data::Level* NextLevel(Data::Package* package, const Data::Level* level);
};
