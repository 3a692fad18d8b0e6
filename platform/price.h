#pragma once
// A named price with its store id; a plain record kept for the catalogue's authored data.

#include <string>

namespace Hollyfen {

struct Price {
  std::string name;
  std::string priceID;
};

}  // namespace Hollyfen
