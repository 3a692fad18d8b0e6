#pragma once
// Names the driver may write in any letter case ("True", "METHOD0"): compared letter by letter in
// ASCII, whatever the machine's locale.

#include <string_view>

namespace Tapwire {

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace Tapwire
