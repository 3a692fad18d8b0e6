#pragma once
// The handler of "DailyPopup", the seven-day reward calendar the level map opens at most once a
// calendar day: it shows the days, today's among them, and Claim pays the first day not yet taken.
// The day is stored as taken, with the time of the claim, in the same save that pays its reward: a
// run that ends before the claim (or dies in it) leaves either both or neither, so no day is lost.
// The popup closes itself once the coins have flown.

#include <any>
#include <array>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/render/text_mesh.h"
#include "engine/routine.h"
#include "scene/handler_roles.h"
#include "screens/daily_item.h"

// One item a day of the calendar pays.
struct DayReward {
  const char* itemId = nullptr;
  int count = 0;
};

class DailyPopupHandler : public engine::Component, public IPopupWnd {
 public:
  static constexpr const char* kName = "DailyPopup";
  static constexpr const char* kRewardKey = "REWARD";
  static constexpr const char* kRewardTimeKey = "REWARD_TIME";
  static constexpr const char* kTimeForm = "yyyy/MM/dd HH:mm:ss";
  static constexpr int kDays = 7;
  static constexpr float kTodayScale = 1.1f;
  static constexpr float kCoinLift = 3.0f;  // the coins fly this much nearer the viewer than the picture

  using Reward = DayReward;
  // What each day pays, day 1 first, every gain with the reason "daily".
  static constexpr std::array<std::array<Reward, 3>, kDays> kRewards = {{
      {{{"coin", 20}}},
      {{{"coin", 30}, {"fire", 1}}},
      {{{"coin", 40}, {"beam", 1}}},
      {{{"coin", 60}}},
      {{{"coin", 70}}},
      {{{"coin", 80}}},
      {{{"coin", 100}, {"fire", 1}, {"beam", 1}}},
  }};

  // The seven flags of "REWARD", "1" for a day taken; a damaged text reads its missing or unreadable
  // flags as "0", so the cycle goes on.
  static std::vector<std::string> ReadFlags();
  // The calendar's part of the map's rule for opening the popup: a day is left, and none was taken
  // today (calendar days, not 24 hours). An unreadable "REWARD_TIME" blocks nothing.
  static bool IsRewardDue();

  DailyPopupHandler();

  engine::Ref<engine::GameObject> xmasDeco;
  std::vector<engine::Ref<DailyItem>> daily;
  engine::Ref<engine::GameObject> btnClose, btnClaim;
  engine::Ref<engine::TextMesh> coinText;
  engine::Ref<engine::GameObject> topCoinIcon;
  engine::Ref<engine::GameObject> coinsRoot;
  std::vector<engine::Ref<engine::GameObject>> coins;

  std::vector<std::string> dailyRewardInfo;
  int today = -1;
  int coinCount = 0;
  bool isCloseable = false;

  void Awake() override;
  void DoDataExchange() override {}
  void OnEnterPopup(const std::any& param) override;
  void OnLeavePopup() override;
  void OnEscape();
  void OnClickClaim();
  void OnClickClose();

  // Pays the day's reward into the wallet and saves it (with whatever else is waiting to be saved).
  void RewardItem(int day);
  engine::Routine CoDailyReward();

 private:
  // Stores `today` as taken at the time of the claim; saved by the payment that follows.
  void MarkTaken();

  bool claimed_ = false;  // one claim per opening, however many taps reach the button
};
