#include "data/resource_file_system.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/json/file_not_found_exception.h"
#include "engine/engine.h"
#include "engine/player_prefs.h"

namespace Data {
namespace {

struct Paths {
  std::string subPath;
  std::string dataPath = GW_RESOURCE_DIR;
};

Paths& State() {
  static Paths paths;
  return paths;
}

const bool resetHooked = (engine::Engine::AddResetHook([] { ResourceFileSystem::ResetForTests(); }), true);

// True when the relative name stays inside the folder it is joined to.
bool StaysInside(std::string_view name) {
  if (name.find('\0') != std::string_view::npos) return false;
  if (!name.empty() && (name.front() == '/' || name.front() == '\\')) return false;
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = name.size();
    if (name.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

const std::string& ResourceFileSystem::subPath() { return State().subPath; }

void ResourceFileSystem::SetSubPath(std::string subPath) {
  State().subPath = std::move(subPath);
}

const std::string& ResourceFileSystem::dataPath() { return State().dataPath; }

void ResourceFileSystem::SetDataPath(std::string path) {
  State().dataPath = std::move(path);
}

std::string ResourceFileSystem::TextPath(std::string_view path) {
  return dataPath() + "/Data/text/" + subPath() + "/" + std::string(path) + ".txt";
}

std::string ResourceFileSystem::Read(std::string_view path) {
  const std::string file = TextPath(path);
  if (!StaysInside(subPath()) || !StaysInside(path))
    throw JsonKit::Json::FileNotFoundException("Refused to read \"" + file + "\": the name leads out of the text folder",
                                               file);
  std::error_code ec;
  std::ifstream in;
  if (std::filesystem::is_regular_file(file, ec)) in.open(file, std::ios::binary);
  if (!in.is_open()) throw JsonKit::Json::FileNotFoundException("Could not find file \"" + file + "\"", file);
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

std::string ResourceFileSystem::LoadContext(std::string_view key) { return engine::PlayerPrefs::GetString(key); }

void ResourceFileSystem::SaveContext(std::string_view key, std::string_view content) {
  engine::PlayerPrefs::SetString(key, content);
}

void ResourceFileSystem::ResetForTests() { State() = Paths(); }

}  // namespace Data
