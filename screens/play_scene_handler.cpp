/*
 * Drives the level-play screen by handing the chosen level to the puzzle controller and turning
 * the controller's events into labels, popups, sounds and animations. DoDataExchange takes the
 * level from the shared data root, fits the board, subscribes and loads; the controller's ready
 * event then opens the ribbon popup, and its closing runs GameStart. From there the On... handlers
 * answer the controller until Unsubscribe. The board must be fitted before the bars are placed,
 * because their positions are computed from the cell size. isProgressLevel marks a stage that has
 * been started and not yet closed, and OnLeaveScene relies on it.
 */
#include "screens/play_scene_handler.h"

#include <map>
#include <string>
#include <utility>

#include "data/data_container.h"
#include "data/level.h"
#include "data/root.h"
#include "engine/date_time.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"
#include "platform/debugger.h"
#include "platform/hf_pool.h"
#include "platform/hf_sound_helper.h"
#include "platform/vantlog_helper.h"
#include "platform/wallet.h"
#include "puzzle/bubble_grid.h"
#include "puzzle/bubble_score_handler.h"
#include "puzzle/coordinate.h"
#include "puzzle/quest_helper.h"
#include "scene/director.h"
#include "scene/fernly_banner_anchor.h"
#include "scene/layout_design.h"
#include "scene/locale.h"
#include "scene/notification_hooks.h"
#include "scene/scene.h"
#include "scene/scene_params.h"
#include "services/google_ad_mob_controller.h"
#include "screens/timed_offer_schedule.h"
#include "screens/player_record.h"
#include "screens/weekend_quest_popups.h"

using engine::Vector3;
using Hollyfen::Debugger;
using Hollyfen::HFSoundHelper;

namespace {

// The top bar's height over the board, in world units.
constexpr float kTopBarHeight = 1.6f;
// The aim's area ends this far above the bottom bar's line (the launcher's row).
constexpr float kBottomBarHeight = 2.6f;
// A fall ends this far below the view.
constexpr float kDropBelowView = 1.5f;
// World z for a quest point's label; CoQuestPoint takes only x and y from the event and replaces z
// with this.
constexpr float kQuestPointZ = -55;
// PlayAnimation and CoClearAnimation both start this state by name, so every animator they use
// needs a state called exactly this.
constexpr const char* kPlayState = "play";

// Can be null, so DoDataExchange checks it before reading the level.
Data::Root* Root() { return Data::DataContainer<Data::Root>::Data(); }

// Reads the position back and changes y alone, so the x and z given by the layout survive. A null
// object is skipped.
void SetLocalY(engine::GameObject* go, float y) {
  if (!go) return;
  Vector3 p = go->transform().localPosition();
  p.y = y;
  go->transform().SetLocalPosition(p);
}

}  // namespace

// Messages are matched by their text, so renaming one here also means renaming it where it is
// sent.
PlaySceneHandler::PlaySceneHandler() {
  RegisterHandlerMessages(this);
  RegisterTutorialMessage(this);
  RegisterMessage("OnEscape", [this](const std::any&) { OnEscape(); });
  RegisterMessage("OnClickPause", [this](const std::any&) { OnClickPause(); });
  RegisterMessage("OnClickAddMove", [this](const std::any&) { OnClickAddMove(); });
  RegisterMessage("OnClickBallChange", [this](const std::any&) { OnClickBallChange(); });
  RegisterMessage("OnClickFire", [this](const std::any&) { OnClickFire(); });
  RegisterMessage("OnClickLightning", [this](const std::any&) { OnClickLightning(); });
  RegisterMessage("OnClickRainbow", [this](const std::any&) { OnClickRainbow(); });
  RegisterMessage("OnClickBeam", [this](const std::any&) { OnClickBeam(); });
  RegisterMessage("OnClickItemCancel", [this](const std::any&) { OnClickItemCancel(); });
}

