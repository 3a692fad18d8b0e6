#pragma once
// The static front to the one installed IJsonFileSystem (service locator). Engine::Reset uninstalls it.

#include <memory>
#include <string>
#include <string_view>

#include "data/json/i_json_file_system.h"

namespace JsonKit::Json {

class JsonFileSystem {
 public:
  static bool HasVaileFileSystem();
  static void SetFileSystem(std::shared_ptr<IJsonFileSystem> newFS);
  static IJsonFileSystem* fsInterface();

  // Forwarders. With nothing installed they report an assertion: Read then throws
  // FileNotFoundException, LoadContext gives an empty text, Write and SaveContext do nothing.
  static std::string Read(std::string_view path);
  static void Write(std::string_view path, std::string_view content);
  static std::string LoadContext(std::string_view key);
  static void SaveContext(std::string_view key, std::string_view content);

  static void ResetForTests();
};

}  // namespace JsonKit::Json
