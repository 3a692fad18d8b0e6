/*
 * Writes the varint length that precedes a text or sub-message body.
 */
#include "data/wire/wire_writer.h"

#include <climits>

#include "data/wire/data_file_exception.h"

namespace Data::Wire {

void WireWriter::WriteLength(size_t length) {
  // Checked before the cast, which would turn 4294967296 into 0.
  if (length > static_cast<size_t>(INT_MAX))
    throw DataFileException("a field of " + std::to_string(length) + " bytes is too large for the data file");
  out_.WriteVarint32(static_cast<uint32_t>(length));
}

}  // namespace Data::Wire
