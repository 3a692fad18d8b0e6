/*
 * Switches one popup between the new-week notice and the completion card, and pays the card's
 * reward. OnEnterPopup takes the type from its parameter, resets the claim and initialises
 * ChallengeHelper before SetUI reads the end date and the prize. SetUI and PayReward both ask
 * GetWeekdaysReward, so the reward shown and the reward paid have one source.
 */
#include "events/challenge_alert_popup.h"

#include <array>

#include "events/challenge_scene_handler.h"
#include "platform/vantlog_helper.h"
#include "platform/wallet.h"
#include "puzzle/quest_helper.h"
#include "screens/challenge_helper.h"
#include "screens/view_refs.h"

using Hollyfen::Wallet;

namespace {

constexpr engine::Vector3 kStartRewardPlace{0, -1.1f, 0};
constexpr engine::Vector3 kCompleteRewardPlace{0, -1.45f, 0};
constexpr engine::Vector3 kCoinScale{1.3f, 1.3f, 1};
constexpr engine::Vector3 kItemScale{1, 1, 1};

}  // namespace

ChallengeAlertPopupHandler::ChallengeAlertPopupHandler()
    : RewardAlertPopupHandler(kName, CHALLENGE_ALERT_RESULT::PLAY, CHALLENGE_ALERT_RESULT::CLOSE) {
  // The back key closes only the notice; on the completion card this callback does nothing, so the
  // reward is not skipped that way.
  AnswerBackKey([this] {
    if (type == CHALLENGE_ALERT_TYPE::START) Close(CHALLENGE_ALERT_RESULT::CLOSE);
  });
}

void ChallengeAlertPopupHandler::OnEnterPopup(const std::any& param) {
  PlaySound("popup_in");
  // The pointer form of any_cast gives null for an empty or different parameter, which falls back
  // to START, where CanClaim refuses a claim.
  const auto* t = std::any_cast<CHALLENGE_ALERT_TYPE>(&param);
  type = t ? *t : CHALLENGE_ALERT_TYPE::START;
  ResetClaim();
  ChallengeHelper::Init();
  SetUI();
}

void ChallengeAlertPopupHandler::OnLeavePopup() {
  StopRoutine(timer_);
  PlaySound("popup_out");
}

void ChallengeAlertPopupHandler::SetTopIcons(const std::string& itemId) {
  flights.SetTopIcons(QuestHelper::GetRewardSpriteName("coin"), QuestHelper::GetRewardSpriteName(itemId));
}

void ChallengeAlertPopupHandler::SetUI() {
  view_refs::Show(top, false);
  const bool isStart = type == CHALLENGE_ALERT_TYPE::START;
  view_refs::Show(clearConfetti, !isStart);
  view_refs::Show(complete, !isStart);
  view_refs::Show(start, isStart);
  if (engine::GameObject* box = reward.get())
    box->transform().SetLocalPosition(isStart ? kStartRewardPlace : kCompleteRewardPlace);
  // SetUI can run again, so an earlier countdown is stopped before another could write to the same
  // label.
  StopRoutine(timer_);
  if (isStart) timer_ = StartRoutine(ChallengeSceneHandler::CoChallengeTimer(challengeTime, ChallengeHelper::GetWeekdaysEndDate()));
  flights.Hide();

  // The first number is the coin amount; the second selects the item, of which one is given.
  const std::array<int, 2> prize = ChallengeHelper::GetWeekdaysReward();
  const std::string itemId = QuestHelper::GetItemId(prize[1]);
  if (rewardItems.size() > 0 && rewardItems[0])
    rewardItems[0]->Reset(QuestHelper::GetRewardSpriteName("coin"), prize[0], "{0}", kCoinScale);
  if (rewardItems.size() > 1 && rewardItems[1])
    rewardItems[1]->Reset(QuestHelper::GetRewardSpriteName(itemId), 1, "{0}", kItemScale);
  SetTopIcons(itemId);
  flights.WriteTopCounts("coin", itemId);
}

void ChallengeAlertPopupHandler::OnClickClose() {
  PlayButtonSound();
  // On the completion card the close button claims the reward as Get does.
  if (type == CHALLENGE_ALERT_TYPE::START)
    Close(CHALLENGE_ALERT_RESULT::CLOSE);
  else
    OnClickGet();
}

std::optional<std::pair<std::string, std::string>> ChallengeAlertPopupHandler::PayReward() {
  const std::array<int, 2> prize = ChallengeHelper::GetWeekdaysReward();
  const std::string itemId = QuestHelper::GetItemId(prize[1]);
  SetTopIcons(itemId);
  Wallet::Gain("coin", prize[0], "Challenge");
  Wallet::Gain(itemId, 1, "Challenge");
  VantlogHelper::logEvent("Earn_Challenge_Complete", {std::string("coin"), std::to_string(prize[0])});
  VantlogHelper::logEvent("Earn_Challenge_Complete", {itemId, std::string("1")});
  // One save covers both gains, so it has to follow them.
  Wallet::Save();
  ChallengeHelper::SaveWeekdaysQuestGetReward();
  return std::pair<std::string, std::string>{"coin", itemId};
}
