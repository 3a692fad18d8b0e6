/*
 * Shows the result of a cleared level and pays its rewards. OnEnterPopup reads the parameter, pays
 * a full box at once and sets up the views; CoStarAnimation then shows the stars and, on a first
 * clear, leads through CoRewardAnimation to CoTresureAnimation when the box is full. The claim and
 * video buttons end in coin flights that only animate coins already in the wallet. isCloseable
 * holds back the buttons and the back key while a reward is pending, and isClaim blocks a second
 * claim.
 */
#include "screens/clear_popup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "data/data_container.h"
#include "data/level.h"
#include "data/package.h"
#include "data/root.h"
#include "data/weekend_quest.h"
#include "data/weekend_quests.h"
#include "engine/player_prefs.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"
#include "platform/invariant_text.h"
#include "platform/wallet.h"
#include "puzzle/quest_helper.h"
#include "puzzle/score_info.h"
#include "scene/director.h"
#include "scene/locale.h"
#include "scene/scene.h"
#include "scene/sprite_progress_bar.h"
#include "screens/coin_flight.h"
#include "screens/view_refs.h"
#include "services/reward_video_ad.h"

using Hollyfen::Wallet;
using view_refs::Show;
using view_refs::Write;

namespace {

std::string Plus(int coins) { return "+" + std::to_string(coins); }

void PlayChest(const engine::Ref<engine::GameObject>& chest, std::string_view state) {
  engine::GameObject* go = chest.get();
  if (auto* animator = go ? go->GetComponent<engine::Animator>() : nullptr) animator->Play(state);
}

void SetBar(const engine::Ref<SpriteProgressBar>& bar, float percent) {
  if (SpriteProgressBar* b = bar.get()) b->SetPercent(percent);
}

// "Wait" in this popup means real seconds, so a slowed game does not slow the reward.
engine::WaitForSecondsRealtime Wait(float seconds) { return engine::WaitForSecondsRealtime{seconds}; }

}  // namespace

ClearPopupHandler::ClearPopupHandler() : GamePopupHandler(kName) {
  RegisterMessage("OnClickNext", [this](const std::any&) { OnClickNext(); });
  RegisterMessage("OnClickReplay", [this](const std::any&) { OnClickReplay(); });
  RegisterMessage("OnClickClose", [this](const std::any&) { OnClickClose(); });
  RegisterMessage("OnClickClaim", [this](const std::any&) { OnClickClaim(); });
  RegisterMessage("OnClickDoubleReward", [this](const std::any&) { OnClickDoubleReward(); });
  RegisterMessage("OnClickReward", [this](const std::any&) { OnClickReward(); });
  AnswerBackKey([this] { OnEscape(); });
}

// Counts in package order and stops at the first missing or locked package. A cleared package adds
// all its levels without reading their records; an open one adds only its cleared levels. A
// cleared package of 10, an open one with 3 cleared levels and then a locked one give 13.
int ClearPopupHandler::GetClearLevelCount(const Data::Root& root) {
  int n = 0;
  for (const auto& package : root.packages) {
    if (!package || package->record().locked) break;
    if (package->record().isClear) {
      n += static_cast<int>(package->levels.size());
      continue;
    }
    for (const auto& l : package->levels)
      if (l && l->record().isClear) ++n;
  }
  return n;
}

// The first box takes 4 levels and each later one 8. n = 3 gives 75, n = 4 gives 100, n = 5 gives
// one step of 12.5 since (5 + 4) % 8 = 1, and n = 12 gives 100 again. n = 0 gives 100 as well, so
// callers have to tell "nothing yet" from a full box themselves.
float ClearPopupHandler::BoxProgress(int n) {
  const int step = n <= 4 ? n % 4 : (n + 4) % 8;
  if (step == 0) return 100;
  return n <= 4 ? 25.0f * static_cast<float>(step) : 12.5f * static_cast<float>(step);
}

// Boxes fill at 4, 12, 20 and 28 levels, which take entries 0 to 3 of the table: n = 20 gives 24 /
// 8 - 1 = 2. Every count above 28 takes the last entry.
int ClearPopupHandler::BoxCoins(int n) {
  if (n > 28) return levelClearCoin.back();
  // n = 0 fills no box (it would index before the table); the first box is the one of 4 levels.
  const int index = std::max(0, (n + 4) / 8 - 1);
  return levelClearCoin[static_cast<size_t>(index)];
}

