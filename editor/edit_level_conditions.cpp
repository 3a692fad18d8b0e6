/*
 * Carries values between the panel's members and its text fields and turns operations into events.
 * Apart from StarCheck, each operation calls ReadValues first, so listeners receive what was typed
 * last. ReadValues ends in ShowValues, which puts the kept value back where the text did not
 * parse.
 */
#include "editor/edit_level_conditions.h"

#include <charconv>
#include <cctype>

namespace {

// Text of nothing but blanks gives an empty string. The cast matters because isspace is undefined
// for negative char values.
std::string Trimmed(const std::string& text) {
  size_t start = 0, end = text.size();
  while (start < end && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
  while (end > start && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  return text.substr(start, end - start);
}

// A focused field is skipped, so a refresh does not overwrite what the designer is typing.
void Show(const engine::Ref<engine::InputField>& field, const std::string& text) {
  if (engine::InputField* f = field.get(); f && !f->isFocused()) f->SetText(text);
}

// The parser answers with an optional; an empty one leaves the value untouched.
template <class T, class Parse>
void Read(const engine::Ref<engine::InputField>& field, T& value, Parse parse) {
  engine::InputField* f = field.get();
  if (!f) return;
  if (auto parsed = parse(f->text())) value = *parsed;
}

}  // namespace

void EditLevelConditions::Init() {
  move = 40;
  difficulty = 0;
  color = {0, 1, 2, 3};
  starCount = {0, 0, 0};
  fixedBubble = {0, 1};
  ShowValues();
}

std::optional<int32_t> EditLevelConditions::ParseNumber(const std::string& text) {
  const std::string t = Trimmed(text);
  int32_t value = 0;
  const char* end = t.data() + t.size();
  auto [ptr, ec] = std::from_chars(t.data(), end, value);
  // from_chars stops at the first character that is no digit, so the whole text must be used up: "
  // 12 " gives 12 after trimming, "12a" gives none. A number too large for 32 bits fails through
  // ec.
  if (t.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<std::vector<int32_t>> EditLevelConditions::ParseList(const std::string& text) {
  std::vector<int32_t> values;
  // Blank text is a valid empty list, whereas a blank part between commas, as in "1,,2", makes the
  // whole list fail.
  if (Trimmed(text).empty()) return values;
  size_t start = 0;
  // Equality is let in so that a trailing comma is noticed: for "1," start becomes 2, the text's
  // size, and the empty last part is refused.
  while (start <= text.size()) {
    size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    std::optional<int32_t> value = ParseNumber(text.substr(start, end - start));
    if (!value) return std::nullopt;
    values.push_back(*value);
    start = end + 1;
  }
  return values;
}

std::string EditLevelConditions::ListText(const std::vector<int32_t>& values) {
  std::string text;
  for (int32_t v : values) text += (text.empty() ? "" : ", ") + std::to_string(v);
  return text;
}

void EditLevelConditions::ShowValues() {
  Show(fields.packageName, packageName);
  Show(fields.levelIndex, std::to_string(levelIndex));
  Show(fields.levelIndex2, std::to_string(levelIndex2));
  Show(fields.move, std::to_string(move));
  Show(fields.difficulty, std::to_string(difficulty));
  Show(fields.color, ListText(color));
  Show(fields.fixedBubble, ListText(fixedBubble));
  Show(fields.starCount, ListText(starCount));
  Show(fields.levelLength, std::to_string(levelLength));
}

void EditLevelConditions::ReadValues() {
  // Any text is taken as a name, even an empty one.
  if (engine::InputField* f = fields.packageName.get()) packageName = Trimmed(f->text());
  Read(fields.levelIndex, levelIndex, ParseNumber);
  Read(fields.levelIndex2, levelIndex2, ParseNumber);
  Read(fields.move, move, ParseNumber);
  Read(fields.difficulty, difficulty, ParseNumber);
  Read(fields.color, color, ParseList);
  Read(fields.fixedBubble, fixedBubble, ParseList);
  Read(fields.starCount, starCount, ParseList);
  ShowValues();
}

// levelLength is left out because it is only shown and never read back.
bool EditLevelConditions::IsTyping() const {
  for (const engine::Ref<engine::InputField>* field :
       {&fields.packageName, &fields.levelIndex, &fields.levelIndex2, &fields.move, &fields.difficulty, &fields.color,
        &fields.fixedBubble, &fields.starCount})
    if (const engine::InputField* f = field->get(); f && f->isFocused()) return true;
  return false;
}

void EditLevelConditions::LoadLevel() {
  ReadValues();
  OnLevelLoad.Invoke(levelIndex);
}

void EditLevelConditions::DeleteLevel() {
  ReadValues();
  OnDeleteLevel.Invoke(levelIndex);
}

void EditLevelConditions::ChangeLevel() {
  ReadValues();
  OnChangeLevel.Invoke(levelIndex, levelIndex2);
}

void EditLevelConditions::New() {
  ReadValues();
  OnNew.Invoke(levelIndex);
}

void EditLevelConditions::Add() {
  ReadValues();
  OnAdd.Invoke(levelIndex);
}

void EditLevelConditions::SaveLevel() {
  ReadValues();
  OnSaveLevel.Invoke(levelIndex);
}

void EditLevelConditions::CopyLevel() {
  ReadValues();
  OnCopyLevel.Invoke(levelIndex, levelIndex2);
}

void EditLevelConditions::StarCheck() { OnStarCheck.Invoke(); }
