/*
 * Checks locale name parsing against a table, and that a fixed code beats the environment until it
 * is reset.
 */
#include "sdk/system_language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace sdk {
namespace {

TEST(SystemLanguage, TheLanguageOfALocaleName) {
  // Includes upper-case input, a three-letter code and names that must give no language.
  const std::pair<const char*, const char*> rows[] = {
      {"nb_NO.UTF-8", "nb"}, {"de_DE", "de"}, {"SV_se", "sv"}, {"fi", "fi"},      {"da.UTF-8", "da"},
      {"fil_PH", "fil"},     {"C", ""},       {"POSIX", ""},   {"C.UTF-8", ""},   {"", ""},
      {"en-US", ""},         {"x_Y", ""}};
  for (auto [locale, code] : rows) EXPECT_EQ(SystemLanguage::FromLocale(locale), code) << locale;
}

TEST(SystemLanguage, AFixedCodeWinsOverTheEnvironmentUntilReset) {
  const char* old = std::getenv("LC_ALL");
  // Copied because the setenv below may invalidate the pointer from getenv.
  const std::string saved = old ? old : "";
  ::setenv("LC_ALL", "sv_SE.UTF-8", 1);
  EXPECT_EQ(SystemLanguage::Code(), "sv");
  SystemLanguage::SetCode("no");
  EXPECT_EQ(SystemLanguage::Code(), "no");
  SystemLanguage::Reset();
  EXPECT_EQ(SystemLanguage::Code(), "sv");
  // An unset variable is unset again instead of being left empty.
  if (old)
    ::setenv("LC_ALL", saved.c_str(), 1);
  else
    ::unsetenv("LC_ALL");
}

}  // namespace
}  // namespace sdk
