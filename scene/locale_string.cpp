/*
 * Picks one of five optional texts by language name and reads or writes through it, so both
 * directions share one list of known names.
 */
#include "scene/locale_string.h"

#include "platform/debugger.h"
#include "scene/locale.h"

namespace {

// The field of that language's name, or none; for a const or a mutable text alike.
template <class Text>
auto FieldOf(Text& text, std::string_view locale) -> decltype(&text.EN) {
  if (locale == "EN") return &text.EN;
  if (locale == "SE") return &text.SE;
  if (locale == "DK") return &text.DK;
  if (locale == "NO") return &text.NO;
  if (locale == "DE") return &text.DE;
  return nullptr;
}

}  // namespace

std::string LocaleString::str() const {
  const std::optional<std::string>* field = FieldOf(*this, Locale::name());
  // An unset field reads as empty, without falling back: with only EN set, a Danish device gets an
  // empty text.
  return field && *field ? **field : std::string();
}

bool LocaleString::Set(std::string_view locale, std::string value) {
  std::optional<std::string>* field = FieldOf(*this, locale);
  // An unknown name changes no field.
  if (!field) {
    Hollyfen::Debugger::LogWarning("LocaleString.Set : no language " + std::string(locale));
    return false;
  }
  *field = std::move(value);
  return true;
}

void LocaleString::SetAll(const std::string& value) { EN = SE = DK = NO = DE = value; }
