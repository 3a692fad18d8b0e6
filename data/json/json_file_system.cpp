/*
 * Holds the one installed file system in a shared pointer and passes reads, writes and store calls
 * on to it. Each forwarder fetches it through Require, which reports an assertion when nothing is
 * installed, and then deals with null itself.
 */
#include "data/json/json_file_system.h"

#include "data/json/file_not_found_exception.h"
#include "engine/engine.h"
#include "platform/debugger.h"

namespace JsonKit::Json {
namespace {

std::shared_ptr<IJsonFileSystem>& Installed() {
  // Created at the first call, so it is ready even when static initialisation elsewhere uses it.
  static std::shared_ptr<IJsonFileSystem> fs;
  return fs;
}

// The initialiser registers the reset hook during static initialisation; the comma expression just
// supplies the true.
const bool resetHooked = (engine::Engine::AddResetHook([] { JsonFileSystem::ResetForTests(); }), true);

IJsonFileSystem* Require() {
  IJsonFileSystem* fs = Installed().get();
  // Callers must still check for null, as execution can go on after the assertion.
  Hollyfen::Debugger::Assert(fs != nullptr, "JsonFileSystem : no file system is installed");
  return fs;
}

}  // namespace

bool JsonFileSystem::HasVaileFileSystem() { return Installed() != nullptr; }

void JsonFileSystem::SetFileSystem(std::shared_ptr<IJsonFileSystem> newFS) {
  Installed() = std::move(newFS);
}

IJsonFileSystem* JsonFileSystem::fsInterface() { return Installed().get(); }

std::string JsonFileSystem::Read(std::string_view path) {
  IJsonFileSystem* fs = Require();
  if (fs == nullptr) throw FileNotFoundException("No file system to read \"" + std::string(path) + "\" from", std::string(path));
  return fs->Read(path);
}

void JsonFileSystem::Write(std::string_view path, std::string_view content) {
  if (IJsonFileSystem* fs = Require()) fs->Write(path, content);
}

std::string JsonFileSystem::LoadContext(std::string_view key) {
  IJsonFileSystem* fs = Require();
  return fs != nullptr ? fs->LoadContext(key) : std::string();
}

void JsonFileSystem::SaveContext(std::string_view key, std::string_view content) {
  if (IJsonFileSystem* fs = Require()) fs->SaveContext(key, content);
}

void JsonFileSystem::ResetForTests() { Installed().reset(); }

}  // namespace JsonKit::Json
