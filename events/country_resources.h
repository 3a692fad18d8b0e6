#pragma once
// The settings asset "CountryResources": the countries of the login popup's list, in list order. The
// list holds a "US" record, the fallback for every code it does not know.

#include <string_view>
#include <vector>

#include "events/country_data.h"

class CountryResources {
 public:
  static constexpr std::string_view kAssetName = "CountryResources";
  static constexpr std::string_view kFallbackCode = "US";

  std::vector<CountryData> CountryDatas;

  // The first record of the code (in any case), else the first "US" record; none only for a list
  // without one.
  const CountryData* GetDataByCode(std::string_view code) const;
};

// Registers the game's country list as the asset "CountryResources".
void RegisterCountryResourcesAsset();
