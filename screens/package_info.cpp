/*
 * Finds a package's neighbours by stepping its index, which must therefore equal its position in
 * the root's list.
 */
#include "screens/package_info.h"

#include <cstddef>

#include "data/data_container.h"
#include "data/root.h"

namespace {

Data::Package* At(int index) {
  Data::Root* root = Data::DataContainer<Data::Root>::Data();
  // Index -1, before the first package, and size(), after the last, both end here.
  if (!root || index < 0 || static_cast<size_t>(index) >= root->packages.size()) return nullptr;
  return root->packages[static_cast<size_t>(index)].get();
}

}  // namespace

Data::Package* PackageInfo::NextPackage(const Data::Package* package) {
  return package ? At(package->index + 1) : nullptr;
}

Data::Package* PackageInfo::PrevPackage(const Data::Package* package) {
  return package ? At(package->index - 1) : nullptr;
}
