#pragma once
// The loader and keeper of the static game data root (used as DataContainer<Root>): the built-in data
// file is read on the first access to Data() and kept for the run. A file that cannot be read or decoded
// never replaces good state: it is decoded into a new root first, and only a root that decoded whole
// (and keeps its levels within the rows of level data) becomes the data (and its holders the record
// pool). Replaced roots stay alive until the engine resets, since screens may still hold their packages
// and levels, but their holders no longer save: the new root's holders own the records.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/context_pool.h"
#include "data/data_builder.h"
#include "data/data_file.h"
#include "data/json/json.h"
#include "data/resource_file_system.h"
#include "engine/resources.h"
#include "platform/debugger.h"

namespace Data {

namespace detail {
// The steps every data container shares, out of the template.
void EnsureFileSystem();
std::string SecondsSince(std::chrono::steady_clock::time_point start);
void HookDataReset(void (*reset)());
void ApplyPostfix(const std::string& postfix);
bool IsPlainName(const std::string& text);
void ReportJsonFailure(const JsonKit::Json::JsonDeserializationException& e, const std::string& rootName,
                       const std::string& rootText);
}  // namespace detail

template <class T>
class DataContainer {
 public:
  // The loaded root, loading the built-in data file when there is none yet; null while loading fails
  // (every call then tries again).
  static T* Data() {
    State& s = S();
    if (!s.instance) s.instance = LoadBinary();
    return s.instance.get();
  }
  // The root held now, without loading.
  static T* instance() { return S().instance.get(); }

  // Reads the built-in data file "<full name>[.<postfix>].bin" into a new root; null when it is missing
  // or malformed (the error is logged). On success the record pool holds the new root's holders.
  static std::unique_ptr<T> LoadBinary() {
    detail::EnsureFileSystem();
    const auto start = std::chrono::steady_clock::now();
    const std::string name = ResourceName();
    std::unique_ptr<T> root;
    if (std::optional<std::vector<uint8_t>> bytes = engine::Resources::LoadBytes(name))
      root = DecodeAndAdopt(*bytes, name);
    else
      Hollyfen::Debugger::LogError(name + " : the built-in data file is missing");
    Hollyfen::Debugger::Log(FullName() + "." + S().postfix.value_or("") + " Binary Loading done - " +
                            detail::SecondsSince(start));
    return root;
  }

  // Loads the built-in file again; the new root replaces the held one only when it loaded.
  static bool Reload() {
    std::unique_ptr<T> fresh = LoadBinary();
    if (!fresh) return false;
    Replace(std::move(fresh));
    return true;
  }

  // Selects another data file and text folder for the next load.
  static void SetPostfix(std::string pf) {
    Hollyfen::Debugger::Log("DataContainer.SetPostfix : " + pf);
    detail::ApplyPostfix(pf);
    S().postfix = std::move(pf);
  }
  // Empty when none is set.
  static std::string GetPostfix() { return S().postfix.value_or(""); }

  // Reads the root from its text form ("Data.Root" and its linked texts through the JSON file system).
  // A missing text gives a new root with a warning; malformed text gives null with the error's line and
  // column logged. The result is not kept.
  static std::unique_ptr<T> Load() {
    detail::EnsureFileSystem();
    const auto start = std::chrono::steady_clock::now();
    const std::string name = FullName();
    std::string text;
    try {
      text = JsonKit::Json::JsonFileSystem::Read(name);
    } catch (const JsonKit::Json::FileNotFoundException& e) {
      Hollyfen::Debugger::LogWarning(std::string(e.what()) + " " + name + ".Load() Fail, Making empty one");
      auto fresh = std::make_unique<T>();
      Adopt(*fresh);
      return fresh;
    }
    auto root = std::make_unique<T>();
    try {
      JsonKit::Json::JsonReader reader(text);
      reader.DeserializeInto(*root);
      Adopt(*root);
    } catch (const JsonKit::Json::JsonDeserializationException& e) {
      detail::ReportJsonFailure(e, name, text);
      root.reset();
    } catch (const JsonKit::Json::FileNotFoundException& e) {
      Hollyfen::Debugger::LogError(name + " : a linked text is missing : " + e.what());
      root.reset();
    }
    Hollyfen::Debugger::Log(name + " Loading done - " + detail::SecondsSince(start));
    return root;
  }

  // Writes target's text form through the JSON file system (the game's file system writes nothing).
  // Writing names every record holder by where it stands (its key).
  static void Save(T* target) {
    if (!Hollyfen::Debugger::Assert(target != nullptr, "DataContainer.Save : target is null")) return;
    const std::string name = FullName();
    Hollyfen::Debugger::Log(name + " Saving");
    detail::EnsureFileSystem();
    try {
      std::string text;
      JsonKit::Json::JsonWriter writer(&text);
      writer.Write(*target);
      JsonKit::Json::JsonFileSystem::Write(name, text);
    } catch (const std::exception& e) {
      Hollyfen::Debugger::LogError(name + " was not saved : " + e.what());
    }
  }

