#pragma once
// The price to show for a shop entry: the store's price when one has been set, else the authored one.

#include <string>
#include <string_view>

namespace Hollyfen {

class ServerPrice {
 public:
  // Empty text (with a warning) for an id the shop catalogue does not have.
  static std::string GetItemPrice(std::string_view shopItemId);
};

}  // namespace Hollyfen
