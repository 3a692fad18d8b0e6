/*
 * Runs one round of the prize wheel as a chain of button messages, tweens and coroutines around
 * the drawn segment, mForceReward. SetLuckySpinState resets everything and chooses between an
 * idling wheel and the countdown. Stop draws the segment first and then turns the wheel to it; the
 * landing shows the prize, and Claim or Close pays it through CoClosePopup. Payment stores the
 * next spin time and starts the countdown, which returns to SetLuckySpinState once it runs out.
 * The stored time in PlayerPrefs decides whether a spin is due, while rewardTime is the copy the
 * countdown reads.
 */
#include "screens/lucky_spin_popup.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/quaternion.h"
#include "engine/player_prefs.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"
#include "platform/debugger.h"
#include "platform/hf_sound_helper.h"
#include "platform/hf_tool.h"
#include "platform/invariant_text.h"
#include "platform/wallet.h"
#include "scene/director.h"
#include "scene/locale.h"
#include "scene/notification_hooks.h"
#include "scene/scene.h"
#include "screens/coin_flight.h"
#include "screens/reward_video_offer.h"
#include "screens/view_refs.h"
#include "services/reward_video_ad.h"

using engine::DateTime;
using engine::PlayerPrefs;
using Hollyfen::HFSoundHelper;
using Hollyfen::Wallet;
using view_refs::SetSprite;
using view_refs::Show;
using view_refs::Write;

