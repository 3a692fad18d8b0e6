#include "data/data_container.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "engine/engine.h"
#include "platform/standin/vantlog_helper.h"

namespace Data::detail {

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

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::string& path, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = path + " : no such file";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + " : cannot be opened";
    return std::nullopt;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    error = path + " : cannot be read";
    return std::nullopt;
  }
  return bytes;
}

bool WriteFileReplacing(const std::string& path, const std::string& bytes, std::string& error) {
  // Written beside the old file and moved over it, so a failed write never leaves half a file.
  const std::string temp = path + ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      error = "cannot write " + temp;
      std::error_code ec;
      std::filesystem::remove(temp, ec);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    error = "cannot replace " + path + " : " + ec.message();
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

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
