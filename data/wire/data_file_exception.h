#pragma once
// A data file the wire reader refuses (truncated, malformed, or of the wrong shape), or an object the
// wire writer will not write. The message says what and where.

#include <stdexcept>
#include <string>

namespace Data::Wire {

class DataFileException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Data::Wire
