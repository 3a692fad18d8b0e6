#pragma once
// The handler of "LuckySpinPopup", a prize wheel of eight segments the player may spin once every 12
// hours. The wheel idles until Stop; the prize is drawn then from a weighted table (the first spin
// ever always wins segment 0) and the wheel slows down to rest exactly on it. The prize goes into the
// wallet; where its segment allows, a watched video multiplies it. While the next spin is not due the
// popup counts down to it, and a watched video takes 6 hours off the wait. The next spin time is stored
// under "SPIN_REWARD_TIME" for the map's countdown and the spin reminder.

#include <any>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/date_time.h"
#include "engine/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/ref.h"
#include "engine/render/text_mesh.h"
#include "engine/routine.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "scene/handler_roles.h"

class LuckySpinPopupHandler : public engine::Component, public IPopupWnd {
 public:
  static constexpr const char* kName = "LuckySpinPopup";
  static constexpr const char* kRewardTimeKey = "SPIN_REWARD_TIME";
  static constexpr const char* kTimeForm = "yyyy/MM/dd HH:mm:ss";
  static constexpr int MAX_COUNT = 8;
  static constexpr float kSegmentDegrees = 45;
  static constexpr int kPoorCoins = 100;           // below it, the weights of row 0
  static constexpr float kIdleTurnSeconds = 3;     // one idle turn of the wheel
  static constexpr float kSnapDegrees = 0.2f;      // the landing snaps onto its end this close to it
  static constexpr int kSpinHours = 12;            // between two spins
  static constexpr int kVideoHours = -6;           // a watched waiting video
  static constexpr float kPaidSeconds = 2.5f;      // the paid prize on display
  static constexpr float kCloseSeconds = 0.5f;     // then the wait before the popup closes
  static constexpr float kClaimShowSeconds = 0.8f; // into the prize's show, the Claim button comes

  LuckySpinPopupHandler();

  // Views.
  engine::Ref<engine::GameObject> xmasDeco;
  engine::Ref<engine::GameObject> wheel;
  engine::Ref<engine::GameObject> btnStop, btnClaim, btnClose, btnWatch, btnOk;
  engine::Ref<engine::BoxCollider> closeCollider;
  engine::Ref<engine::TextMesh> claimLabel;
  engine::Ref<engine::GameObject> claimVideoIcon;
  engine::Ref<engine::GameObject> rewardRoot, rewardAni, itemIcon, rewardVideoIcon, rewardBox;
  engine::Ref<engine::TextMesh> itemCount;
  engine::Ref<engine::GameObject> againText;
  engine::Ref<engine::TextMesh> timerText, timerText2;
  engine::Ref<engine::GameObject> top, topItemIcon;
  engine::Ref<engine::TextMesh> topItemText;
  engine::Ref<engine::GameObject> coinsRoot;  // the flying sprites' common parent
  std::vector<engine::Ref<engine::GameObject>> coins;
  // The segments' count labels: upright, they go round with the wheel at these places on it.
  std::vector<engine::Ref<engine::GameObject>> segmentLabels;
  std::vector<engine::Vector3> segmentLabelPlaces;

  // The segment table, filled by SetItem.
  std::array<std::string, MAX_COUNT> itemIds;
  std::array<int, MAX_COUNT> itemCounts{};
  std::array<int, MAX_COUNT> rewardTimes{};
  std::array<std::string, MAX_COUNT> itemSpriteNames;
  // Row 0: fewer than 100 coins; row 1: the others. The row chosen at opening.
  std::array<std::array<int, MAX_COUNT>, 2> probByCoin{};
  std::array<int, MAX_COUNT> probabilities{};

  int mForceReward = -1;
  bool isRewardAniStarted = false;
  bool isGain = false;
  bool isShowAd = false;
  std::optional<engine::DateTime> rewardTime;
  engine::Tween tweener;

  float _Friction = 2.6f;
  float _TotalTime = 5.0f;
  float _SpeedUpTime = 0;

  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;
  void DoDataExchange() override {}
  void OnEnterPopup(const std::any& param) override;
  void OnLeavePopup() override;

  void OnClickStop();
  void OnClickClaim();
  void OnClickClose();
  void OnClickWatch();

  void SetItem();
  // The count, multiplier, sprite and item columns of the segment table.
  void FillTable();
  void SetLuckySpinState();
  bool CanSpin();
  void SetSpinTime(int hours);
  void SetNextTimeImage();
  // The segment of a draw value: the first whose running total of weights exceeds it.
  int GetRandomElement(int drawValue) const;
  // From the wheel at `initialAngle`, the turn that ends on `targetAngle` after one to two whole turns.
  static float TotalRotation(float initialAngle, float targetAngle);
  // The Claim button offers the video ("x N").
  bool claimOffersVideo() const { return claimOffersVideo_; }

  engine::Routine CoPlay(float targetAngle);
  engine::Routine CoClosePopup(bool isClose);
  engine::Routine CoCoinAnimation();
  engine::Routine CoStartTimer();

 private:
  void StartRound();
  bool UpdateRotation(float initialAngle, float totalRotation, float initialTime);
  void FinishAnimation();
  void SetRewardItem();
  void AnimationReward();
  void StartIdleTurn();
  void PlaceSegmentLabels();
  float WheelAngle() const;

  bool claimOffersVideo_ = false;
  float labelsPlacedAt_ = -1;
  engine::Sequence rewardShow_;
};