  // The authoring save: target in the wire form with every integer written, to
  // "<data folder>/Data/Resources/<full name>[.<postfix>].bin.bytes", replacing the old file whole.
  static bool SaveBinary(T* target) {
    if (!Hollyfen::Debugger::Assert(target != nullptr, "DataContainer.SaveBinary : target is null")) return false;
    Hollyfen::Debugger::Log(FullName() + "." + S().postfix.value_or("") + " Saving");
    if (ResourceFileSystem::dataPath().empty()) {
      Hollyfen::Debugger::LogError("DataContainer.SaveBinary : no data folder is set to save into");
      return false;
    }
    if (!detail::IsPlainName(GetPostfix())) {
      Hollyfen::Debugger::LogError("DataContainer.SaveBinary : the postfix \"" + GetPostfix() +
                                   "\" would leave the data folder");
      return false;
    }
    const std::string file = SaveBinaryPath();
    std::string error;
    try {
      const std::string bytes = DataBuilder::Encode(*target, WireForm::AllIntegers);
      std::error_code ec;
      std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
      if (ec) error = "cannot create " + std::filesystem::path(file).parent_path().string() + " : " + ec.message();
      if (error.empty() && DataFile::WriteReplacing(file, bytes, error)) {
        Hollyfen::Debugger::Log(file + " Saving Done");
        return true;
      }
    } catch (const DataFileException& e) {
      error = e.what();
    }
    Hollyfen::Debugger::LogError(file + " was not saved : " + error);
    return false;
  }

  // Loads a root from a file outside the resources (a download) and keeps it; a file that cannot be
  // read or decoded leaves the held root and the record pool as they were.
  static bool LoadBinaryFromFile(const std::string& fn) {
    detail::EnsureFileSystem();
    Hollyfen::Debugger::Log("start loading down loaded file : " + fn);
    const auto start = std::chrono::steady_clock::now();
    std::error_code ec;
    Hollyfen::Debugger::Log((std::filesystem::is_regular_file(fn, ec) ? "File Exist : " : "File not Exist : ") + fn);
    std::unique_ptr<T> root;
    std::string error;
    if (std::optional<std::vector<uint8_t>> bytes = DataFile::ReadBytes(fn, error))
      root = DecodeAndAdopt(*bytes, fn);
    else
      Hollyfen::Debugger::LogError(error);
    Hollyfen::Debugger::Log("Download Binary Loading done - " + detail::SecondsSince(start));
    if (!root) return false;
    Replace(std::move(root));
    return true;
  }

  // "Data.Root.bin", or "Data.Root.<postfix>.bin".
  static std::string ResourceName() { return FullName() + Dotted(GetPostfix()) + ".bin"; }
  static std::string SaveBinaryPath() {
    return ResourceFileSystem::dataPath() + "/Data/Resources/" + FullName() + Dotted(GetPostfix()) + ".bin.bytes";
  }
  static const std::string& FullName() { return JsonKit::Json::ClassOf<T>().fullName; }

  static void ResetForTests() { S() = State(); }

 private:
  struct State {
    std::unique_ptr<T> instance;
    std::optional<std::string> postfix;
    std::vector<std::unique_ptr<T>> retired;
  };
  static State& S() {
    static State state;
    static const bool hooked = (detail::HookDataReset(&DataContainer::ResetForTests), true);
    (void)hooked;
    return state;
  }

  static std::string Dotted(const std::string& pf) { return pf.empty() ? std::string() : "." + pf; }

  static std::unique_ptr<T> DecodeAndAdopt(std::span<const uint8_t> bytes, const std::string& source) {
    try {
      std::unique_ptr<T> root = DataBuilder::Decode<T>(bytes);
      if constexpr (requires { root->CheckLevelRows(); }) {
        if (std::optional<std::string> fault = root->CheckLevelRows()) {
          Hollyfen::Debugger::LogError(source + " : " + *fault);
          return nullptr;
        }
      }
      Adopt(*root);
      return root;
    } catch (const std::exception& e) {
      Hollyfen::Debugger::LogError(source + " : " + e.what());
      return nullptr;
    }
  }

  // The pool holds exactly the new root's holders, and levels are numbered across packages.
  static void Adopt(T& root) {
    if constexpr (requires { root.ForEachHolder([](auto&) {}); }) {
      ContextPool::Reset();
      root.ForEachHolder([](auto& holder) { ContextPool::Add(&holder); });
    }
    if constexpr (requires { root.NumberLevels(); }) root.NumberLevels();
  }

  static void Replace(std::unique_ptr<T> fresh) {
    State& s = S();
    if (s.instance) {
      if constexpr (requires { s.instance->ForEachHolder([](auto&) {}); })
        s.instance->ForEachHolder([](IContextHolder& holder) { holder.Retire(); });
      s.retired.push_back(std::move(s.instance));
    }
    s.instance = std::move(fresh);
  }
};

}  // namespace Data
