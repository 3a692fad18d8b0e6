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

 private:
  friend class ContextPool;
  // Where the pool keeps this holder, so a data root of thousands of holders leaves it in linear time.
  size_t poolSlot_ = static_cast<size_t>(-1);
};

}  // namespace Data
