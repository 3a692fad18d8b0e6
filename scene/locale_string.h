#pragma once
// A text held in every language of the string tables at once; read as text it is the chosen language's.

#include <optional>
#include <string>
#include <string_view>

class LocaleString {
 public:
  std::optional<std::string> EN;
  std::optional<std::string> SE;
  std::optional<std::string> DK;
  std::optional<std::string> NO;
  std::optional<std::string> DE;

  // The field named by Locale::name(); empty when unset.
  std::string str() const;
  operator std::string() const { return str(); }  // NOLINT: used wherever a text is expected

  // Sets the field named `locale` ("EN", "SE", "DK", "NO" or "DE"); false, with a warning, for another name.
  bool Set(std::string_view locale, std::string value);
  void SetAll(const std::string& value);
};
