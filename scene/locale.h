#pragma once
// Localised texts: the language is picked once from the device's system language, and the texts of
// that language are read from the two built-in tables "platformCommonText" and "StringTable" (in that
// order) into one table from text key to text. Set up on first use; it lives for the run.

#include <map>
#include <string>
#include <string_view>

#include "scene/locale_type.h"

class Locale {
 public:
  static constexpr std::string_view kCommonTable = "platformCommonText";
  static constexpr std::string_view kGameTable = "StringTable";
  // The row every language without a row of its own falls back to.
  static constexpr std::string_view kFallbackRow = "EN";

  // Chosen on the first read: Danish DK, Norwegian NO, German DE, Swedish SE, every other language EN.
  static LocaleType current();
  // The chosen language's member name, e.g. "DE".
  static std::string_view name();
  static std::string_view NameOf(LocaleType type);
  // The language of an ISO 639 code ("nb" -> NO); EN for every language without a table row.
  static LocaleType FromLanguageCode(std::string_view code);

  // Adds the chosen language's texts of the built-in text resource; false (with a warning) when the
  // resource does not exist. A later table replaces the text of a key an earlier one gave.
  static bool LoadStringTable(std::string_view resName);
  // The text under the key; the key itself when no table gave it one.
  static std::string GetString(std::string_view key);
  static void ReloadLocale() {}

  static const std::map<std::string, std::string, std::less<>>& stringTable();

  static void ResetForTests();
};