// Remembers the launcher's place relative to its parent, so that CoKeepLauncherOnBar can put it
// back there after a slide.
void PlaySceneHandler::Awake() {
  SetActive(xmasDeco.get(), Director::IsChristmas());
  if (PuzzleCtrl* pc = puzzleCtrl.get(); pc && pc->shooterBoard) launcherRest_ = pc->shooterBoard->transform().localPosition();
}

// levelNumber counts from 0, so the first level gives "Level_1"; "Level_0" means that no level is
// set. Analytics events carry this name.
std::string PlaySceneHandler::LevelName() const {
  return "Level_" + std::to_string(currentlevel ? currentlevel->levelNumber + 1 : 0);
}

// Null is accepted, so callers can pass the get() of an optional scene object without checking it
// first.
void PlaySceneHandler::SetActive(engine::GameObject* go, bool active) {
  if (go) go->SetActive(active);
}

void PlaySceneHandler::SetMoveLabel(int32_t count) {
  if (engine::TextMesh* label = remainCount.get()) label->SetText(std::to_string(count));
}

// ----- the screen manager's messages -----

void PlaySceneHandler::DoDataExchange() {
  // The level is not a parameter: whoever opens the screen must set the root's currentLevel
  // beforehand.
  Data::Root* root = Root();
  currentlevel = root ? root->currentLevel : nullptr;
  FitBoard(FernlyBannerAnchor::GetScreenSize());
  // Stops before subscribing and loading, so without a level no ready event arrives and play never
  // begins.
  if (!currentlevel || !puzzleCtrl) {
    Debugger::LogError("PlaySceneHandler.DoDataExchange : there is no level to play");
    return;
  }
  if (engine::TextMesh* label = info.get())
    label->SetText(Locale::GetString("level_prefix") + std::to_string(currentlevel->levelNumber + 1));
  // Listened to before the load: a slide of a second or less reports ready within the load itself.
  Subscribe();
  LoadLevel(false);
  SetActive(addMove.get(), false);
  SetMoveLabel(currentlevel->boardCondition.moveCount);
}

// The parameter must be a ParamDictionary holding exactly a bool and an int. any_cast does not
// convert, so an "isEdit" of int 1 is refused just like a missing key.
void PlaySceneHandler::OnEnterScene(const std::any& param) {
  const auto* params = std::any_cast<ParamDictionary>(&param);
  // Without a dictionary this is an empty iterator that must not be compared or read; the tests
  // below check params first for that reason.
  const auto edit = params ? params->find("isEdit") : ParamDictionary::const_iterator{};
  const auto moves = params ? params->find("addMoveCount") : ParamDictionary::const_iterator{};
  const bool* flag = params && edit != params->end() ? std::any_cast<bool>(&edit->second) : nullptr;
  const bool hasMoves = params && moves != params->end() && std::any_cast<int>(&moves->second);
  if (!flag || !hasMoves) {
    // The caller's error: the entry stops, and nothing listens to the level.
    Debugger::LogError("PlaySceneHandler.OnEnterScene : the parameter is not {\"isEdit\": bool, \"addMoveCount\": int}");
    // DoDataExchange may have subscribed already, so refusing the parameter has to undo that.
    Unsubscribe();
    return;
  }
  isEdit = *flag;
  Subscribe();
}

// LoadLevel raises isProgressLevel only after starting a stage and returns earlier for a
// challenge, so the flag decides whether there is a stage to close here.
void PlaySceneHandler::OnLeaveScene() {
  Unsubscribe();
  // A way out the screen did not take itself (another screen was asked for) still closes the stage.
  if (isProgressLevel) EndStage(false, -1);
  if (Director* director = Director::Instance()) director->BGMSetting();
}

// Works only while the launcher is at rest. Unlike the pause button it does not ask for the PLAY
// state, makes no sound, and switches aiming off before the popup opens.
void PlaySceneHandler::OnEscape() {
  PuzzleCtrl* pc = puzzleCtrl.get();
  if (!pc || pc->shooterState != ShooterState::Stay) return;
  pc->SetAimDisable();
  ShowPausePopup();
}

