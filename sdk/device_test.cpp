/*
 * Locale names and machine ids are checked as plain text, without reading the machine. The last
 * part checks that fixed answers win until Reset.
 */
#include "sdk/device.h"

#include <gtest/gtest.h>

namespace sdk {
namespace {

TEST(DeviceRegion, TheRegionOfALocaleName) {
  // The rows with an empty region cover no territory, a territory of digits and one of three
  // letters.
  const std::pair<const char*, const char*> rows[] = {
      {"de_DE.UTF-8", "DE"}, {"en_gb", "GB"}, {"fr_FR@euro", "FR"}, {"C", ""}, {"POSIX", ""}, {"C.UTF-8", ""},
      {"", ""}, {"es_419", ""}, {"pt_BRA", ""}};
  for (auto [locale, region] : rows) EXPECT_EQ(Device::RegionFromLocale(locale), region) << locale;
}

// The identifier is a salted hash of the machine id: stable, 32 hex digits, never the id itself.
TEST(DeviceIdentifier, TheSameMachineIdGivesTheSameHashAndNoneGivesNone) {
  const std::string id = Device::IdentifierFromMachineId("0123456789abcdef0123456789abcdef\n");
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  // Leading blanks in place of a trailing newline must give the same hash, while one changed digit
  // below must not.
  EXPECT_EQ(Device::IdentifierFromMachineId("  0123456789abcdef0123456789abcdef"), id);
  EXPECT_NE(Device::IdentifierFromMachineId("0123456789abcdef0123456789abcdee"), id);
  EXPECT_EQ(id.find("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(Device::IdentifierFromMachineId(" \n"), "");

  Device::SetUniqueIdentifier("fixed");
  EXPECT_EQ(Device::UniqueIdentifier(), "fixed");
  Device::SetInternetReachable(false);
  EXPECT_FALSE(Device::IsInternetReachable());
  Device::Reset();
  // This holds on a machine without an id too, where the identifier is empty.
  EXPECT_NE(Device::UniqueIdentifier(), "fixed");
}

}  // namespace
}  // namespace sdk
