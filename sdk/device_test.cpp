#include "sdk/device.h"

#include <gtest/gtest.h>

namespace sdk {
namespace {

TEST(DeviceRegion, TheRegionOfALocaleName) {
  const std::pair<const char*, const char*> rows[] = {
      {"de_DE.UTF-8", "DE"}, {"en_gb", "GB"}, {"fr_FR@euro", "FR"}, {"C", ""}, {"POSIX", ""}, {"C.UTF-8", ""},
      {"", ""}, {"es_419", ""}, {"pt_BRA", ""}};
  for (auto [locale, region] : rows) EXPECT_EQ(Device::RegionFromLocale(locale), region) << locale;
}

}  // namespace
}  // namespace sdk