// Expects a vector of at least four values in fixed order: level, score, first clear, play-test.
// The fields are reset first, so a wrong or short parameter, or a single value of another type,
// leaves defaults and nothing from an earlier opening.
void ClearPopupHandler::ReadParam(const std::any& param) {
  level = nullptr;
  scoreInfo.reset();
  isFirstClear = isEdit = false;
  const auto* values = std::any_cast<std::vector<std::any>>(&param);
  if (!values || values->size() < 4) return;
  if (const auto* l = std::any_cast<Data::Level*>(&(*values)[0])) level = *l;
  if (const auto* s = std::any_cast<std::shared_ptr<ScoreInfo>>(&(*values)[1])) scoreInfo = *s;
  if (const bool* b = std::any_cast<bool>(&(*values)[2])) isFirstClear = *b;
  if (const bool* b = std::any_cast<bool>(&(*values)[3])) isEdit = *b;
}

void ClearPopupHandler::OnEnterPopup(const std::any& param) {
  PlaySound("popup_in");
  ReadParam(param);
  // The score is read below without a check, so a missing one is replaced by a default ScoreInfo.
  if (!scoreInfo) scoreInfo = std::make_shared<ScoreInfo>();
  const int number = level ? level->levelNumber : 0;

  Write(levelNumber, Locale::GetString("level_prefix") + std::to_string(number + 1));
  Write(score, scoreInfo->score == 0 ? std::string("0") : Hollyfen::InvariantText::N0(scoreInfo->score));
  // Read before the box is paid, so the text shows the old total and CoCoinFlight can count it up
  // to the new one.
  coinCount = Wallet::GetItemCount("coin");
  Write(coinText, Hollyfen::InvariantText::N0(coinCount));

  for (const auto* view : {&rewardCoinRoot, &btnDoubleReward, &btnClaim, &btnClaim2, &btnReward, &btnNext2, &best, &top})
    Show(*view, false);
  for (const auto& star : stars) Show(star, false);
  CoinFlight::Hide(coins);
  Show(btnNext, true);
  isClaim = false;
  isBoxFull = false;
  rewardCoin = 0;
  PlayChest(rewardbox, "idle");

  const Data::Root* root = Data::DataContainer<Data::Root>::Data();
  const int n = root ? GetClearLevelCount(*root) : 0;
  clearLevelCount = n;
  progressPercent = 0;
  if (isFirstClear) {
    progressPercent = BoxProgress(n);
    // The box fills only outside play-tests, and never pays a level twice.
    isBoxFull = !isEdit && progressPercent >= 100 && n > 0 && level && !level->record().isGainReward;
    // A full box has to be claimed before the popup can be left.
    isCloseable = !isBoxFull;
    if (isBoxFull) {
      rewardCoin = BoxCoins(n);
      // Paid on entry and not on the tap, so the coins do not depend on the animation or on the
      // claim button being reached.
      PayBox(rewardCoin);
    }
    // The bar starts one level back and CoRewardAnimation moves it to progressPercent: with n = 3
    // it runs from 50 to 75.
    clearLevelCount = n - 1;
  } else {
    isCloseable = true;
  }
  // When the level before filled a box, the bar has to start empty: with n = 5, BoxProgress(4) is
  // 100 and is shown as 0, then rises to 12.5.
  const float shown = BoxProgress(clearLevelCount);
  SetBar(progress, shown >= 100 ? 0 : shown);

  const Data::Package* first = root && !root->packages.empty() ? root->packages.front().get() : nullptr;
  // The size is tested before indexing, so a short first package counts as a gate level not yet
  // cleared.
  const bool gateLevelCleared = first && first->levels.size() > kVideoGateLevelIndex &&
                                first->levels[kVideoGateLevelIndex] &&
                                first->levels[kVideoGateLevelIndex]->record().isClear;
  // A clear that fills the box gets no video offer and does not advance clearCount. A repeated
  // clear keeps progressPercent at 0, so it does both.
  if (!isEdit && progressPercent < 100 && gateLevelCleared) {
    SetNextButton();
    ++Director::clearCount;
  }
  // Has to follow SetNextButton, because the note's place depends on whether btnNext2 is showing.
  SetQuestNoti();
  StartRoutine(CoStarAnimation());
}

// Also used for the extra coins of a watched video. isGainReward is what keeps OnEnterPopup from
// paying this level's box again, so it is set before the level is saved; the last call writes the
// preferences out.
void ClearPopupHandler::PayBox(int coins) {
  Wallet::Gain("coin", coins, kBoxPlacement);
  if (level) level->record().isGainReward = true;
  Wallet::Save();
  if (level) level->SaveContext();
  engine::PlayerPrefs::Save();
}

