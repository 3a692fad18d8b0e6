#pragma once
// The neighbours of a package in the data root that DataContainer<Root> holds. Keeps no state.

namespace Data {
class Package;
}  // namespace Data

class PackageInfo {
 public:
  // The package after / before `package`; none at either end (or without a package or data).
  static Data::Package* NextPackage(const Data::Package* package);
  static Data::Package* PrevPackage(const Data::Package* package);
};
