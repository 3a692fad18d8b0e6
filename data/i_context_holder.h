#pragma once
// What the record pool can do with any record holder, whatever its record type.

#include <cstddef>
#include <optional>
#include <string>

namespace Data {

class IContextHolder {
 public:
  virtual ~IContextHolder() = default;
  // The holder's "key" field; none when unset.
  virtual std::optional<std::string> GetKey() const = 0;
  virtual bool LoadContext() = 0;
  virtual void SaveContext() = 0;

  // A holder of a data root that has been replaced saves nothing from then on: the new root's holder
  // under the same key keeps the record now, and an older copy must not overwrite it.
  void Retire() { retired_ = true; }
  bool retired() const { return retired_; }

 private:
  bool retired_ = false;
  friend class ContextPool;
  // Where the pool keeps this holder, so a data root of thousands of holders leaves it in linear time.
  size_t poolSlot_ = static_cast<size_t>(-1);
};

}  // namespace Data
