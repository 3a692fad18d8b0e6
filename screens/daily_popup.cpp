/*
 * Runs the reward calendar from two stored strings, the day flags and the time of the last claim.
 * Opening reads the flags into `dailyRewardInfo` and makes the first untaken day `today`; the
 * claim then marks that index, pays it and plays the coin flight. Those two members carry the
 * choice from opening to claim, so OnEnterPopup has to run first. `isCloseable` stays false until
 * the flight is over, which keeps the back key and the close button from ending the popup early.
 */
#include "screens/daily_popup.h"

#include <optional>
#include <utility>

#include "engine/date_time.h"
#include "engine/player_prefs.h"
#include "platform/debugger.h"
#include "platform/hf_sound_helper.h"
#include "platform/invariant_text.h"
#include "platform/wallet.h"
#include "scene/director.h"
#include "scene/scene.h"
#include "screens/coin_flight.h"
#include "screens/view_refs.h"

using engine::PlayerPrefs;
using Hollyfen::HFSoundHelper;
using Hollyfen::Wallet;
using view_refs::Show;

namespace {

constexpr const char* kNoRewards = "0,0,0,0,0,0,0";
constexpr const char* kReason = "daily";
constexpr float kFirstCoinDelay = 0.2f;

std::string Join(const std::vector<std::string>& flags) {
  std::string text;
  for (size_t i = 0; i < flags.size(); ++i) text += (i > 0 ? "," : "") + flags[i];
  return text;
}

}  // namespace

std::vector<std::string> DailyPopupHandler::ReadFlags() {
  const std::string text = PlayerPrefs::GetString(kRewardKey, kNoRewards);
  std::vector<std::string> flags;
  size_t from = 0;
  // "1,1" gives two flags and leaves `from` at 4, past the size of 3, so the loop ends and the
  // resize below adds five "0". Fields after the seventh are ignored.
  while (flags.size() < kDays && from <= text.size()) {
    size_t comma = text.find(',', from);
    if (comma == std::string::npos) comma = text.size();
    flags.push_back(text.substr(from, comma - from) == "1" ? "1" : "0");
    from = comma + 1;
  }
  flags.resize(kDays, "0");
  return flags;
}

bool DailyPopupHandler::IsRewardDue() {
  bool dayLeft = false;
  for (const std::string& flag : ReadFlags()) dayLeft = dayLeft || flag == "0";
  if (!dayLeft) return false;
  const std::string stored = PlayerPrefs::GetString(kRewardTimeKey, "NONE");
  if (stored == "NONE") return true;
  // Only the day counts; a text that names none reads as long ago.
  const std::optional<engine::DateTime> taken =
      engine::DateTime::ParseExact(std::string_view(stored).substr(0, 10), "yyyy/MM/dd");
  // Dates are compared without the clock time: a claim at 23:59 is one day old at 00:01. A clock
  // set back to before the claim gives a negative count, so nothing is due.
  return !taken || (engine::WallClock::Now().Date() - taken->Date()).Days() > 0;
}

DailyPopupHandler::DailyPopupHandler() {
  RegisterHandlerMessages(this);
  RegisterMessage("OnEscape", [this](const std::any&) { OnEscape(); });
  RegisterMessage("OnClickClaim", [this](const std::any&) { OnClickClaim(); });
  RegisterMessage("OnClickClose", [this](const std::any&) { OnClickClose(); });
}

void DailyPopupHandler::Awake() {
  if (engine::GameObject* deco = xmasDeco.get()) deco->SetActive(Director::IsChristmas());
}

