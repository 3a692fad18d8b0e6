#pragma once
// The analytics mark of the player's very first purchase, whichever store row or offer it is: logged
// once in the player's life, then never again.

#include <string>

class FirstPurchase {
 public:
  // While the record's `isFirstBuyIAP` is set: logs "FirstBuyIAP" (level tag, entry id), clears the
  // flag, saves the record and flushes the store. True when this was the first purchase.
  static bool Log(const std::string& entryId);
};