// Offers the video on every fourth count: with clearCount at 3, 7 or 11 the test (count + 1) % 4
// is 0. The caller raises the count afterwards even when no video was available, so a missed offer
// comes round again four counts later.
void ClearPopupHandler::SetNextButton() {
  // The first clear of this level sets the count to 3, which makes the offer due at once.
  if (isFirstClear && level && level->levelNumber == kFirstVideoOfferLevel) Director::clearCount = 3;
  if ((Director::clearCount + 1) % 4 != 0) {
    Show(top, false);
    Show(btnReward, false);
    Show(btnNext, true);
    Show(btnNext2, false);
  } else if (RewardVideoAd::IsPossibleToShowVideo()) {
    Show(top, true);
    Show(btnReward, true);
    Show(btnNext2, true);
    Show(btnNext, false);
    LogRewardAds(kVideoPlacement, "Show");
  } else {
    Show(btnReward, false);
    Show(btnNext2, false);
    Show(btnNext, true);
    LogRewardAds(kVideoPlacement, "Hide");
  }
}

void ClearPopupHandler::SetQuestNoti() {
  QuestHelper::Init();
  engine::GameObject* note = questNoti.get();
  if (!note) return;
  if (!QuestHelper::IsShowWeekendQuest()) {
    note->SetActive(false);
    return;
  }
  const engine::GameObject* next2 = btnNext2.get();
  // The note moves aside when the extra Next button of the video layout is showing.
  note->transform().SetLocalPosition(next2 && next2->activeSelf() ? kQuestNotePlaceWithVideo : kQuestNotePlace);
  note->SetActive(true);
  const Data::WeekendQuests* quest = QuestHelper::GetEvent();
  if (quest && !quest->collectBlocks.empty())
    view_refs::SetSprite(collectIcon, QuestHelper::GetSpriteName(quest->collectBlocks.front().blockNumber,
                                                                 quest->collectBlocks.front().color));
  // A missing quest or a stage outside the list gives 0, so the calls below need no range checks
  // of their own.
  auto quantity = [quest](int stage) {
    return quest && stage >= 0 && static_cast<size_t>(stage) < quest->quests.size()
               ? quest->quests[static_cast<size_t>(stage)].quantity
               : 0;
  };
  const int s = QuestHelper::GetQuestNumber();
  // With a reward waiting, the quest number already points past the finished stage, so the amount
  // is that of s - 1, shown as full: a quantity of 30 reads "30/30".
  if (QuestHelper::HasReward()) {
    const std::string done = std::to_string(quantity(s - 1));
    // Beyond stage 2 with no reward waiting there is nothing left to collect, and the note is
    // hidden.
    Write(collectText, done + "/" + done);
  } else if (s > 2) {
    note->SetActive(false);
  } else {
    Write(collectText, std::to_string(QuestHelper::GetCollectCount()) + "/" + std::to_string(quantity(s)));
  }
}

void ClearPopupHandler::OnLeavePopup() { PlaySound("popup_out"); }

// A tap or key may arrive when the popup is no longer open; the close is then dropped.
void ClearPopupHandler::CloseWith(ClearType type) {
  if (Scene::IsPopupOpen(kName)) Close(type);
}

void ClearPopupHandler::OnClickNext() {
  if (!isCloseable) return;
  PlayButtonSound();
  CloseWith(ClearType::Next);
}

void ClearPopupHandler::OnClickReplay() {
  if (!isCloseable) return;
  PlayButtonSound();
  CloseWith(ClearType::Replay);
}

void ClearPopupHandler::OnClickClose() {
  if (!isCloseable) return;
  PlayButtonSound();
  CloseWith(ClearType::Close);
}

// Obeys the same guard as the close button but plays no button sound.
void ClearPopupHandler::OnEscape() {
  if (isCloseable) CloseWith(ClearType::Close);
}

// Pays nothing, since the box was paid on entry; it starts the flight that ends by making the
// popup closeable again.
void ClearPopupHandler::OnClickClaim() {
  if (isClaim) return;
  isCloseable = false;
  PlayButtonSound();
  StartRoutine(CoCoinAnimation());
}