void DailyPopupHandler::OnEnterPopup(const std::any&) {
  HFSoundHelper::Play("popup_in");
  // Nothing is stored yet: the day is taken by the claim that pays it.
  dailyRewardInfo = ReadFlags();
  coinCount = Wallet::GetItemCount("coin");
  view_refs::Write(coinText, Hollyfen::InvariantText::N0(coinCount));

  today = -1;
  for (int i = 0; i < kDays; ++i) {
    DailyItem* cell = i < static_cast<int>(daily.size()) ? daily[i].get() : nullptr;
    // The first "0" becomes today even when its cell is missing, so the claim can still pay that
    // day.
    if (today < 0 && dailyRewardInfo[i] == "0") {
      today = i;
      if (cell) {
        cell->SetUI(0);
        cell->transform().SetLocalScale(kTodayScale);
      }
      continue;
    }
    if (!cell) continue;
    // Undoes the enlargement of a cell that was today at an earlier opening.
    cell->transform().SetLocalScale(1);
    // With `today` at 3, index 4 gets 1 and index 5 gets 2. A "0" can't get here while `today` is
    // -1, as the branch above takes it.
    cell->SetUI(dailyRewardInfo[i] == "1" ? -1 : i - today);
  }

  Show(btnClaim, true);
  claimed_ = false;
  CoinFlight::Hide(coins);
  isCloseable = false;
  Show(btnClose, false);  // the claim closes the popup; a close button that does nothing is not shown
}

void DailyPopupHandler::OnLeavePopup() { HFSoundHelper::Play("popup_out"); }

void DailyPopupHandler::OnEscape() {
  if (isCloseable) Scene::ClosePopup(kName, {});
}

void DailyPopupHandler::OnClickClose() {
  if (!isCloseable) return;
  HFSoundHelper::Play("common_button");
  Scene::ClosePopup(kName, {});
}

void DailyPopupHandler::OnClickClaim() {
  HFSoundHelper::Play("common_button");
  if (claimed_) return;
  // Set before the routine starts, so a second tap plays the sound but pays nothing.
  claimed_ = true;
  Show(btnClaim, false);
  StartRoutine(CoDailyReward());
}

void DailyPopupHandler::MarkTaken() {
  // With all seven days taken `today` is still -1, and nothing is stored.
  if (today < 0 || today >= kDays) return;
  dailyRewardInfo[today] = "1";
  PlayerPrefs::SetString(kRewardKey, Join(dailyRewardInfo));
  PlayerPrefs::SetString(kRewardTimeKey, engine::WallClock::Now().ToString(kTimeForm));
}

void DailyPopupHandler::RewardItem(int day) {
  if (!Hollyfen::Debugger::Assert(day >= 0, "DailyPopupHandler day >= 0")) return;
  // Unused slots of a row have a null item id: index 1 pays 30 coins and one fire, then skips the
  // third slot.
  if (day < kDays)
    for (const Reward& reward : kRewards[day])
      if (reward.itemId) Wallet::Gain(reward.itemId, reward.count, kReason);
  // Also stores what MarkTaken has set, so MarkTaken must be called before this method.
  Wallet::Save();
}

engine::Routine DailyPopupHandler::CoDailyReward() {
  DailyItem* cell = today >= 0 && today < static_cast<int>(daily.size()) ? daily[today].get() : nullptr;
  if (cell) cell->GetReward();
  // The mark and the reward go to the store in one save; without a wallet to pay into, neither.
  if (Wallet::IsValid()) {
    MarkTaken();
    RewardItem(today);
  } else {
    Hollyfen::Debugger::LogError("DailyPopupHandler : no wallet to pay the daily reward into");
  }
  engine::Ref<engine::GameObject> picture = cell ? cell->item : engine::Ref<engine::GameObject>();
  if (engine::GameObject* root = coinsRoot.get(); root && picture)
    root->transform().SetPosition(picture->transform().position());

  co_await engine::WaitForSeconds{kFirstCoinDelay};
  // Not awaited: the counter runs up while the coins fly, and the flight alone decides when the
  // popup closes.
  StartRoutine(CoinFlight::CountUp(coinText, "coin"));
  engine::Routine flight = CoinFlight::Fly(
      coins, topCoinIcon,
      [picture](engine::GameObject& coin) {
        // Looked up again for each coin, because the picture may be gone by the time the flight
        // calls this.
        if (const engine::GameObject* from = picture.get())
          coin.transform().SetPosition(from->transform().position() + engine::Vector3{0, 0, -kCoinLift});
      },
      false);
  co_await std::move(flight);
  isCloseable = true;
  Scene::ClosePopup(kName, {});
}
