#pragma once
// A package of levels in play order. Owns the package's progress record; its name names it in record
// keys and names the text its levels are kept in.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/context_holder.h"
#include "data/level.h"
#include "data/package_record.h"

namespace Data {

class Package : public ContextHolder<Package, PackageRecord> {
 public:
  std::optional<std::string> key;
  std::optional<std::string> name;
  std::vector<std::unique_ptr<Level>> levels;
  int32_t index = 0;  // position in the root's packages; set after loading, not stored

  // The stars of all the package's levels (reads each level's record on first access).
  int32_t StarCount();

  template <class D>
  static void DescribeMembers(D& d) {
    d.FullName("Data.Package");
    d.Field("key", &Package::key).Number(100);
    d.Field("name", &Package::name).Number(1).ArrayKey();
    d.Field("levels", &Package::levels).Number(50).FileLink("$name$_package");
    d.Field("index", &Package::index);
  }
};

}  // namespace Data
