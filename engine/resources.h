#pragma once
// Built-in resources by name: object templates (named builders), typed settings assets, and the bytes
// and text of files under the resource folders.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class GameObject;

class Resources {
 public:
  // Fills a fresh root object (already named after the template) with its components and children.
  using TemplateBuilder = std::function<void(GameObject& root)>;

  static void RegisterTemplate(std::string name, TemplateBuilder builder);
  // Exact name first, then without regard to case.
  static const TemplateBuilder* FindTemplate(std::string_view name);
  static bool HasTemplate(std::string_view name) { return FindTemplate(name) != nullptr; }

  // Settings assets: one shared instance per name, made on first load.
  template <class T>
  static void RegisterAsset(std::string name, std::function<std::shared_ptr<T>()> factory);
  template <class T>
  static void AddAsset(std::string name, std::shared_ptr<T> asset);
  // Null when the asset is missing or of another type.
  template <class T>
  static T* Load(std::string_view name);
  static void UnloadUnusedAssets() {}

  // Files: looked up by name in each resource folder in turn (generated files first), as given or with
  // ".bytes", ".txt" or ".json" appended.
  static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view name);
  static std::optional<std::string> LoadText(std::string_view name);
  static std::optional<std::string> PathOf(std::string_view name);
  static void SetRoots(std::vector<std::string> roots);
  static const std::vector<std::string>& Roots();

 private:
  using Factory = std::function<std::shared_ptr<void>()>;
  static void RegisterAssetRaw(std::string name, std::type_index type, Factory factory);
  static void* LoadRaw(std::string_view name, std::type_index type);
};

template <class T>
void Resources::RegisterAsset(std::string name, std::function<std::shared_ptr<T>()> factory) {
  RegisterAssetRaw(std::move(name), std::type_index(typeid(T)),
                   [f = std::move(factory)]() -> std::shared_ptr<void> { return f(); });
}

template <class T>
void Resources::AddAsset(std::string name, std::shared_ptr<T> asset) {
  RegisterAssetRaw(std::move(name), std::type_index(typeid(T)),
                   [a = std::move(asset)]() -> std::shared_ptr<void> { return a; });
}

template <class T>
T* Resources::Load(std::string_view name) {
  return static_cast<T*>(LoadRaw(name, std::type_index(typeid(T))));
}

}  // namespace engine
