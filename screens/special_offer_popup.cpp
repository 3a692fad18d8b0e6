#include "screens/special_offer_popup.h"

#include "platform/wallet.h"
#include "screens/offer_times.h"

bool SpecialOfferPopupHandler::IsRefused() const { return Hollyfen::Wallet::GetItemCount(kEntry) >= 1; }

std::optional<engine::DateTime> SpecialOfferPopupHandler::CountdownEnd() const { return OfferTimes::SpecialOfferEnd(); }
