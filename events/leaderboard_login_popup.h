#pragma once
// The leaderboard's registration popup: the player types a name and picks a country (the device's
// region is chosen first), and OK registers them with the service. A refused name or a failed
// connection shows a warning; a warning stays until the next one replaces it.

#include <string>

#include "engine/ref.h"
#include "events/country_data.h"
#include "events/popup.h"

namespace engine {
class GameObject;
class InputField;
class Text;
}  // namespace engine
class LeaderboardCountryItem;

class LeaderboardLoginPopup : public Popup {
 public:
  engine::Ref<engine::InputField> inputName;
  engine::Ref<engine::Text> textWarning;
  engine::Ref<engine::GameObject> content;
  engine::Ref<LeaderboardCountryItem> countryItemCurrent;
  std::string countryItemTemplate;
  engine::Ref<engine::GameObject> countryBox;
  engine::Ref<engine::GameObject> btnDisable;
  engine::Ref<engine::GameObject> connecting;
  // Where the service stands, in a line at the bottom.
  engine::Ref<engine::Text> serviceNote;
  bool countryBoxStatus = false;
  CountryData countryCurrent;

  void AfterInstantiate() override;
  void BeforeShow() override;
  void BeforeDismiss() override;

  void OnClickOKButton();
  void ToggleCountryBox();
  // A country entry was tapped.
  void OnClickCountry(const CountryData& data);
  void ShowWarning(const std::string& text);

 private:
  void SetCountryBox(bool open);
};
