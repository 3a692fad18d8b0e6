#pragma once
// What the record pool can do with any record holder, whatever its record type.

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
};

}  // namespace Data