void ClearPopupHandler::OnClickDoubleReward() {
  if (isClaim) return;
  isCloseable = false;
  PlayButtonSound();
  // The box was paid on entry: a video not watched, or no network, leaves it at its plain amount.
  isClaim = true;  // no second tap while the video plays
  // The callback starts the flight whether or not the video was watched, and a false return starts
  // it below. One of them has to run, because isCloseable stays false until CoCoinAnimation ends.
  const bool asked = PlayRewardVideo(kBoxPlacement, [this](bool watched) {
    if (watched) {
      // The text shows the whole sum while PayBox adds only the missing part: a box of 100 reads
      // "+300" and 200 more are paid.
      Write(rewardCoinText, Plus(3 * rewardCoin));
      PayBox(2 * rewardCoin);  // three times the box in all
    }
    StartRoutine(CoCoinAnimation());
  });
  if (!asked) StartRoutine(CoCoinAnimation());
}

void ClearPopupHandler::OnClickReward() {
  if (isClaim) return;
  isCloseable = false;
  PlayButtonSound();
  isClaim = true;  // no second tap while the video plays
  // Undoes the lock and goes on as Next. isCloseable has to be true before OnClickNext, which
  // otherwise returns at once.
  auto leave = [this] {
    isClaim = false;
    isCloseable = true;
    OnClickNext();
  };
  const bool asked = PlayRewardVideo(kVideoPlacement, [this, leave](bool watched) {
    if (!watched) {
      leave();
      return;
    }
    // Unlike the box, these coins are paid only here, after the video was watched, and saved
    // before the animation starts.
    Wallet::Gain("coin", kVideoCoins, kVideoPlacement);
    Wallet::Save();
    StartRoutine(CoCoinAnimation2());
  });
  if (!asked) leave();
}

engine::Routine ClearPopupHandler::CoStarAnimation() {
  co_await Wait(0.4f);
  // Limited to the number of star views, so a higher star count cannot index past them.
  const int earned = std::min(scoreInfo ? scoreInfo->star : 0, static_cast<int>(stars.size()));
  for (int i = 0; i < earned; ++i) {
    if (engine::GameObject* star = stars[static_cast<size_t>(i)].get()) {
      star->transform().SetLocalScale({1, 1, 1});
      if (auto* sprite = star->GetComponent<engine::SpriteRenderer>()) sprite->SetColor(engine::Color::white());
    }
  }
  // Each star grows for 0.2 seconds and settles for another 0.2 before the next begins, so three
  // stars take 1.2 seconds after the opening pause of 0.4.
  for (int i = 0; i < earned; ++i) {
    engine::GameObject* star = stars[static_cast<size_t>(i)].get();
    if (star) {
      star->SetActive(true);
      engine::Tween::Scale(star->transform(), 2.0f, 0.2f);
    }
    co_await Wait(0.2f);
    // Looked up again because the object may have been destroyed during the wait.
    if ((star = stars[static_cast<size_t>(i)].get())) {
      engine::Tween::Scale(star->transform(), 1.0f, 0.2f).SetEase(engine::Ease::OutBack);
      PlaySound("clear_star" + std::to_string(i + 1));
    }
    co_await Wait(0.2f);
    if (static_cast<size_t>(i) < particle.size())
      if (engine::ParticleSystem* p = particle[static_cast<size_t>(i)].get()) p->Play();
  }
  // A score equal to the stored best also earns the badge.
  if (level && scoreInfo && scoreInfo->score >= level->record().bestScore) {
    PlaySound("clear_highscore");
    if (engine::GameObject* badge = best.get()) {
      badge->SetActive(true);
      badge->transform().SetLocalScale({1.2f, 1.2f, 1.2f});
      engine::Tween::Scale(badge->transform(), 1.0f, 0.3f);
      if (auto* sprite = badge->GetComponent<engine::SpriteRenderer>()) {
        // The tween outlives this block, so its callbacks hold a Ref and test it, where a plain
        // pointer could outlive the sprite.
        engine::Ref<engine::SpriteRenderer> s(sprite);
        sprite->SetColor(engine::Color::white().WithAlpha(0));
        engine::Tween::ToColor(
            sprite, [s] { return s ? s->color() : engine::Color::white(); },
            [s](engine::Color c) {
              if (s) s->SetColor(c);
            },
            engine::Color::white(), 0.3f);
      }
    }
  }
  // Started last, so the bar begins to move only after the stars and the badge have been set
  // going.
  if (isFirstClear) StartRoutine(CoRewardAnimation());
}

