/*
 * Finds and reads the game's texts and passes saved records on to the player preferences. Read
 * builds a name from the sub path and the requested path, checks both, then tries the data folder
 * before the shipped resources. The two folder settings are shared by the whole process and should
 * be set before the first read that depends on them.
 */
#include "data/resource_file_system.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/json/file_not_found_exception.h"
#include "engine/engine.h"
#include "engine/player_prefs.h"
#include "engine/resources.h"

namespace Data {
namespace {

struct Paths {
  std::string subPath;
  std::string dataPath;
};

// A function-local static, so it exists even when first used during static initialization.
Paths& State() {
  static Paths paths;
  return paths;
}

// The comma expression runs the registration while statics are initialized; the bool exists only
// to trigger it.
const bool resetHooked = (engine::Engine::AddResetHook([] { ResourceFileSystem::ResetForTests(); }), true);

// True when the relative name stays inside the folder it is joined to.
bool StaysInside(std::string_view name) {
  // File functions that take C strings would stop at a NUL and drop the rest of the name.
  if (name.find('\0') != std::string_view::npos) return false;
  if (!name.empty() && (name.front() == '/' || name.front() == '\\')) return false;
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = name.size();
    // Compares whole pieces: "a/../b" is refused, "a..b" is not.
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

// With sub path "x" and path "y" this gives Data/text/x/y.txt.
std::string ResourceFileSystem::TextName(std::string_view path) {
  std::string name = "Data/text/";
  if (!subPath().empty()) name += subPath() + "/";
  return name + std::string(path) + ".txt";
}

std::string ResourceFileSystem::TextPath(std::string_view path) { return dataPath() + "/" + TextName(path); }

std::string ResourceFileSystem::Read(std::string_view path) {
  const std::string name = TextName(path);
  if (!StaysInside(subPath()) || !StaysInside(path))
    throw JsonKit::Json::FileNotFoundException("Refused to read \"" + name + "\": the name leads out of the text folder",
                                               name);
  // The data folder's own copy (an edited one) comes before the one shipped with the game.
  std::string file;
  // With an error code a failed lookup gives false instead of throwing, and the shipped copy is
  // tried.
  std::error_code ec;
  // An empty data path is skipped, as the joined path would then start at the file system's root.
  if (!dataPath().empty() && std::filesystem::is_regular_file(TextPath(path), ec))
    file = TextPath(path);
  else if (std::optional<std::string> shipped = engine::Resources::PathOf(name))
    file = *shipped;
  std::ifstream in;
  // Binary mode keeps line ends as stored.
  if (!file.empty()) in.open(file, std::ios::binary);
  if (!in.is_open()) throw JsonKit::Json::FileNotFoundException("Could not find file \"" + name + "\"", name);
  std::ostringstream text;
  // An empty file sets the fail bit on text, but str() still returns an empty string.
  text << in.rdbuf();
  return std::move(text).str();
}

std::string ResourceFileSystem::LoadContext(std::string_view key) { return engine::PlayerPrefs::GetString(key); }

void ResourceFileSystem::SaveContext(std::string_view key, std::string_view content) {
  engine::PlayerPrefs::SetString(key, content);
}

void ResourceFileSystem::ResetForTests() { State() = Paths(); }

}  // namespace Data
