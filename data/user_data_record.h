/*
 * Holds the flags and times with the values a fresh record starts from, and lists them by name to
 * a describer D. Unlike the data file's classes it gives its fields no numbers, so a field is
 * known by its name text alone.
 */
#pragma once
// The player-wide flags and stored times, one record per player under the user data's key.

#include <string>

namespace Data {

struct UserDataRecord {
  // Starts false, unlike the isFirst flags further down, which start true; the shared prefix does
  // not mean a shared starting value.
  bool isFirstPlay = false;
  bool isOpendReview = false;
  bool isOpendSpecialOffer = false;
  bool isOpendHolidayPack = false;
  bool isOpendWeekendSale = false;
  bool isUnlockLightningItem = false;
  bool isUnlockRainbowItem = false;
  bool isFirstFireBooster = true;
  bool isFirstBeamBooster = true;
  bool isFirstCoinPoor = true;
  bool isFirstUseCoin = true;
  bool isFirstBuyIAP = true;
  bool isBuyHolidayPack = false;
  bool notice = true;
  // "NONE" until set; an empty text is not stored and so reads back as "NONE".
  std::string specialOfferImpressionTime = "NONE";
  std::string weekendSaleStartTime = "NONE";

  // The name texts match the members letter for letter, odd spellings included. A new member has
  // to be added here by hand, whereas the defaulted comparison below picks it up by itself.
  template <class D>
  static void DescribeMembers(D& d) {
    d.FullName("Data.UserData.Record");
    d.Field("isFirstPlay", &UserDataRecord::isFirstPlay);
    d.Field("isOpendReview", &UserDataRecord::isOpendReview);
    d.Field("isOpendSpecialOffer", &UserDataRecord::isOpendSpecialOffer);
    d.Field("isOpendHolidayPack", &UserDataRecord::isOpendHolidayPack);
    d.Field("isOpendWeekendSale", &UserDataRecord::isOpendWeekendSale);
    d.Field("isUnlockLightningItem", &UserDataRecord::isUnlockLightningItem);
    d.Field("isUnlockRainbowItem", &UserDataRecord::isUnlockRainbowItem);
    d.Field("isFirstFireBooster", &UserDataRecord::isFirstFireBooster);
    d.Field("isFirstBeamBooster", &UserDataRecord::isFirstBeamBooster);
    d.Field("isFirstCoinPoor", &UserDataRecord::isFirstCoinPoor);
    d.Field("isFirstUseCoin", &UserDataRecord::isFirstUseCoin);
    d.Field("isFirstBuyIAP", &UserDataRecord::isFirstBuyIAP);
    d.Field("isBuyHolidayPack", &UserDataRecord::isBuyHolidayPack);
    d.Field("notice", &UserDataRecord::notice);
    d.Field("specialOfferImpressionTime", &UserDataRecord::specialOfferImpressionTime);
    d.Field("weekendSaleStartTime", &UserDataRecord::weekendSaleStartTime);
  }
  bool operator==(const UserDataRecord&) const = default;
};

}  // namespace Data