// Needs both a resting launcher and a game in play; otherwise the tap is dropped without a sound.
void PlaySceneHandler::OnClickPause() {
  PuzzleCtrl* pc = puzzleCtrl.get();
  if (!pc || pc->shooterState != ShooterState::Stay || pc->State() != GAMESTATE::PLAY) return;
  HFSoundHelper::Play(HFSoundHelper::buttonClipName);
  ShowPausePopup();
}

void PlaySceneHandler::OnClickAddMove() {
  PuzzleCtrl* pc = puzzleCtrl.get();
  if (!pc || pc->shooterState != ShooterState::Stay) return;
  HFSoundHelper::Play(HFSoundHelper::buttonClipName);
  OpenPopup(
      "MoreBubblesPopup", {}, true,
      [this](const std::any& result) {
        // Only a bool true adds moves. Any other result type gives a null pointer here and counts
        // as not bought, as does the false passed when the popup does not exist.
        const bool* bought = std::any_cast<bool>(&result);
        if (bought && *bought) Continue(kMoreBubblesMoves, true);
      },
      false);
}

// ----- subscriptions -----

void PlaySceneHandler::Subscribe() {
  // Both DoDataExchange and OnEnterScene call this; the flag makes the second call do nothing,
  // otherwise each event would be handled twice. Without a controller the flag stays down, so a
  // later call can still subscribe.
  PuzzleCtrl* pc = puzzleCtrl.get();
  if (!pc || subscribed_) return;
  subscribed_ = true;
  pc->onRemainCount.Add<&PlaySceneHandler::OnRemainCount>(this);
  pc->onMoveLeft.Add<&PlaySceneHandler::OnMoveLeft>(this);
  pc->onClearRemainCount.Add<&PlaySceneHandler::OnClearRemainCount>(this);
  pc->onPuzzleClearStart.Add<&PlaySceneHandler::OnPuzzleClearStart>(this);
  pc->onPuzzleClear.Add<&PlaySceneHandler::OnPuzzleClear>(this);
  pc->onUseItem.Add<&PlaySceneHandler::OnUseItem>(this);
  pc->onPuzzleFail.Add<&PlaySceneHandler::OnPuzzleFail>(this);
  pc->onPuzzleReady.Add<&PlaySceneHandler::OnPuzzleReady>(this);
  pc->DOScale.Add<&PlaySceneHandler::OnDOScale>(this);
  pc->onFireReset.Add<&PlaySceneHandler::OnFireReset>(this);
  pc->onBoosterFire.Add<&PlaySceneHandler::OnBoosterFire>(this);
  pc->onBoosterBeam.Add<&PlaySceneHandler::OnBoosterBeam>(this);
  pc->onClearAnimation.Add<&PlaySceneHandler::OnClearAnimation>(this);
  pc->onQuestPoint.Add<&PlaySceneHandler::OnQuestPoint>(this);
  // The wallet and banner callbacks are static and can outlive this screen, while the lambdas hold
  // a bare this. The tokens are kept so that Unsubscribe can remove them.
  walletToken_ = Hollyfen::Wallet::itemChangedCallback.Add(
      [this](const Hollyfen::InventoryItem& item, int delta) { OnChangedItem(item, delta); });
  bannerToken_ = GoogleAdMobController::OnBannerLoaded.Add([this] { OnBannerLoaded(); });
}

void PlaySceneHandler::Unsubscribe() {
  if (PuzzleCtrl* pc = puzzleCtrl.get()) {
    pc->onRemainCount.RemoveObject(this);
    pc->onMoveLeft.RemoveObject(this);
    pc->onClearRemainCount.RemoveObject(this);
    pc->onPuzzleClearStart.RemoveObject(this);
    pc->onPuzzleClear.RemoveObject(this);
    pc->onUseItem.RemoveObject(this);
    pc->onPuzzleFail.RemoveObject(this);
    pc->onPuzzleReady.RemoveObject(this);
    pc->DOScale.RemoveObject(this);
    pc->onFireReset.RemoveObject(this);
    pc->onBoosterFire.RemoveObject(this);
    pc->onBoosterBeam.RemoveObject(this);
    pc->onClearAnimation.RemoveObject(this);
    pc->onQuestPoint.RemoveObject(this);
  }
  // Outside the controller check on purpose: these callbacks point at this screen even when the
  // controller is already gone.
  Hollyfen::Wallet::itemChangedCallback.Remove(walletToken_);
  GoogleAdMobController::OnBannerLoaded.Remove(bannerToken_);
  walletToken_ = bannerToken_ = 0;
  subscribed_ = false;
}

