#pragma once
// A price label: each time it becomes active it shows the store's price of its product ("USD 0.99"),
// once the purchase service has connected. Before that it keeps the text it was built with; a product
// the connected store does not sell reads as unavailable.

#include <string>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/text_mesh.h"

class LocalPriceText : public engine::Component {
 public:
  std::string itemID;  // the store product id
  engine::Ref<engine::TextMesh> priceText;

  void OnEnable() override;
};
