/*
 * Looks up display texts by key in the language of the device. The lookups and loads first pass
 * through Ready, which merges two string tables into one map on first use. Each load picks one
 * language row and pairs its cells with the key row by column. The map, the resolved language and
 * the set-up flag live in one State object, which a reset replaces as a whole.
 */
#include "scene/locale.h"

#include <array>
#include <optional>

#include "engine/engine.h"
#include "engine/resources.h"
#include "platform/debugger.h"
#include "scene/string_table_csv.h"
#include "sdk/system_language.h"

using Hollyfen::Debugger;

namespace {

struct State {
  bool setUp = false;
  // MAX_LOCALE stands for "not resolved yet".
  LocaleType current = LocaleType::MAX_LOCALE;
  // The transparent comparator lets GetString search with a string_view without building a string.
  std::map<std::string, std::string, std::less<>> stringTable;
};

State& S() {
  static State s;
  return s;
}

// Registers the reset hook once, while statics are initialised; the comma expression only supplies
// a value to store.
const bool resetHooked = (engine::Engine::AddResetHook([] { Locale::ResetForTests(); }), true);

// Indexed by the LocaleType value in NameOf, so the order must follow the enum and the last entry
// must stay MAX_LOCALE.
constexpr std::array<std::string_view, 6> kNames = {"EN", "SE", "DK", "NO", "DE", "MAX_LOCALE"};

// On first use: both tables, the common one first. Marked first, so the loads' own reads of the
// language do not start a second set-up.
void Ready() {
  (void)resetHooked;
  State& s = S();
  if (s.setUp) return;
  s.setUp = true;
  Locale::LoadStringTable(Locale::kCommonTable);
  // Loaded second, so where both tables hold a key, this one's text wins.
  Locale::LoadStringTable(Locale::kGameTable);
}

// The row of `language`; without one the EN row, else the first language row; with no language row at
// all the key row itself, so every key maps to itself.
const std::vector<std::string>& ChooseRow(const std::vector<std::vector<std::string>>& rows, std::string_view language,
                                          std::string_view resName) {
  std::optional<size_t> fallback;
  // Row 0 holds the keys, so the search starts at 1. The caller must pass at least one row.
  for (size_t i = 1; i < rows.size(); ++i) {
    if (rows[i][0] == language) return rows[i];
    if (!fallback && rows[i][0] == Locale::kFallbackRow) fallback = i;
  }
  if (rows.size() < 2) return rows[0];
  // For SE with the rows keys, DE, EN the fallback is 2, the EN row; without EN it would be 1, the
  // DE row.
  const size_t chosen = fallback.value_or(1);
  Debugger::Log("stringTable [" + std::string(resName) + "] has no " + std::string(language) + " row; the " +
                rows[chosen][0] + " row is used");
  return rows[chosen];
}

}  // namespace

LocaleType Locale::current() {
  Ready();
  State& s = S();
  // Resolved once and kept: a later change of the system language is not seen until a reset.
  if (s.current == LocaleType::MAX_LOCALE) s.current = FromLanguageCode(sdk::SystemLanguage::Code());
  return s.current;
}

std::string_view Locale::name() { return NameOf(current()); }

std::string_view Locale::NameOf(LocaleType type) {
  const auto i = static_cast<size_t>(type);
  // A value outside the enum also gives the last name.
  return i < kNames.size() ? kNames[i] : kNames.back();
}

// Codes must match exactly; "de-DE", for instance, falls through to EN.
LocaleType Locale::FromLanguageCode(std::string_view code) {
  if (code == "da") return LocaleType::DK;
  if (code == "no" || code == "nb" || code == "nn") return LocaleType::NO;
  if (code == "de") return LocaleType::DE;
  if (code == "sv") return LocaleType::SE;
  return LocaleType::EN;
}

bool Locale::LoadStringTable(std::string_view resName) {
  // A direct call loads the two standard tables first, so the table asked for can override them.
  // Inside Ready's own loads this returns at once.
  Ready();
  const std::string res(resName);
  const std::optional<std::string> text = engine::Resources::LoadText(resName);
  if (!text) {
    Debugger::LogWarning("stringTable [" + res + "] not found");
    return false;
  }
  const StringTableCsv::Table table = StringTableCsv::Read(*text);
  for (int line : table.unclosedQuoteLines)
    Debugger::LogWarning("stringTable [" + res + "] line " + std::to_string(line) +
                         ": a quoted cell is not closed; it runs to the end of the line");
  if (table.rows.empty()) {
    Debugger::LogWarning("stringTable [" + res + "] is empty");
    // True means the resource was found, even if it held nothing.
    return true;
  }
  const std::vector<std::string>& keys = table.rows[0];
  const std::vector<std::string>& row = ChooseRow(table.rows, name(), resName);
  auto& strings = S().stringTable;
  // Column 0 holds the row's name. With 5 key cells and 4 row cells, columns 1 to 3 are stored and
  // the error below names keys[4], the first key without a text.
  for (size_t i = 1; i < row.size() && i < keys.size(); ++i) strings.insert_or_assign(keys[i], row[i]);
  if (row.size() > keys.size())
    Debugger::LogWarning("stringTable [" + res + "] : the " + row[0] + " row has " +
                         std::to_string(row.size() - keys.size()) + " cells more than keys; they are dropped");
  if (row.size() < keys.size()) Debugger::LogError("Miss match Locale String Table : " + keys[row.size()]);
  return true;
}

std::string Locale::GetString(std::string_view key) {
  Ready();
  const auto& strings = S().stringTable;
  auto it = strings.find(key);
  // An unknown key comes back as its own text.
  return it == strings.end() ? std::string(key) : it->second;
}

const std::map<std::string, std::string, std::less<>>& Locale::stringTable() {
  Ready();
  return S().stringTable;
}

// Clearing the set-up flag too makes the next call load the tables and read the language again.
void Locale::ResetForTests() { S() = State{}; }
