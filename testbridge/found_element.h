#pragma once
// The reply record of a found element: {"ELEMENT": its id}.

#include <string>

namespace Tapwire {

struct FoundElement {
  std::string ELEMENT;

  template <class D>
  static void DescribeMembers(D& d) {
    d.Field("ELEMENT", &FoundElement::ELEMENT);
  }
};

}  // namespace Tapwire
