/*
 * Carries the steps of DataContainer that do not depend on the root type: installing a text
 * source, timing, the reset hook, the postfix and error reports. The postfix goes to the text
 * folder and to VantlogHelper together.
 */
#include "data/data_container.h"

#include <cstdio>

#include "engine/engine.h"
#include "platform/vantlog_helper.h"

namespace Data::detail {

// A file system that is already installed stays in place.
void EnsureFileSystem() {
  if (!JsonKit::Json::JsonFileSystem::HasVaileFileSystem())
    JsonKit::Json::JsonFileSystem::SetFileSystem(std::make_shared<ResourceFileSystem>());
}

std::string SecondsSince(std::chrono::steady_clock::time_point start) {
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", seconds);
  return text;
}

void HookDataReset(void (*reset)()) { engine::Engine::AddResetHook(reset); }

void ApplyPostfix(const std::string& postfix) {
  ResourceFileSystem::SetSubPath(postfix);
  VantlogHelper::SetPrefix("." + postfix);
}

// Empty text passes, since it means no postfix. A zero character is refused because it would end a
// C path early.
bool IsPlainName(const std::string& text) {
  return text.find_first_of("/\\") == std::string::npos && text != "." && text != ".." &&
         text.find('\0') == std::string::npos;
}

void ReportJsonFailure(const JsonKit::Json::JsonDeserializationException& e, const std::string& rootName,
                       const std::string& rootText) {
  // A failure inside a linked text is placed in that text.
  std::string where = rootName;
  std::string source = rootText;
  if (!e.textName().empty()) {
    where = e.textName();
    // Line and column are counted in the text itself, so the linked one is read again; if that
    // fails, the error is still logged, placed against an empty text.
    try {
      source = JsonKit::Json::JsonFileSystem::Read(where);
    } catch (const std::exception&) {
      source.clear();
    }
  }
  const auto [line, column] = e.GetLineAndColumn(source);
  Hollyfen::Debugger::LogError("JsonDeserializationException : " + std::string(e.what()) + "  on " + where +
                               ".txt Line:" + std::to_string(line) + "  Col:" + std::to_string(column));
}

}  // namespace Data::detail
