#pragma once
// One country entry of the login popup: its flag and name; a tap chooses it. The view that shows the
// current choice has no owner and only shows.

#include "engine/component.h"
#include "engine/ref.h"
#include "events/country_data.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class LeaderboardLoginPopup;

class LeaderboardCountryItem : public engine::Component {
 public:
  engine::Ref<engine::Image> flag;
  engine::Ref<engine::Text> countryName;
  engine::Ref<LeaderboardLoginPopup> leaderboardLoginPopup;
  CountryData countryData;

  // Shows the record and, with an owner, answers its taps.
  void Init(const CountryData& data, LeaderboardLoginPopup* owner);
  void OnClick();
};
