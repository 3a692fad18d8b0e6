/*
 * Answers the timed-offer base's two questions: the wallet decides refusal, the offer schedule
 * gives the countdown's end.
 */
#include "screens/special_offer_popup.h"

#include "platform/wallet.h"
#include "screens/timed_offer_schedule.h"

bool SpecialOfferPopupHandler::IsRefused() const { return Hollyfen::Wallet::GetItemCount(kEntry) >= 1; }

std::optional<engine::DateTime> SpecialOfferPopupHandler::CountdownEnd() const { return TimedOfferSchedule::SpecialOfferEnd(); }
