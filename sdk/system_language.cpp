/*
 * Finds the user's language code from a fixed override or else from the locale environment
 * variables. The override sits behind a mutex and is dropped on an engine reset.
 */
#include "sdk/system_language.h"

#include <cctype>
#include <cstdlib>
#include <mutex>

#include "engine/engine.h"

namespace sdk {
namespace {

struct State {
  std::mutex mutex;
  std::optional<std::string> code;
};

State& S() {
  static State s;
  return s;
}

const bool resetHooked = (engine::Engine::AddResetHook([] { SystemLanguage::Reset(); }), true);

}  // namespace

std::string SystemLanguage::FromLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier]
  size_t end = 0;
  while (end < locale.size() && std::isalpha(static_cast<unsigned char>(locale[end]))) ++end;
  // "nb" and "fil" pass, while "C" is too short and "POSIX" too long.
  if (end < 2 || end > 3) return "";
  // "en-US" ends here, because "-" is not a POSIX separator.
  if (end < locale.size() && locale[end] != '_' && locale[end] != '.' && locale[end] != '@') return "";
  std::string code(locale.substr(0, end));
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return code;
}

std::string SystemLanguage::Code() {
  {
    State& s = S();
    std::lock_guard lock(s.mutex);
    if (s.code) return *s.code;
  }
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    // The first non-empty variable decides alone: LC_ALL=C gives "" even when LANG is de_DE.
    if (v && *v) return FromLocale(v);
  }
  return "";
}

void SystemLanguage::SetCode(std::optional<std::string> code) {
  std::lock_guard lock(S().mutex);
  S().code = std::move(code);
}

void SystemLanguage::Reset() {
  std::lock_guard lock(S().mutex);
  S().code.reset();
}

}  // namespace sdk
