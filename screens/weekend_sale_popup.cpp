#include "screens/weekend_sale_popup.h"

#include "platform/wallet.h"
#include "screens/offer_times.h"

bool WeekendSalePopupHandler::IsRefused() const { return Hollyfen::Wallet::GetItemCount(kEntry) >= 1; }

std::optional<engine::DateTime> WeekendSalePopupHandler::CountdownEnd() const { return OfferTimes::WeekendSaleEnd(); }

void WeekendSalePopupHandler::OnFlightStarted() { OfferTimes::MoveWeekendSaleAfterPurchase(); }