// ----- board fit and the bars -----

void PlaySceneHandler::FitBoard(engine::Vector2 screen) {
  // Cells fill the width unless the rows would then be too tall for the space left by the bars.
  // With, say, 10 columns and 12 rows, a width of 10 gives cells of 1 and rows 10.392 high; if
  // only 9.5 is left, the cell shrinks to 9.5 / 10.392, about 0.914. A screen without width, or no
  // taller than the bars, keeps the previous cell size.
  if (screen.x > 0 && screen.y > kBarsHeight) {
    float cell = screen.x / static_cast<float>(Coordinate::width);
    const float rows = static_cast<float>(Coordinate::height) * 0.866f;
    if (cell * rows > screen.y - kBarsHeight) cell = (screen.y - kBarsHeight) / rows;
    Coordinate::SetCellSize(cell);
  }
  // Read after SetCellSize, so the walls follow the new size. Ten columns of width 1 put them at
  // -5 and 5.
  const float half = 0.5f * static_cast<float>(Coordinate::width) * Coordinate::sizeX;
  if (engine::GameObject* wall = leftLine.get()) wall->transform().SetLocalPosition({-half, 0, 0});
  if (engine::GameObject* wall = rightLine.get()) wall->transform().SetLocalPosition({half, 0, 0});
}

// Call it after FitBoard, since it reads Coordinate::sizeY, and before the controller loads the
// level.
void PlaySceneHandler::PlaceBars() {
  // The view as the banner anchor measured it; without a main camera, the design's band.
  const engine::Vector2 view = FernlyBannerAnchor::totalpoint();
  // The view is centred on y 0, so half its height is its top. A height of 20 gives a top of 10
  // and a board top of 10 - 1.6 = 8.4; with a sizeY of 1 the board's home is then at 7.9.
  const float viewTop = view.y > 0 ? view.y / 2 : LayoutDesign::kBandHalfHeight;
  SetLocalY(top.get(), viewTop);
  if (engine::GameObject* bar = bottom.get()) FernlyBannerAnchor::SetBottomPosition(bar);
  const float boardTop = viewTop - kTopBarHeight;
  SetLocalY(boardHome.get(), boardTop - Coordinate::sizeY / 2);
  // Read only after SetBottomPosition has moved the bar. With the bar at -10 the aim area ends at
  // -7.4; under a board top of 8.4 the box gets centre 0.5 and height 15.8.
  const float aimBottom = (bottom ? bottom->transform().localPosition().y : -LayoutDesign::kBandHalfHeight) + kBottomBarHeight;
  if (engine::BoxCollider* box = touchArea ? touchArea->GetComponent<engine::BoxCollider>() : nullptr) {
    // An unmeasured view keeps the box's present width.
    const float width = view.x > 0 ? view.x : box->size().x;
    box->SetCenter({0, (boardTop + aimBottom) / 2, box->center().z});
    box->SetSize({width, boardTop - aimBottom, box->size().z});
  }
  if (PuzzleCtrl* pc = puzzleCtrl.get()) SetLocalY(pc->dropPosition.get(), -viewTop - kDropBelowView);
}

// Only the bars move. FitBoard is not run again, so the cell size stays the one the running level
// was laid out with.
void PlaySceneHandler::OnBannerLoaded() {
  FernlyBannerAnchor::GetScreenSize();  // measures the view again
  PlaceBars();
  PuzzleCtrl* pc = puzzleCtrl.get();
  // The launcher slides to a place in the world fixed when its slide began.
  if (pc && pc->shooterBoard && engine::TweenManager::IsTweeningTarget(pc->shooterBoard.get()))
    StartRoutine(CoKeepLauncherOnBar());
}

