#pragma once
// The player's progress on one package, stored as compact JSON under the package's key.

namespace Data {

struct PackageRecord {
  bool isClear = false;
  bool locked = true;

  template <class D>
  static void DescribeMembers(D& d) {
    d.FullName("Data.Package.Record");
    d.Field("isClear", &PackageRecord::isClear);
    d.Field("locked", &PackageRecord::locked);
  }
  bool operator==(const PackageRecord&) const = default;
};

}  // namespace Data
