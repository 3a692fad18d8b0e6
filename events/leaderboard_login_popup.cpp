/*
 * Runs the registration dialog from filling the list of countries to the service's answer. The
 * list is filled after instantiation, and the chosen country is kept in countryCurrent, which OK
 * sends along with the cleaned name. While the request runs, a cover lies over OK; the controller
 * then calls back either to close the popup or to show a warning. ShowWarning takes the cover away
 * after a failure, and BeforeShow does so on the next opening after a success.
 */
#include "events/leaderboard_login_popup.h"

#include "engine/game_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "events/leaderboard_controller.h"
#include "events/leaderboard_country_item.h"
#include "events/resources_controller.h"
#include "events/ultil_lb.h"
#include "scene/locale.h"
#include "sdk/device.h"


void LeaderboardLoginPopup::AfterInstantiate() {
  Popup::AfterInstantiate();
  UltilLB::Clear(content.get());
  const CountryResources* countries = ResourcesController::Country();
  if (!countries) return;
  for (const CountryData& data : countries->CountryDatas) {
    engine::GameObject* entry = engine::GameObject::Instantiate(countryItemTemplate, content.get());
    if (!entry) break;
    // A list entry gets this popup so that a tap on it can report back; the row with the current
    // choice is given nullptr instead, in OnClickCountry.
    if (auto* item = entry->GetComponent<LeaderboardCountryItem>()) item->Init(data, this);
  }
  if (const CountryData* mine = countries->GetDataByCode(sdk::Device::RegionCode())) OnClickCountry(*mine);
}

void LeaderboardLoginPopup::BeforeShow() {
  Popup::BeforeShow();
  SetCountryBox(false);
  UltilLB::SetActive(btnDisable, false);
  UltilLB::SetActive(connecting, false);
  if (serviceNote) serviceNote->SetText(UltilLB::ServiceNote());
}

void LeaderboardLoginPopup::BeforeDismiss() {
  Popup::BeforeDismiss();
  if (LeaderboardController* c = LeaderboardController::Instance()) UltilLB::SetActive(c->curtain, false);
}

void LeaderboardLoginPopup::ToggleCountryBox() { SetCountryBox(!countryBoxStatus); }

void LeaderboardLoginPopup::SetCountryBox(bool open) {
  countryBoxStatus = open;
  UltilLB::SetActive(countryBox, open);
}

void LeaderboardLoginPopup::OnClickCountry(const CountryData& data) {
  countryCurrent = data;
  if (LeaderboardCountryItem* current = countryItemCurrent.get()) current->Init(data, nullptr);
}

void LeaderboardLoginPopup::OnClickOKButton() {
  // The name as the service will keep it: a name of nothing but separators and blanks is no name.
  const std::string name = LeaderboardController::CleanName(inputName ? inputName->text() : "");
  if (name.empty()) {
    ShowWarning(Locale::GetString("name_empty"));
    return;
  }
  LeaderboardController* controller = LeaderboardController::Instance();
  if (!controller) return;
  // The cover goes up before Login, so that a callback that runs at once can still take it down.
  // In the other order, OK would stay covered after such a failure.
  UltilLB::SetActive(btnDisable, true);
  UltilLB::SetActive(connecting, true);
  // The answer may come when the popup no longer exists, so each callback tests this reference
  // first.
  engine::Ref<LeaderboardLoginPopup> self(this);
  controller->Login(
      name, countryCurrent.Code,
      [self] {
        if (self) self->Close();
      },
      [self](LeaderboardController::NameError error) {
        if (self)
          self->ShowWarning(Locale::GetString(error == LeaderboardController::NameError::Taken ? "name_exists" : "lb_name_invalid"));
      },
      [self] {
        if (self) self->ShowWarning(Locale::GetString("lb_network"));
      });
}

void LeaderboardLoginPopup::ShowWarning(const std::string& text) {
  UltilLB::SetActive(btnDisable, false);
  UltilLB::SetActive(connecting, false);
  if (engine::Text* t = textWarning.get()) {
    t->SetText(text);
    t->gameObject()->SetActive(true);
  }
}
