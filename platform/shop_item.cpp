/*
 * Splits an action item's productId at '@' and '.' into button, object and message, and answers
 * reward questions for a shop entry. Each getter checks only the separators it needs, so a
 * malformed action can still yield one part. Items of the other type skip the parsing.
 */
#include "platform/shop_item.h"

#include <algorithm>

#include "platform/debugger.h"
#include "platform/wallet.h"

namespace Hollyfen {
namespace {

bool HasOne(const std::string& text, char c) { return std::count(text.begin(), text.end(), c) == 1; }

void ReportShape(const ShopItem& item) {
  Debugger::LogError("ShopItem \"" + item.id + "\" action must read button@object.message, not \"" +
                     item.productId + "\"");
}

}  // namespace

const InventoryItem* ShopItem::Package::GetItem() const { return Wallet::Get(itemId); }

// The first reward alone decides; later ones are not looked at.
bool ShopItem::IsInfinite() const {
  if (rewards.empty()) {
    Debugger::LogError("ShopItem \"" + id + "\" rewards is not set");
    return false;
  }
  return rewards.front().IsInfinite();
}

std::string ShopItem::GetBuyButtonName() const {
  if (type != ItemType::Action2Item) return "buy";
  if (!HasOne(productId, '@')) {
    ReportShape(*this);
    return {};
  }
  return productId.substr(0, productId.find('@'));
}

std::string ShopItem::GetActionMethod() const {
  if (type != ItemType::Action2Item) return "buy";
  if (!HasOne(productId, '.')) {
    ReportShape(*this);
    return {};
  }
  return productId.substr(productId.find('.') + 1);
}

std::string ShopItem::GetActionTarget() const {
  if (type != ItemType::Action2Item) return "buy";
  if (!HasOne(productId, '@') || !HasOne(productId, '.')) {
    ReportShape(*this);
    return {};
  }
  std::string afterAt = productId.substr(productId.find('@') + 1);
  return afterAt.substr(0, afterAt.find('.'));
}

}  // namespace Hollyfen
