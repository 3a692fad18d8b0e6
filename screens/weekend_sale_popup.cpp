/*
 * Supplies what the shared timed offer popup asks of this sale: one owned entry refuses it, and
 * the schedule sets and moves its window.
 */
#include "screens/weekend_sale_popup.h"

#include "platform/wallet.h"
#include "screens/timed_offer_schedule.h"

bool WeekendSalePopupHandler::IsRefused() const { return Hollyfen::Wallet::GetItemCount(kEntry) >= 1; }

std::optional<engine::DateTime> WeekendSalePopupHandler::CountdownEnd() const { return TimedOfferSchedule::WeekendSaleEnd(); }

void WeekendSalePopupHandler::OnFlightStarted() { TimedOfferSchedule::MoveWeekendSaleAfterPurchase(); }
