#pragma once
// Walks a collection whose element type the caller only knows as T: elements held as std::any are
// unwrapped (an empty one gives T{}, another type raises std::bad_any_cast), others convert to T.

#include <any>
#include <ranges>
#include <type_traits>

namespace Hollyfen {

class AotSafe {
 public:
  template <class T, std::ranges::input_range Range, class Action>
  static void ForEach(const Range* enumerable, Action&& action) {
    if (!enumerable) return;
    for (const auto& element : *enumerable) {
      if constexpr (std::is_same_v<std::remove_cvref_t<decltype(element)>, std::any>) {
        if (!element.has_value()) action(T{});
        else action(std::any_cast<T>(element));
      } else {
        action(static_cast<T>(element));
      }
    }
  }
};

}  // namespace Hollyfen