namespace {

constexpr const char* kDoublePlacement = "LuckySpinX2";
constexpr const char* kWaitPlacement = "LuckySpin4Hour";
constexpr const char* kReason = "LuckySpin";
constexpr const char* kCoinSprite = "img_coin_s";
constexpr int kPlainSegment = 4;  // multiplier 1, yet its prize logs whether a video could play

// One row of the prize table. rewardTime multiplies count after a watched video, and 1 means that
// no video is offered.
struct Segment {
  const char* itemId;
  int count;
  int rewardTime;
  int poorWeight;  // fewer than 100 coins
  int weight;
  const char* sprite;
};
// The order matters: the index gives the angle on the wheel, coins sit on even indices and
// boosters on odd ones, which CoCoinAnimation relies on. Each weight column adds up to 32, but
// StartRound sums the row itself, so the total may change.
constexpr Segment kSegments[LuckySpinPopupHandler::MAX_COUNT] = {
    {"coin", 100, 1, 2, 1, "img_coin_200"},  {"fire", 1, 2, 3, 2, "icon_bomb"},
    {"coin", 25, 2, 7, 4, "img_coin_15"},    {"lightning", 1, 2, 3, 2, "icon_lightning"},
    {"coin", 50, 1, 7, 8, "img_coin_90"},    {"beam", 1, 2, 2, 1, "icon_beam"},
    {"coin", 10, 4, 3, 8, "img_coin_s"},     {"rainbow", 1, 2, 5, 6, "icon_rainbow"},
};

// The marker "NONE" does not fit the form and so gives an empty optional.
std::optional<DateTime> ParseTime(const std::string& text) { return DateTime::ParseExact(text, LuckySpinPopupHandler::kTimeForm); }

// Two digits at least, as "{0:D2}" writes.
std::string D2(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

LuckySpinPopupHandler::LuckySpinPopupHandler() {
  RegisterHandlerMessages(this);
  RegisterMessage("OnClickStop", [this](const std::any&) { OnClickStop(); });
  RegisterMessage("OnClickClaim", [this](const std::any&) { OnClickClaim(); });
  RegisterMessage("OnClickClose", [this](const std::any&) { OnClickClose(); });
  RegisterMessage("OnClickWatch", [this](const std::any&) { OnClickWatch(); });
  // The weights are copied only here; FillTable leaves them out, and SetItem later picks one of
  // the two rows.
  for (int i = 0; i < MAX_COUNT; ++i) {
    probByCoin[0][i] = kSegments[i].poorWeight;
    probByCoin[1][i] = kSegments[i].weight;
  }
}

void LuckySpinPopupHandler::Awake() {
  if (engine::GameObject* deco = xmasDeco.get()) deco->SetActive(Director::IsChristmas());
}

// The idle turn loops without end, so it has to be killed rather than left to finish.
void LuckySpinPopupHandler::OnDisable() {
  tweener.Kill();
  rewardShow_.Kill();
}

void LuckySpinPopupHandler::OnEnterPopup(const std::any& param) {
  HFSoundHelper::Play("popup_in");
  Hollyfen::Debugger::Assert(param.has_value(), "LuckySpinPopup param is null");
  SetItem();
  SetLuckySpinState();
}

void LuckySpinPopupHandler::OnLeavePopup() {
  HFSoundHelper::Play("popup_out");
  isRewardAniStarted = false;
}

// The row is chosen once per opening: 99 coins take row 0, 100 take row 1. A prize won meanwhile
// does not change it, even if the wheel comes back in the same opening.
void LuckySpinPopupHandler::SetItem() {
  probabilities = probByCoin[Wallet::GetItemCount("coin") < kPoorCoins ? 0 : 1];
  FillTable();
}

void LuckySpinPopupHandler::FillTable() {
  for (int i = 0; i < MAX_COUNT; ++i) {
    itemIds[i] = kSegments[i].itemId;
    itemCounts[i] = kSegments[i].count;
    rewardTimes[i] = kSegments[i].rewardTime;
    itemSpriteNames[i] = kSegments[i].sprite;
  }
}

// Entered on opening, when the countdown runs out and when a watched video makes the spin due. The
// tweens go first, as a running idle turn would move the wheel again after its rotation is reset
// below.
void LuckySpinPopupHandler::SetLuckySpinState() {
  if (tweener.IsActive()) tweener.Kill();
  rewardShow_.Kill();
  mForceReward = -1;
  isShowAd = false;
  isGain = false;
  claimOffersVideo_ = false;

  for (const auto* view : {&top, &againText, &btnWatch, &btnOk, &rewardRoot, &rewardVideoIcon}) Show(*view, false);
  // Undoes what a finished round leaves behind: the box hidden by the coin animation and the close
  // button disabled by Stop.
  Show(rewardBox, true);
  if (engine::BoxCollider* collider = closeCollider.get()) collider->SetEnabled(true);
  CoinFlight::Hide(coins);
  if (engine::GameObject* w = wheel.get()) w->transform().SetLocalRotation(engine::Quaternion::identity());
  PlaceSegmentLabels();

  // Read before CanSpin, because the countdown started by SetNextTimeImage needs it; an empty
  // rewardTime would count as already due.
  rewardTime = ParseTime(PlayerPrefs::GetString(kRewardTimeKey, "NONE"));
  if (!CanSpin()) {
    Show(btnStop, false);
    SetNextTimeImage();
    return;
  }
  StopRoutine("CoStartTimer");
  Show(btnStop, true);
  Show(btnClaim, false);
  StartIdleTurn();
}

void LuckySpinPopupHandler::StartIdleTurn() {
  engine::GameObject* w = wheel.get();
  if (!w) return;
  // A full linear turn that restarts at its end joins up without a jump, as 360 degrees looks the
  // same as 0. Three seconds a turn makes 120 degrees a second.
  tweener = engine::Tween::RotateLocal(w->transform(), {0, 0, 360}, kIdleTurnSeconds, engine::RotateMode::Beyond360)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Restart)
                .SetTarget(this);
}

// Not a pure test: a time that has passed is replaced by "NONE" and saved. The key thereby stays
// present, so StartRound does not take the next spin for the first, and SetSpinTime counts the new
// wait from now instead of from the old time.
bool LuckySpinPopupHandler::CanSpin() {
  const std::string stored = PlayerPrefs::GetString(kRewardTimeKey, "NONE");
  if (stored == "NONE") return true;
  // A text that is no time (only a damaged store holds one) counts as none.
  const std::optional<DateTime> next = ParseTime(stored);
  if (next && (*next - engine::WallClock::Now()).Ticks() > 0) return false;
  PlayerPrefs::SetString(kRewardTimeKey, "NONE");
  PlayerPrefs::Save();
  return true;
}

// With row 0 the running totals begin 2, 5, 12: draws 0 and 1 give segment 0, 2 to 4 give segment
// 1, 5 to 11 give segment 2. A draw at or above the sum falls through to the last segment.
int LuckySpinPopupHandler::GetRandomElement(int drawValue) const {
  int total = 0;
  for (int i = 0; i < MAX_COUNT; ++i) {
    total += probabilities[i];
    if (total > drawValue) return i;
  }
  return MAX_COUNT - 1;
}

// Brings the difference into (-180, 180] and adds whole turns, so the result is at least 360 and
// below 720 and always turns the same way. From 100 to 45: -55 becomes 665, and 100 + 665 = 765,
// which is 45 after two turns.
float LuckySpinPopupHandler::TotalRotation(float initialAngle, float targetAngle) {
  float delta = std::fmod(targetAngle - initialAngle, 360.0f);
  if (delta > 180) delta -= 360;
  if (delta <= -180) delta += 360;
  return delta >= 0 ? delta + 360 : delta + 720;
}

void LuckySpinPopupHandler::OnClickStop() {
  HFSoundHelper::Play("common_button");
  // Leaves the wheel at its current angle, from which CoPlay starts the landing.
  tweener.Kill();
  HFSoundHelper::Play("reward_spin");
  Show(btnClaim, false);
  Show(btnStop, false);
  // No closing while the wheel lands; FinishAnimation enables it again.
  if (engine::BoxCollider* collider = closeCollider.get()) collider->SetEnabled(false);
  StartRound();
}

void LuckySpinPopupHandler::StartRound() {
  int sum = 0;
  for (int weight : probabilities) sum += weight;
  // Never claimed a prize: the first spin wins segment 0.
  const int drawValue = PlayerPrefs::HasKey(kRewardTimeKey) ? Hollyfen::HFTool::Rand(0, sum) : 0;
  mForceReward = GetRandomElement(drawValue);
  // Segment 3, for example, lies 135 degrees clockwise from the top, so a turn of 135 the other
  // way brings it under the pointer.
  StartRoutine(CoPlay(static_cast<float>(mForceReward) * kSegmentDegrees));
}

float LuckySpinPopupHandler::WheelAngle() const {
  const engine::GameObject* w = wheel.get();
  return w ? w->transform().localEulerAngles().z : 0;
}

// Start angle, turn and start time are fixed once; each frame then works out the angle from the
// elapsed time, so the frame rate does not affect where the wheel ends.
engine::Routine LuckySpinPopupHandler::CoPlay(float targetAngle) {
  float initialAngle = WheelAngle();
  if (initialAngle < 0) initialAngle += 360;
  const float totalRotation = TotalRotation(initialAngle, targetAngle);
  const float initialTime = engine::Time::time();
  while (!UpdateRotation(initialAngle, totalRotation, initialTime)) co_await engine::NextFrame{};
  FinishAnimation();
}

// One frame of the landing; true once the wheel rests on its end.
bool LuckySpinPopupHandler::UpdateRotation(float initialAngle, float totalRotation, float initialTime) {
  engine::GameObject* w = wheel.get();
  // Without a wheel the landing counts as done, and the prize still follows.
  if (!w) return true;
  const float t = std::clamp((engine::Time::time() - initialTime) / _TotalTime, 0.0f, 1.0f);
  const float r = _SpeedUpTime / _TotalTime;
  // With _SpeedUpTime at 0, r is 0 and v is 1 - (1 - t)^2.6: half the time covers about 84% of the
  // turn, and the rest slows to a creep. An r of 1 would divide by zero, so from there on the
  // wheel lands at once.
  float v = r >= 1 ? 1 : r + (1 - r) * (1 - std::pow((1 - t) / (1 - r), _Friction));
  const float end = initialAngle + totalRotation;
  float angle = initialAngle + v * totalRotation;
  // Cuts off the slow tail and rests on the exact angle. A turn of 600 degrees ends about 0.23
  // seconds early this way.
  if (std::fabs(angle - end) < kSnapDegrees) {
    angle = end;
    v = 1;
  }
  w->transform().SetLocalEulerAngles({0, 0, angle});
  return v >= 1;
}

void LuckySpinPopupHandler::FinishAnimation() {
  // From here until the prize is paid, Close goes through CoClosePopup instead of closing
  // directly.
  isRewardAniStarted = true;
  if (engine::BoxCollider* collider = closeCollider.get()) collider->SetEnabled(true);
  AnimationReward();
}

void LuckySpinPopupHandler::AnimationReward() {
  HFSoundHelper::Play("reward_get");
  SetRewardItem();
  if (engine::GameObject* ani = rewardAni.get()) {
    ani->transform().SetLocalScale(0);
    Show(rewardRoot, true);
    // The callback fires later, so it holds a Ref and checks it instead of keeping a bare this.
    engine::Ref<LuckySpinPopupHandler> self(this);
    rewardShow_ = engine::Sequence::Create()
                      .Append(engine::Tween::Scale(ani->transform(), 1, 0.3f).SetEase(engine::Ease::OutBack))
                      .InsertCallback(kClaimShowSeconds,
                                      [self] {
                                        if (LuckySpinPopupHandler* popup = self.get()) Show(popup->btnClaim, true);
                                      })
                      .SetTarget(this);
  }
}

void LuckySpinPopupHandler::SetRewardItem() {
  const int segment = mForceReward;
  if (segment < 0) return;
  SetSprite(itemIcon, itemSpriteNames[segment]);
  if (engine::GameObject* icon = itemIcon.get()) icon->transform().SetLocalPosition({0, 0, icon->transform().localPosition().z});
  Show(rewardVideoIcon, false);
  Write(itemCount, Hollyfen::InvariantText::N0(itemCounts[segment]));

  const int times = rewardTimes[segment];
  // Decided once and kept: OnClickClaim reads the flag, so the button does what its label promised
  // even if the availability of videos changes in between.
  claimOffersVideo_ = times > 1 && RewardVideoAd::IsPossibleToShowVideo();
  Show(claimVideoIcon, claimOffersVideo_);
  if (engine::TextMesh* label = claimLabel.get()) {
    label->transform().SetLocalPosition(claimOffersVideo_ ? RewardVideoOffer::kLabelWithMark : RewardVideoOffer::kLabelAlone);
    label->SetText(claimOffersVideo_ ? "x " + std::to_string(times) : Locale::GetString("reward_claim"));
  }
  if (claimOffersVideo_) {
    RewardVideoOffer::Log(kDoublePlacement, "Show");
  } else {
    if (times > 1) RewardVideoOffer::Log(kDoublePlacement, "Hide");
    if (segment == kPlainSegment)
      RewardVideoOffer::Log(kDoublePlacement, RewardVideoAd::IsPossibleToShowVideo() ? "Show" : "Hide");
  }
}

void LuckySpinPopupHandler::OnClickClaim() {
  HFSoundHelper::Play("common_button");
  // Passing false pays the plain prize and leaves the popup open on the countdown.
  if (!claimOffersVideo_) {
    isShowAd = false;
    StartRoutine(CoClosePopup(false));
    return;
  }
  engine::Ref<LuckySpinPopupHandler> self(this);
  RewardVideoOffer::Play(kDoublePlacement, [self](bool watched) {
    LuckySpinPopupHandler* popup = self.get();
    if (!popup) return;
    popup->isShowAd = watched;
    // A video not watched to the end pays the plain prize and closes.
    popup->StartRoutine(popup->CoClosePopup(!watched));
  });
}

engine::Routine LuckySpinPopupHandler::CoClosePopup(bool isClose) {
  const int segment = mForceReward;
  // isGain is set before the first wait, so a second tap on Claim, or Close after Claim, cannot
  // pay the same prize again.
  if (isGain || segment < 0) co_return;
  isGain = true;
  int count = itemCounts[segment];
  // Segment 6 with a watched video: 10 coins times 4 pays 40.
  if (isShowAd) {
    count *= rewardTimes[segment];
    Write(itemCount, std::to_string(count));
  }
  const std::string& itemId = itemIds[segment];
  // Written before the gain, so the top bar starts from the old balance.
  Write(topItemText, Hollyfen::InvariantText::N0(Wallet::GetItemCount(itemId)));
  Wallet::Gain(itemId, count, kReason);
  // Saved before the waits below, so the prize does not depend on the animation being played to
  // its end.
  Wallet::Save();
  StartRoutine(CoCoinAnimation());

  co_await engine::WaitForSeconds{kPaidSeconds};
  isRewardAniStarted = false;
  // Comes before SetNextTimeImage, whose countdown must already find the new rewardTime.
  SetSpinTime(kSpinHours);
  SetNextTimeImage();
  co_await engine::WaitForSeconds{kCloseSeconds};
  if (isClose) Scene::ClosePopup(kName, {});
}

engine::Routine LuckySpinPopupHandler::CoCoinAnimation() {
  // Copied before the wait, since a reset can set mForceReward back to -1 in the meantime.
  const int segment = mForceReward;
  co_await engine::WaitForSeconds{CoinFlight::kInterval};
  if (segment < 0) co_return;
  Show(top, true);
  Show(rewardBox, false);
  const bool isBooster = segment % 2 == 1;
  const std::string sprite = isBooster ? itemSpriteNames[segment] : kCoinSprite;
  SetSprite(topItemIcon, sprite);
  StartRoutine(CoinFlight::CountUp(topItemText, itemIds[segment]));
  if (engine::GameObject* parent = coinsRoot.get()) {
    const engine::GameObject* icon = itemIcon.get();
    parent->transform().SetLocalPosition((icon ? icon->transform().localPosition() : engine::Vector3{}) +
                                         engine::Vector3{0, 0, -1});
  }
  // One sprite flies for a booster and up to five for coins, fewer if the list is shorter.
  std::vector<engine::Ref<engine::GameObject>> flying(coins.begin(),
                                                      coins.begin() + std::min<size_t>(coins.size(), isBooster ? 1 : 5));
  // Made before the co_await: temporaries with destructors inside a co_await expression are not safe
  // with every compiler.
  engine::Routine flight = CoinFlight::Fly(
      std::move(flying), topItemIcon,
      [sprite](engine::GameObject& coin) {
        coin.transform().SetLocalPosition({0, 0, 0});
        if (auto* renderer = coin.GetComponent<engine::SpriteRenderer>()) renderer->SetSprite(sprite);
      },
      false);
  co_await std::move(flight);
}

// Moves the stored time, or the present one if none is stored, by the given hours: 12 after a
// payment, -6 after a video. A stored 20:00 becomes 14:00 with the video.
void LuckySpinPopupHandler::SetSpinTime(int hours) {
  const std::string stored = PlayerPrefs::GetString(kRewardTimeKey, "NONE");
  const std::optional<DateTime> storedTime = stored == "NONE" ? std::nullopt : ParseTime(stored);
  const DateTime next = storedTime.value_or(engine::WallClock::Now()).AddHours(hours);
  const std::string text = next.ToString(kTimeForm);
  PlayerPrefs::SetString(kRewardTimeKey, text);
  PlayerPrefs::Save();
  // Parsed back from the text, so it equals the stored value, without the fractions of a second
  // the form drops.
  rewardTime = ParseTime(text);
  StopRoutine("CoStartTimer");
  StartRoutine("CoStartTimer", CoStartTimer());
  NotificationHooks::RegisterSpinAlarm();
}

void LuckySpinPopupHandler::SetNextTimeImage() {
  Show(rewardRoot, false);
  Show(btnClaim, false);
  Show(againText, true);
  const bool canShow = RewardVideoAd::IsPossibleToShowVideo();
  Show(btnWatch, canShow);
  Show(btnOk, !canShow);
  RewardVideoOffer::Log(kWaitPlacement, canShow ? "Show" : "Hide");
  // Stopped by name first, so that only one countdown runs even right after SetSpinTime has
  // started its own.
  StopRoutine("CoStartTimer");
  StartRoutine("CoStartTimer", CoStartTimer());
}

// Reads the clock anew on each pass, so late wake-ups do not add up to a wrong countdown.
engine::Routine LuckySpinPopupHandler::CoStartTimer() {
  for (;;) {
    const engine::TimeSpan left = rewardTime ? *rewardTime - engine::WallClock::Now() : engine::TimeSpan::Zero();
    if (left.Ticks() <= 0) {
      SetLuckySpinState();
      co_return;
    }
    // The hours component: the wait is never a day long.
    const std::string text = D2(left.Hours()) + ":" + D2(left.Minutes()) + ":" + D2(left.Seconds());
    Write(timerText, text);
    Write(timerText2, text);
    co_await engine::WaitForSeconds{1};
  }
}

void LuckySpinPopupHandler::OnClickWatch() {
  HFSoundHelper::Play("common_button");
  engine::Ref<LuckySpinPopupHandler> self(this);
  RewardVideoOffer::Play(kWaitPlacement, [self](bool watched) {
    LuckySpinPopupHandler* popup = self.get();
    if (!popup || !watched) return;
    popup->SetSpinTime(kVideoHours);
    // If the shortened time has already passed, the wheel returns at once; otherwise the countdown
    // restarted by SetSpinTime goes on.
    if (popup->CanSpin()) popup->SetLuckySpinState();
    popup->isRewardAniStarted = false;
  });
}

void LuckySpinPopupHandler::OnClickClose() {
  HFSoundHelper::Play("common_button");
  // A prize on display is paid (if it is not yet) before the popup closes.
  if (isRewardAniStarted) {
    StartRoutine(CoClosePopup(true));
    return;
  }
  Scene::ClosePopup(kName, {});
}

void LuckySpinPopupHandler::LateUpdate() {
  // The labels are no children of the wheel, so they must be moved whenever its angle differs from
  // the one they were last placed for.
  if (WheelAngle() != labelsPlacedAt_) PlaceSegmentLabels();
}

void LuckySpinPopupHandler::PlaceSegmentLabels() {
  const engine::GameObject* w = wheel.get();
  if (!w) return;
  labelsPlacedAt_ = WheelAngle();
  // Only the place is turned, not the label, which keeps the text upright: a label straight above
  // the centre moves to its left after a turn of 90 degrees.
  const engine::Quaternion turn = w->transform().localRotation();
  const engine::Vector3 centre = w->transform().localPosition();
  for (size_t i = 0; i < segmentLabels.size() && i < segmentLabelPlaces.size(); ++i)
    if (engine::GameObject* label = segmentLabels[i].get())
      label->transform().SetLocalPosition(centre + turn * segmentLabelPlaces[i]);
}