// Lets the slide finish, then sets the launcher to its remembered local place, because the slide's
// end point was fixed before the bar moved. The reference is tested after each wait, as the
// launcher can disappear meanwhile.
engine::Routine PlaySceneHandler::CoKeepLauncherOnBar() {
  engine::Ref<engine::GameObject> launcher = puzzleCtrl ? puzzleCtrl->shooterBoard : engine::Ref<engine::GameObject>();
  while (launcher && engine::TweenManager::IsTweeningTarget(launcher.get())) co_await engine::NextFrame{};
  if (launcher) launcher->transform().SetLocalPosition(launcherRest_);
}

// ----- the level -----

void PlaySceneHandler::LoadLevel(bool isAddBeam) {
  if (Director* director = Director::Instance()) director->BGMSetting();
  ballChangeCount = 0;
  ++tutorialAttempt_;
  // The bars are placed before the board slides in: the launcher slides to where it stands.
  PlaceBars();
  // The ready event can fire inside this call, and if the ribbon popup does not exist, GameStart
  // runs inside it too. The lines below must therefore not assume that play is still to begin.
  if (PuzzleCtrl* pc = puzzleCtrl.get(); pc && currentlevel) pc->LoadLevel(currentlevel, isAddBeam, IsChallenge());
  // From here to the firework, whatever an earlier attempt left showing is hidden, since a replay
  // uses the same objects.
  SetActive(addMove.get(), false);
  if (moveLeftAnimator) SetActive(moveLeftAnimator->gameObject(), false);
  for (engine::Animator* a : {bubbleDropAnimator.get(), beamShotAnimator.get(), clearAnimator.get()})
    if (a) SetActive(a->gameObject(), false);
  SetActive(firework.get(), false);
  // Unlocks come first because the buttons' look, lock badge included, depends on them.
  CheckUnlockItem();
  SetItemActive();
  if (IsChallenge()) return;  // a challenge level is no stage
  VantlogHelper::startStageEvent(LevelName());
  isProgressLevel = true;
}

// Reloads the current level without DoDataExchange, so the board fit and the subscriptions stay as
// they are and the move label has to be reset here.
void PlaySceneHandler::RePlay(bool isAddBeam) {
  LoadLevel(isAddBeam);
  if (currentlevel) SetMoveLabel(currentlevel->boardCondition.moveCount);
}

void PlaySceneHandler::GameStart() {
  QuestHelper::Init();
  QuestHelper::ResetCount();
  // The offer is shown at once while the quest popups are queued. Neither is waited for: the
  // controller starts right after.
  ShowSpecialOffer();
  ShowQuestPopup();
  if (PuzzleCtrl* pc = puzzleCtrl.get()) pc->GameStart();
  // Raised on every start, so a replay begins with the same step flags as a first play.
  isShowTutorialStep1 = isShowTutorialStep2 = isShowTutorialStep3 = isShowTutorialStep4 = true;
  ShowTutorial(0);
}

void PlaySceneHandler::ShowSpecialOffer() {
  // The same first impression as the map's, stamped and saved in one place.
  if (!currentlevel || !TimedOfferSchedule::TakeFirstImpression(currentlevel)) return;
  OpenPopup("SpecialOfferPopup", {}, false, nullptr, {});
}

void PlaySceneHandler::ShowQuestPopup() {
  QuestHelper::Init();
  if (!QuestHelper::IsShowWeekendQuest()) return;
  auto complete = [this] {
    OpenPopup("WeekendQuestAlertPopup", WEEKEND_QUEST_ALERT_TYPE::QUEST_COMPLETE, true, nullptr, {});
  };
  auto unit = [this] { OpenPopup("WeekendQuestPopup", WEEKEND_QUEST_TYPE::UNIT, true, nullptr, {}); };
  // Above 2, only the completion alert can appear, and only with a reward waiting. For lower
  // numbers a new quest shows its own popup; otherwise a waiting reward queues the alert and then,
  // unless all rewards were taken, the quest popup behind it.
  if (QuestHelper::GetQuestNumber() > 2) {
    if (QuestHelper::HasReward()) complete();
    return;
  }
  if (QuestHelper::IsNewWeekendQuest()) {
    QuestHelper::ShownNewWeekendQuest();
    unit();
  } else if (QuestHelper::HasReward()) {
    complete();
    if (!QuestHelper::IsGetWeekendQuestAllReward()) unit();
  }
}