engine::Routine ClearPopupHandler::CoRewardAnimation() {
  engine::Ref<SpriteProgressBar> bar = progress;
  if (SpriteProgressBar* b = bar.get()) {
    engine::Tween::To([bar] { return bar ? bar->Percent() : 0.0f; },
                      [bar](float v) {
                        if (bar) bar->SetPercent(v);
                      },
                      progressPercent, 0.6f)
        .SetTarget(b);
  }
  // As long as the bar's tween, so the chest opens when the bar has reached its end.
  co_await Wait(0.6f);
  if (isBoxFull) {
    Show(top, true);
    StartRoutine(CoTresureAnimation());
    if (SpriteProgressBar* b = bar.get()) {
      // The tween is stopped before the bar is emptied; one still running would write its own
      // value over the 0.
      engine::TweenManager::KillByTarget(b);
      b->SetPercent(0);
    }
  }
}

engine::Routine ClearPopupHandler::CoTresureAnimation() {
  PlayChest(rewardbox, "open");
  PlaySound("clear_gift");
  co_await Wait(0.1f);
  Write(rewardCoinText, Plus(rewardCoin));
  if (engine::GameObject* root = rewardCoinRoot.get()) {
    // Shown at scale 0, so the amount is active but invisible until the tween a second later makes
    // it grow.
    root->transform().SetLocalScale({0, 0, 0});
    root->SetActive(true);
  }
  co_await Wait(1.0f);
  if (engine::GameObject* root = rewardCoinRoot.get()) engine::Tween::Scale(root->transform(), 1.0f, 0.3f);
  // Up to kLastPlainBoxLevel, and without a level, there is a plain claim with no video offer.
  if (!level || level->levelNumber <= kLastPlainBoxLevel) {
    Show(btnClaim2, true);
  } else if (RewardVideoAd::IsPossibleToShowVideo()) {
    Show(btnDoubleReward, true);
    LogRewardAds(kBoxPlacement, "Show");
    // The plain claim appears a second after the offer to multiply the reward.
    co_await Wait(1.0f);
    Show(btnClaim, true);
  } else {
    Show(btnClaim2, true);
    LogRewardAds(kBoxPlacement, "Hide");
  }
}

// Shared by the box and the video. The coins are already in the wallet, so this counts the text up
// to the new total while the icons fly; isClaim is set first to shut out further claims.
engine::Routine ClearPopupHandler::CoCoinFlight(engine::Vector3 from) {
  isClaim = true;
  co_await Wait(0.1f);
  coinCount = Wallet::GetItemCount("coin");
  StartRoutine(CoinFlight::CountUp(coinText, "coin"));
  // The same coin views serve both rewards, so their root is first moved to the place this flight
  // starts from.
  if (engine::GameObject* root = coinsRoot.get()) root->transform().SetLocalPosition(from);
  engine::Routine flight = CoinFlight::Fly(
      coins, topCoinIcon, [](engine::GameObject& coin) { coin.transform().SetLocalPosition({0, 0, 0}); }, false);
  co_await std::move(flight);
  co_await Wait(0.2f);
}

engine::Routine ClearPopupHandler::CoCoinAnimation() {
  engine::Routine flight = CoCoinFlight(chestCoinsPlace);
  co_await std::move(flight);
  PlayChest(rewardbox, "idle");
  // Everything belonging to the box is hidden once the coins have landed, which leaves the
  // ordinary buttons to use.
  for (const auto* view : {&btnDoubleReward, &btnClaim, &btnClaim2, &rewardCoinRoot}) Show(*view, false);
  const int number = level ? level->levelNumber : -1;
  const Data::Root* root = Data::DataContainer<Data::Root>::Data();
  Data::UserData* user = root ? root->userdata.get() : nullptr;
  // Asked only on the listed levels, and only while the player's record does not have
  // isOpendReview set.
  if (std::find(kHavingFunLevels.begin(), kHavingFunLevels.end(), number) != kHavingFunLevels.end() && user &&
      !user->record().isOpendReview)
    Scene::ShowPopup(kHavingFunPopup);
  // Releases the lock that a full box has held since entry; from here Next, Replay, Close and the
  // back key work.
  isCloseable = true;
}

// Unlike CoCoinAnimation it leaves by itself as Next, so the player need not tap again after the
// video.
engine::Routine ClearPopupHandler::CoCoinAnimation2() {
  engine::Routine flight = CoCoinFlight(videoCoinsPlace);
  co_await std::move(flight);
  isCloseable = true;
  // The coins are paid; the popup leaves as soon as the screen manager takes the close.
  PlayButtonSound();
  CloseWhenAllowed(ClearType::Next);
}
