/*
 * Fills one country entry from its record and passes a tap on, with that record, to the login
 * popup that owns it.
 */
#include "events/leaderboard_country_item.h"

#include "engine/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/leaderboard_login_popup.h"

void LeaderboardCountryItem::Init(const CountryData& data, LeaderboardLoginPopup* owner) {
  countryData = data;
  leaderboardLoginPopup = owner;
  if (flag) flag->SetSprite(data.Sprite);
  if (countryName) countryName->SetText(data.Name);
}

void LeaderboardCountryItem::OnClick() {
  // Without an owner the tap does nothing.
  if (LeaderboardLoginPopup* owner = leaderboardLoginPopup.get()) owner->OnClickCountry(countryData);
}