// onClose still gets an answer when the popup does not exist or a direct show is refused: it is
// called with missing before this method returns. That keeps the level from waiting forever, as
// with the ready ribbon, whose onClose starts play.
void PlaySceneHandler::OpenPopup(const std::string& name, std::any param, bool queue,
                                 std::function<void(const std::any&)> onClose, std::any missing) {
  if (!Scene::FindPopup(name)) {
    Debugger::LogError("PlaySceneHandler : the game has no popup \"" + name + "\"; the level goes on without it");
    if (onClose) onClose(missing);
    return;
  }
  // The queue takes onClose by move, but ShowPopup gets a copy, because the callback is needed
  // again if showing fails.
  if (queue)
    Scene::QueuePopup(name, std::move(param), std::move(onClose));
  else if (!Scene::ShowPopup(name, std::move(param), onClose) && onClose)
    onClose(missing);  // already open: no second copy, and nobody waits for one
}

// ----- the controller's events -----

void PlaySceneHandler::OnRemainCount(int32_t count) { SetMoveLabel(count); }

// The button shows from kFewMoves down to 1, but the sign appears only at exactly kFewMoves. If
// that were 10, a count of 10 brings both, 9 the button alone, and 0 hides it.
void PlaySceneHandler::OnMoveLeft(int32_t count) {
  SetActive(addMove.get(), count > 0 && count <= kFewMoves);
  if (count != kFewMoves || !moveLeftAnimator) return;
  SetActive(moveLeftAnimator->gameObject(), true);
  HFSoundHelper::Play("play_10move");
  StartRoutine(CoMoveLeftAnimator());
}

void PlaySceneHandler::OnClearRemainCount(int32_t count) { SetMoveLabel(count); }

void PlaySceneHandler::OnPuzzleClearStart() { SetActive(addMove.get(), false); }

void PlaySceneHandler::OnPuzzleClear(const std::shared_ptr<ScoreInfo>& scoreInfo) { OnClear(scoreInfo); }

void PlaySceneHandler::OnUseItem(const std::string& item, bool isCombo) {
  VantlogHelper::logEvent(isCombo ? "Combo_Item" : "Use_Item", {UseItemPrefix() + item, LevelName()});
}

void PlaySceneHandler::OnPuzzleFail() { OnFail(); }

void PlaySceneHandler::OnPuzzleReady() {
  // Without a ribbon to wait for, play starts at once.
  OpenPopup("ReadyRibbonPopup", {}, false, [this](const std::any&) { GameStart(); }, {});
}

void PlaySceneHandler::OnDOScale() { SetItemActive(); }

void PlaySceneHandler::OnFireReset(bool active) { SetFireActive(active); }

// Switches the object on each time because CoWaitAnimation switches it off when the run ends.
void PlaySceneHandler::PlayAnimation(engine::Animator* animation) {
  if (!animation) return;
  SetActive(animation->gameObject(), true);
  animation->Play(kPlayState);
  StartRoutine(CoWaitAnimation(engine::Ref<engine::Animator>(animation)));
}

void PlaySceneHandler::OnBoosterFire() { PlayAnimation(bubbleDropAnimator.get()); }

void PlaySceneHandler::OnBoosterBeam() { PlayAnimation(beamShotAnimator.get()); }

void PlaySceneHandler::OnClearAnimation() { StartRoutine(CoClearAnimation()); }

void PlaySceneHandler::OnQuestPoint(int32_t number, Vector3 position, float delay, engine::Color color) {
  StartRoutine(CoQuestPoint(number, position, delay, color));
}

// ----- routines -----

