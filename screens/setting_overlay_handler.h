#pragma once
// The handler of "SettingOverlay", which lies over the level map for as long as the map is shown: the
// coin and star counters, the buttons to the store, the settings, the leaderboard and the lucky spin,
// the level button, the left column of event and offer buttons (special offer or holiday pack, weekend
// quest, weekday challenge) and the weekend-sale button, each with its countdown. Every entry decides
// which buttons show and which popups to queue, in a fixed order; the popups opened from the overlay
// re-evaluate their button when they close. While the map scrolls, the edge items slide off the
// screen and come back 0.1 s after the scrolling stops. The offer rules are TimedOfferSchedule's.

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/date_time.h"
#include "engine/game_object.h"
#include "engine/math/vector3.h"
#include "engine/physics/box_collider.h"
#include "engine/ref.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/routine.h"
#include "engine/tween/sequence.h"
#include "scene/handler_roles.h"
#include "screens/coin_count_label.h"
#include "screens/lucky_spin_popup.h"

namespace Data {
class Level;
}

class SettingOverlayHandler : public engine::Component, public IUIOverlay {
 public:
  static constexpr std::string_view kName = "SettingOverlay";
  static constexpr std::string_view kStorePopup = "StorePopup";
  static constexpr std::string_view kSettingPopup = "SettingPopup";
  static constexpr std::string_view kLuckySpinPopup = LuckySpinPopupHandler::kName;
  static constexpr std::string_view kWeekendQuestPopup = "WeekendQuestPopup";
  static constexpr std::string_view kWeekendQuestAlertPopup = "WeekendQuestAlertPopup";
  static constexpr std::string_view kChallengeAlertPopup = "ChallengeAlertPopup";
  static constexpr std::string_view kSpecialOfferPopup = "SpecialOfferPopup";
  static constexpr std::string_view kHolidayPackPopup = "HolidayPackPopup";
  static constexpr std::string_view kWeekendSalePopup = "WeekendSalePopup";
  static constexpr std::string_view kChallengeScene = "ChallengeScene";
  // The spin opens once this level of the first package (level 19) is cleared.
  static constexpr int kSpinUnlockLevel = 18;
  // Slots of leftItem that hold the column's buttons, in this order.
  static constexpr int kSpecialOfferSlot = 3, kHolidayPackSlot = 4, kWeekendQuestSlot = 5, kChallengeSlot = 6;
  // Column slot i stands at (kColumnX, kColumnTop - kColumnStep x i, kColumnZ).
  static constexpr float kColumnX = -4.12f, kColumnTop = -6, kColumnStep = 3.3f, kColumnZ = -1;
  // The slide away: this far along x, in this long; back once the map has been still this long.
  static constexpr float kSlideDistance = 10, kSlideSeconds = 0.5f, kQuietSeconds = 0.1f;

  // Authored.
  engine::Ref<engine::GameObject> bottom;
  engine::Ref<engine::TextMesh> coincount, starcount;
  engine::Ref<engine::BoxCollider> luckySpin;
  engine::Ref<engine::GameObject> luckySpinLockSprite;
  engine::Ref<engine::TextMesh> luckySpinText;
  engine::Ref<engine::GameObject> weekendQuest;
  engine::Ref<engine::TextMesh> weekendQuestText, weekendCollect;
  engine::Ref<engine::SpriteRenderer> collectIcon;
  engine::Ref<engine::GameObject> challenge;
  engine::Ref<engine::TextMesh> challengeTime;
  engine::Ref<engine::GameObject> specialOffer, holidayPack, holidayIcon, weekendSale;
  engine::Ref<engine::TextMesh> specialOfferText, holidayPackText, weekendSaleTime;
  std::vector<engine::Ref<engine::GameObject>> rightItem, leftItem;
  engine::Ref<engine::GameObject> lvlBtn;
  engine::Ref<engine::TextMesh> lvlBtnTxt;
  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::GameObject> curtain;

  // State.
  std::vector<engine::Ref<engine::GameObject>> leftPopups;  // the column's buttons shown, top first
  std::vector<engine::Vector3> orgRightItemPos, orgLeftItemPos;
  bool isHide = false;
  float hideTime = 0;
  engine::Sequence seq;
  int openLevel = 0, openLvlNum = 0;
  Data::Level* lvlClick = nullptr;

  SettingOverlayHandler();

  void Awake() override;
  void Update() override;
  void DoDataExchange() override {}
  void OnEnterUIOveray(const std::any& param) override;
  void OnLeaveUIOveray() override;

  // ----- buttons -----
  void OnClickStore();
  void OnClickLeaderBoard();
  void OnClickSetting();
  void OnClickLuckySpin();
  void OnClickWeekendQuest();
  void OnClickChallenge();
  void OnClickLevelButton();
  void OnClickSpecialOffer();
  void OnClickHolidayPack();
  void OnClickWeekendSale();

  // ----- what the entry runs -----
  void SetText();
  void SetStarCount();
  void SetItemPosition();
  void SetLuckySpin();
  void SetQuestPopup();
  void SetChallengePopup();
  void SetPositionLeftPopups();
  void SetLvlTxt();
  // The offers (setting_overlay_offers.cpp): the special offer and, with `isShowPopup`, the holiday
  // pack; the weekend sale.
  void SetSpecialOffer(bool isShowPopup);
  void SetWeekendSalePopup();

  // ----- the slide while the map scrolls -----
  void HideOverlay();
  void ShowOverlay();

  // "{0:D2}:{1:D2}:{2:D2}" of the hours of the day left (0 to 23), the minutes and the seconds.
  static std::string SpinCountdownText(engine::TimeSpan left);

 private:
  using EndStep = void (SettingOverlayHandler::*)();

  // Counts `label` down to `end`, then runs `endStep` (Countdown's pattern, first step at once).
  engine::Routine CoCountdown(engine::Ref<engine::TextMesh> label, engine::DateTime end, EndStep endStep);
  engine::Routine CoStartTimer();
  // Restarts the countdown of that name.
  void StartTimer(std::string_view name, engine::Ref<engine::TextMesh> label, engine::DateTime end, EndStep endStep);
  void OnWeekendQuestEnded();
  void OnChallengeEnded();
  void OnSpecialOfferEnded();
  void OnHolidayPackEnded();
  void OnWeekendSaleEnded();

  // Queues the popup, unless the game has none of that name yet (logged): false then.
  bool QueuePopup(std::string_view name, std::any param, std::function<void(SettingOverlayHandler&, const std::any&)> onClose);
  static bool HasPopup(std::string_view name);
  void ShowInColumn(const engine::Ref<engine::GameObject>& button, bool atHead);
  void HideFromColumn(const engine::Ref<engine::GameObject>& button);
  void Slide(float offset);
  static void PlayButtonSound();

  CoinCountLabel coins_;
};
