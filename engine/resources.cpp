/*
 * Serves registered templates and assets from maps held by the Engine, and files from a list of
 * root folders. Map lookups try the exact name first and then ignore case. Assets are built on
 * first load and kept in their entry, whereas files are read afresh on each call, after PathOf has
 * checked the name and found the path.
 */
#include "engine/resources.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/engine.h"
#include "engine/log.h"

namespace engine {
namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // The lengths must be compared first, because std::equal gets no end for b and would read past a
  // shorter one.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // The casts matter because tolower is undefined for negative char values other than
           // EOF.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

template <class Map>
auto FindByName(Map& map, std::string_view name) -> decltype(&map.begin()->second) {
  // The exact lookup spares the scan over the whole map. If several keys differ from the name only
  // in case, the first one met in iteration wins.
  auto it = map.find(name);
  if (it != map.end()) return &it->second;
  for (auto& [key, value] : map)
    if (EqualsIgnoreCase(key, name)) return &value;
  return nullptr;
}

// Resource names are relative paths inside a resource folder; nothing may climb out of it.
bool SafeName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
  // Compares whole path parts, so "a..b" passes while "a/../b" is refused.
  std::filesystem::path p{std::string(name)};
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

}  // namespace

void Resources::RegisterTemplate(std::string name, TemplateBuilder builder) {
  Engine::Get().templates_[std::move(name)] = std::move(builder);
}

const Resources::TemplateBuilder* Resources::FindTemplate(std::string_view name) {
  return FindByName(Engine::Get().templates_, name);
}

void Resources::RegisterAssetRaw(std::string name, std::type_index type, Factory factory) {
  auto& assets = Engine::Get().assets_;
  // Replacing an entry also drops its built instance, so the next load runs the new factory.
  assets.insert_or_assign(std::move(name), Engine::AssetEntry{type, std::move(factory), nullptr});
}

void* Resources::LoadRaw(std::string_view name, std::type_index type) {
  Engine::AssetEntry* e = FindByName(Engine::Get().assets_, name);
  // The type must be the registered one exactly; asking for a base class gives null, just as an
  // unknown name does.
  if (!e || e->type != type) return nullptr;
  // A factory that returns null is tried again on the next load.
  if (!e->instance && e->factory) e->instance = e->factory();
  return e->instance.get();
}

std::optional<std::string> Resources::PathOf(std::string_view name) {
  if (!SafeName(name)) return std::nullopt;
  static const char* const kSuffixes[] = {"", ".bytes", ".txt", ".json"};
  // Roots are the outer loop, so an earlier root's "a.json" is preferred to a later root's plain
  // "a".
  for (const std::string& root : Engine::Get().resourceRoots_)
    for (const char* suffix : kSuffixes) {
      std::filesystem::path p = std::filesystem::path(root) / (std::string(name) + suffix);
      std::error_code ec;
      // With the error code, a failed file query does not throw and the candidate merely counts as
      // absent.
      if (std::filesystem::is_regular_file(p, ec)) return p.string();
    }
  return std::nullopt;
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(std::string_view name) {
  auto path = PathOf(name);
  if (!path) return std::nullopt;
  // Binary mode keeps the bytes as stored, with no translation of line endings.
  std::ifstream in(*path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
  auto path = PathOf(name);
  if (!path) return std::nullopt;
  // Text is read in binary mode too, so "\r\n" reaches the caller unchanged.
  std::ifstream in(*path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void Resources::SetRoots(std::vector<std::string> roots) { Engine::Get().resourceRoots_ = std::move(roots); }

const std::vector<std::string>& Resources::Roots() { return Engine::Get().resourceRoots_; }

}  // namespace engine