bool PlaySceneHandler::AnimatorIsPlaying(const engine::Animator* animation) {
  // normalizedTime is the share of the state already played, so 0.5 is halfway and 1 or more
  // counts as finished. A null animator counts as not playing.
  return animation && animation->GetCurrentAnimatorStateInfo(0).normalizedTime < 1;
}

// The reference is taken by value so that it lives in the routine's own frame across the waits; a
// reference parameter could dangle once the caller returns.
engine::Routine PlaySceneHandler::CoWaitAnimation(engine::Ref<engine::Animator> animation) {
  while (animation && AnimatorIsPlaying(animation.get())) co_await engine::NextFrame{};
  if (animation) animation->gameObject()->SetActive(false);
}

engine::Routine PlaySceneHandler::CoMoveLeftAnimator() {
  engine::Ref<engine::SpriteRenderer> sign = moveLeftAnimator;
  if (!sign) co_return;
  engine::Transform& t = sign->transform();
  const engine::Color white = engine::Color::white();
  // The tween calls these lambdas on later frames, so they hold their own reference and test it in
  // case the sprite is gone by then.
  auto fade = [sign](float alpha, float seconds) {
    return engine::Tween::ToColor(
        sign.get(), [sign] { return sign ? sign->color() : engine::Color::white(); },
        [sign](engine::Color c) {
          if (sign) sign->SetColor(c);
        },
        engine::Color::white().WithAlpha(alpha), seconds);
  };
  // Tweens left from an earlier showing would pull the sprite away from the start pose set next.
  engine::TweenManager::KillByTarget(sign.get());
  // A y scale of 0 makes the sign flat, and the tween to 2 unfolds it while it slides in.
  t.SetLocalScale({2, 0, 2});
  sign->SetColor(white.WithAlpha(125.0f / 255.0f));
  t.SetLocalPosition({15, 0, -20});
  co_await engine::WaitForSeconds{0.2f};
  if (!sign) co_return;
  engine::Tween::MoveLocal(t, {0, 0, -20}, 0.3f).SetEase(engine::Ease::OutBack, 1).SetTarget(sign.get());
  engine::Tween::Scale(t, {2, 2, 2}, 0.3f).SetTarget(sign.get());
  fade(1, 0.3f);
  co_await engine::WaitForSeconds{1.3f};
  if (!sign) co_return;
  engine::Tween::MoveLocal(sign->transform(), {-15, 0, -20}, 0.2f).SetEase(engine::Ease::Linear).SetTarget(sign.get());
  engine::Tween::Scale(sign->transform(), {2, 0, 2}, 0.2f).SetTarget(sign.get());
  fade(0, 0.2f);
  // Longer than the 0.2 s tweens, so the sign has left before it is switched off.
  co_await engine::WaitForSeconds{0.3f};
  if (sign) sign->gameObject()->SetActive(false);
}

// Nothing here hides the animation or the firework again; LoadLevel does that at the next load.
engine::Routine PlaySceneHandler::CoClearAnimation() {
  if (engine::Animator* a = clearAnimator.get()) {
    SetActive(a->gameObject(), true);
    a->Play(kPlayState);
  }
  co_await engine::WaitForSeconds{0.4f};
  SetActive(firework.get(), true);
}

engine::Routine PlaySceneHandler::CoQuestPoint(int32_t number, Vector3 position, float delay, engine::Color color) {
  // The half second comes on top of the event's own delay: a delay of 0.25 shows the label after
  // 0.75 s.
  co_await engine::WaitForSeconds{delay + 0.5f};
  // Looked up after the wait, not before, because the controller or its grid may be gone by then.
  PuzzleCtrl* pc = puzzleCtrl.get();
  engine::GameObject* parent = pc && pc->grid ? pc->grid->gameObject() : nullptr;
  auto* score = Hollyfen::HFPool::GetItem<BubbleScoreHandler>("BubbleScore", parent);
  // The pool may have nothing to give; the label is then left out.
  if (!score) co_return;
  score->transform().SetPosition({position.x, position.y, kQuestPointZ});
  score->ShowQuestPoint(number, "+{0}", color);
}
