#pragma once
// An IJsonFileSystem in memory that records every call, for tests and tools: texts and store entries
// are maps, and `calls` lists "Read(name)", "Write(name)", "LoadContext(key)", "SaveContext(key)".

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/json/file_not_found_exception.h"
#include "data/json/i_json_file_system.h"

namespace JsonKit::Json {

class MemoryFileSystem : public IJsonFileSystem {
 public:
  std::map<std::string, std::string, std::less<>> texts;
  std::map<std::string, std::string, std::less<>> contexts;
  std::vector<std::string> calls;
  std::vector<std::string> written;  // names of written texts, in order

  std::string Read(std::string_view path) override {
    calls.push_back("Read(" + std::string(path) + ")");
    auto it = texts.find(path);
    if (it == texts.end()) throw FileNotFoundException("Could not find text \"" + std::string(path) + "\"", std::string(path));
    return it->second;
  }
  void Write(std::string_view path, std::string_view content) override {
    calls.push_back("Write(" + std::string(path) + ")");
    written.emplace_back(path);
    texts.insert_or_assign(std::string(path), std::string(content));
  }
  std::string LoadContext(std::string_view key) override {
    calls.push_back("LoadContext(" + std::string(key) + ")");
    auto it = contexts.find(key);
    return it == contexts.end() ? std::string() : it->second;
  }
  void SaveContext(std::string_view key, std::string_view content) override {
    calls.push_back("SaveContext(" + std::string(key) + ")");
    contexts.insert_or_assign(std::string(key), std::string(content));
  }
};

}  // namespace JsonKit::Json
