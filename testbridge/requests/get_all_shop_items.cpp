/*
 * Joins the names of the catalogue's entries into one JSON string, or throws while there is no
 * catalogue.
 */
#include "testbridge/requests/get_all_shop_items.h"

#include <stdexcept>
#include <string>

#include "platform/coinwarden_context.h"
#include "platform/context.h"
#include "testbridge/json_text.h"
#include "testbridge/string_response.h"

namespace Tapwire::Requests {

using JsonKit::Json::JsonValue;

std::optional<JobResponse> GetAllShopItems::Process() {
  const Hollyfen::CoinwardenContext* catalogue = Hollyfen::Context::Coinwarden.get();
  if (!catalogue) throw std::runtime_error("The shop catalogue is not loaded yet");
  std::string items;
  // The comma follows each name, the last included; an empty catalogue gives an empty text.
  for (const Hollyfen::ShopItem& item : catalogue->shopItems) items += item.name + ",";
  return StringResponse(CompactJson(JsonValue(JsonValue::Object{{"items", JsonValue(std::move(items))}})));
}

}  // namespace Tapwire::Requests
