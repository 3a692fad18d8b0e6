/*
 * Reads a file, decodes its bytes and numbers the levels, turning a failure to read or decode into
 * a null result with its reason.
 */
#include "tools/autoplay/autoplay_data.h"

#include <exception>
#include <optional>
#include <vector>

#include "data/data_builder.h"
#include "data/data_file.h"
#include "data/root.h"

std::unique_ptr<Data::Root> AutoplayData::Load(const std::string& path, std::string& error) {
  const std::optional<std::vector<uint8_t>> bytes = Data::DataFile::ReadBytes(path, error);
  if (!bytes) return nullptr;
  std::unique_ptr<Data::Root> root;
  // A throw from the decoder ends here and becomes the error text.
  try {
    root = Data::DataBuilder::Decode<Data::Root>(*bytes);
  } catch (const std::exception& e) {
    error = path + " is not a data file: " + e.what();
    return nullptr;
  }
  root->NumberLevels();
  return root;
}
