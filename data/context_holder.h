#pragma once
// Owns one progress record of type T for a data object (Level, Package, UserData), read lazily from the
// key-value store under the object's "key" and written back as compact JSON by SaveContext.
// Derived is the data class itself (its member table holds "key"):
//   class Level : public ContextHolder<Level, LevelRecord> { ... };
// Holders register with ContextPool when made and leave it when destroyed; they are neither copied nor
// moved, so keep them in std::unique_ptr.

#include <memory>
#include <optional>
#include <string>

#include "data/context_pool.h"
#include "data/i_context_holder.h"
#include "data/json/json.h"
#include "platform/debugger.h"

namespace Data {

namespace detail {
// The shared steps, out of the template: the store text for key, and the logs.
std::optional<std::string> StoredRecordText(const std::optional<std::string>& key, const std::string& recordType);
void ReportUnreadableRecord(const std::string& key, const std::string& text,
                            const JsonKit::Json::JsonDeserializationException& error);
void ReportUnwritableRecord(const std::string& key, const std::exception& error);
void ReportRetiredSave(const std::string& key);
}  // namespace detail

template <class Derived, class T>
class ContextHolder : public IContextHolder, public JsonKit::Json::JsonContextHolderAttribute {
 public:
  using Record = T;

  ContextHolder() { ContextPool::Add(this); }
  ~ContextHolder() override { ContextPool::Remove(this); }
  ContextHolder(const ContextHolder&) = delete;
  ContextHolder& operator=(const ContextHolder&) = delete;

  // The holder's own writer settings (SaveContext turns pretty printing off in them).
  JsonKit::Json::JsonWriterSettings writerSetting;

  // The record, read from the store on first access; the same object until LoadContext runs again.
  T& record() {
    if (!_cntx) LoadContext();
    return *_cntx;
  }
  bool HasRecord() const { return _cntx != nullptr; }

  std::optional<std::string> GetKey() const override {
    const JsonKit::Json::MemberInfo* key = JsonKit::Json::ClassOf<Derived>().FindField("key");
    if (key == nullptr) return std::nullopt;
    return key->ops->Text(static_cast<const Derived*>(this));
  }

  // Reads the record afresh. True when a stored record was read or the holder has no key (defaults kept
  // in memory only); false when nothing usable is stored (defaults).
  bool LoadContext() override {
    const std::optional<std::string> key = GetKey();
    std::optional<std::string> text = detail::StoredRecordText(key, JsonKit::Json::ClassOf<T>().fullName);
    if (!text) {
      Replace(std::make_unique<T>());
      return true;
    }
    if (text->empty()) {
      Replace(std::make_unique<T>());
      return false;
    }
    auto fresh = std::make_unique<T>();
    try {
      JsonKit::Json::JsonReader reader(*text);
      reader.DeserializeInto(*fresh);
    } catch (const JsonKit::Json::JsonDeserializationException& e) {
      // A corrupt record reads as a fresh one; the stored text stays until the next save replaces it.
      detail::ReportUnreadableRecord(*key, *text, e);
      Replace(std::make_unique<T>());
      return false;
    }
    Replace(std::move(fresh));
    return true;
  }

  // Writes the record held in memory under the key; nothing when it was never read, there is no key, or
  // the holder's data root has been replaced (retired). The store is not flushed here.
  void SaveContext() override {
    if (!_cntx) return;
    const std::optional<std::string> key = GetKey();
    if (!key || key->empty()) return;
    if (retired()) {
      detail::ReportRetiredSave(*key);
      return;
    }
    writerSetting.PrettyPrint = false;
    std::string text;
    try {
      JsonKit::Json::JsonWriter writer(&text, &writerSetting);
      writer.Write(*_cntx);
    } catch (const std::exception& e) {
      detail::ReportUnwritableRecord(*key, e);
      return;
    }
    JsonKit::Json::JsonFileSystem::SaveContext(*key, text);
  }

 private:
  // The new record exists before the old one goes, so a reload always yields a different object.
  void Replace(std::unique_ptr<T> fresh) { _cntx = std::move(fresh); }

  std::unique_ptr<T> _cntx;
};

}  // namespace Data
