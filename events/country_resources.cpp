/*
 * Searches the list for the upper-cased code, then for the fallback; the pointer returned leads
 * into the list, so it is invalid once that vector reallocates.
 */
#include "events/country_resources.h"

#include <cctype>
#include <string>

const CountryData* CountryResources::GetDataByCode(std::string_view code) const {
  std::string upper(code);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const CountryData& d : CountryDatas)
    if (d.Code == upper) return &d;
  for (const CountryData& d : CountryDatas)
    if (d.Code == kFallbackCode) return &d;
  return nullptr;
}
