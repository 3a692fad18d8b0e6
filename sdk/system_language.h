#pragma once
// The language the user reads, as a phone reports its system language: the ISO 639 code of the user's
// locale on the desktop. Tests and the front end may fix it.

#include <optional>
#include <string>
#include <string_view>

namespace sdk {

class SystemLanguage {
 public:
  // The lower-case language of a POSIX locale name ("nb_NO.UTF-8" -> "nb"); empty for "C", "POSIX" and
  // names without a language.
  static std::string FromLocale(std::string_view locale);
  // The fixed code, else the language of LC_ALL, LC_MESSAGES or LANG (the first one set); empty when
  // none names a language.
  static std::string Code();
  static void SetCode(std::optional<std::string> code);

  static void Reset();
};

}  // namespace sdk
