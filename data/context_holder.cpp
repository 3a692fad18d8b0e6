/*
 * Carries the steps of a record holder that do not depend on its record type, fetching the stored
 * text and logging each way a load or save falls short.
 */
#include "data/context_holder.h"

namespace Data::detail {

std::optional<std::string> StoredRecordText(const std::optional<std::string>& key, const std::string& recordType) {
  if (!key || key->empty()) {
    Hollyfen::Debugger::LogWarning("ContextHolder key is null for Type : " + recordType);
    return std::nullopt;
  }
  // Only a non-empty key gets here, so nullopt tells the caller there is no key, while an empty
  // text is its sign that nothing usable is stored.
  return JsonKit::Json::JsonFileSystem::LoadContext(*key);
}

void ReportUnreadableRecord(const std::string& key, const std::string& text,
                            const JsonKit::Json::JsonDeserializationException& error) {
  // Needs the same text that was parsed, since the position is worked out from it.
  const auto [line, column] = error.GetLineAndColumn(text);
  Hollyfen::Debugger::LogWarning("ContextHolder record under \"" + key + "\" is unreadable, using defaults : " +
                                 error.what() + " Line:" + std::to_string(line) + "  Col:" + std::to_string(column));
}

void ReportUnwritableRecord(const std::string& key, const std::exception& error) {
  Hollyfen::Debugger::LogError("ContextHolder record under \"" + key + "\" was not saved : " + error.what());
}

void ReportRetiredSave(const std::string& key) {
  Hollyfen::Debugger::LogWarning("ContextHolder record under \"" + key +
                                 "\" was not saved : its data root has been replaced");
}

}  // namespace Data::detail
