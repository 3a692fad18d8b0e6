#pragma once
// The handler of the level-play screen "PlayScene": it fits the board to the screen, loads the current
// level into the screen's level controller and reacts to the controller's events (moves, booster and
// clear animations, weekend-quest points); it starts play after the ready ribbon (special offer,
// weekend-quest popups, first tutorial) and ends it: a clear saves the level's record, unlocks what
// follows, reports to the leaderboard and leads through the clear popup to the next level, a replay or
// the level map; a failure offers continues, then the fail popup. The pause popup and the back key lead
// back to the map. With "isEdit" it is the level editor's play-test, which writes no progress.
// Its members are spread over files by concern:
//   play_scene_handler.cpp        set-up, board fit, level load, the controller's events, start of play
//   play_scene_handler_end.cpp    clear, failure, continues, pause and where each leads
//   play_scene_handler_items.cpp  the booster bar and the tutorial steps

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ref.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/routine.h"
#include "puzzle/i_play_scene_tutorial.h"
#include "puzzle/puzzle_ctrl.h"
#include "puzzle/score_info.h"
#include "scene/handler_roles.h"
#include "screens/bubble_items.h"
#include "screens/clear_type.h"
#include "screens/item.h"
#include "screens/tutorial_info.h"

namespace Data {
class Level;
class Package;
}  // namespace Data
namespace Hollyfen {
class InventoryItem;
}

class PlaySceneHandler : public engine::Component, public IGameScene, public IPlaySceneTutorial {
 public:
  static constexpr const char* kName = "PlayScene";
  // The add-move button is offered from this many moves left down to 1; the sign plays at exactly it.
  static constexpr int32_t kFewMoves = 10;
  static constexpr int32_t kContinueMoves = 5;
  static constexpr int32_t kMoreBubblesMoves = 10;
  static constexpr std::string_view kItemStorePopup = "ItemStorePopup";
  // The rows and columns the board is fitted for, and the world height the bars above and below it need.
  static constexpr float kBarsHeight = 4;

  // An analytics stage is open: set when a level is loaded, cleared when the stage is ended.
  static inline bool isProgressLevel = false;

  // ----- the screen's objects (the template sets them) -----
  engine::Ref<PuzzleCtrl> puzzleCtrl;
  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::GameObject> leftLine;
  engine::Ref<engine::GameObject> rightLine;
  engine::Ref<engine::TextMesh> remainCount;  // the moves left
  engine::Ref<engine::TextMesh> info;         // "Level 12": the level in play
  engine::Ref<Item> fire;  // the booster bar's buttons
  engine::Ref<Item> lightning;
  engine::Ref<Item> rainbow;
  engine::Ref<Item> beam;
  engine::Ref<engine::GameObject> addMove;
  engine::Ref<engine::GameObject> top;     // the top bar, along the top of the view
  engine::Ref<engine::GameObject> bottom;  // the bottom bar, kept above the banner
  engine::Ref<engine::GameObject> boardHome;
  engine::Ref<engine::GameObject> touchArea;  // where the aim listens; fitted between the bars
  engine::Ref<engine::SpriteRenderer> moveLeftAnimator;  // the 10-moves sign
  engine::Ref<engine::Animator> bubbleDropAnimator;      // the charged fire booster
  engine::Ref<engine::Animator> beamShotAnimator;        // the charged beam booster
  engine::Ref<engine::Animator> clearAnimator;           // the clear bonus
  engine::Ref<engine::GameObject> firework;
  engine::Ref<engine::GameObject> xmasDeco;
  engine::Ref<engine::GameObject> boxTutorialPosition;

  // ----- the level -----
  Data::Level* currentlevel = nullptr;
  bool isEdit = false;
  int32_t ballChangeCount = 0;  // shooter swaps in the current attempt
  bool isShowTutorialStep1 = false;
  bool isShowTutorialStep2 = false;
  bool isShowTutorialStep3 = false;
  bool isShowTutorialStep4 = false;

  PlaySceneHandler();

  void Awake() override;

  // ----- messages of the screen manager -----
  // Fits the board, then loads the current level; the controller is listened to before it loads.
  void DoDataExchange() override;
  // {"isEdit": bool, "addMoveCount": int}; anything else is the caller's error and stops the entry.
  void OnEnterScene(const std::any& param) override;
  void OnLeaveScene() override;
  // The back key while no popup is open: the pause popup, only while the launcher is ready.
  void OnEscape();

  // ----- the HUD's buttons -----
  void OnClickPause();
  void OnClickAddMove();
  // The swap arrows by the launcher: every tap counts, the controller decides whether it swaps.
  void OnClickBallChange();

  // ----- board and level -----
  // Screen part above the banner in world units (w, h): the cell width fits 11 columns across and
  // 16 rows into h - 4, whichever is smaller; the walls go to the board's edges. Nothing changes for a
  // screen of no size.
  void FitBoard(engine::Vector2 screen);
  // The level load: music, the controller, the HUD reset, the bars, the booster bar, the analytics stage.
  virtual void LoadLevel(bool isAddBeam);
  void RePlay(bool isAddBeam);
  // Play begins once the ready ribbon has closed.
  virtual void GameStart();
  void ShowSpecialOffer();
  void ShowQuestPopup();

  // ----- the end of a level (play_scene_handler_end.cpp) -----
  virtual void OnClear(const std::shared_ptr<ScoreInfo>& scoreInfo);
  void OnCloseClearRibbonPopup(bool isFirstClear, const std::shared_ptr<ScoreInfo>& scoreInfo);
  void OnCloseClearPopup(ClearType type, bool isFirstClear);
  virtual void OnFail();
  void ShowContinuePopup();
  virtual void NoContinue();
  // More moves, from a continue or the add-move button.
  void Continue(int32_t addMoveCount, bool isBuy);
  virtual void ShowPausePopup();
  // Ends the open analytics stage (cleared with its stars, or not); "BallChangeCount" follows always.
  void EndStage(bool cleared, int stars);

  // ----- booster bar and tutorials (play_scene_handler_items.cpp) -----
  virtual void CheckUnlockItem();
  void SetItemActive();
  void SetFireActive(bool active);
  void OnChangedItem(const Hollyfen::InventoryItem& item, int delta);
  // The booster buttons: a tap needs the booster open, the level in play and the launcher ready with
  // no item waiting; otherwise it does nothing at all.
  void OnClickFire();
  void OnClickLightning();
  void OnClickRainbow();
  void OnClickBeam();
  void OnClickItemCancel();
  // A tutorial step is due: nothing while a tutorial shows; otherwise its routine holds the launcher,
  // shows the level's tutorial for the step (if any, and not in a play-test) and releases it again.
  void ShowTutorial(int step) override;
  // The screen object a tutorial's arrow points at, by its arrow type; none for any other type.
  engine::GameObject* TutorialTarget(const TutorialInfo::Tutorial& tutorial) const;

  // ----- the controller's events -----
  void OnRemainCount(int32_t count);
  void OnMoveLeft(int32_t count);
  void OnClearRemainCount(int32_t count);
  void OnPuzzleClearStart();
  void OnPuzzleClear(const std::shared_ptr<ScoreInfo>& scoreInfo);
  void OnUseItem(const std::string& item, bool isCombo);
  void OnPuzzleFail();
  void OnPuzzleReady();
  void OnDOScale();
  void OnFireReset(bool active);
  void OnBoosterFire();
  void OnBoosterBeam();
  void OnClearAnimation();
  void OnQuestPoint(int32_t number, engine::Vector3 position, float delay, engine::Color color);

  // The analytics name of the level in play: "Level_12".
  virtual std::string LevelName() const;
  // Whether an animation's current state is still running (normalised time below 1).
  static bool AnimatorIsPlaying(const engine::Animator* animation);

 protected:
  // The challenge twin of this screen plays its levels as challenge levels.
  virtual bool IsChallenge() const { return false; }
  // Before the booster names and continue kinds in analytics ("Challenge_" on the twin).
  virtual std::string UseItemPrefix() const { return ""; }
  // The continue popup closed without a continue.
  virtual void OnContinueDeclined() { NoContinue(); }
  void Subscribe();
  void Unsubscribe();
  void SetActive(engine::GameObject* go, bool active);
  void SetMoveLabel(int32_t count);
  // Opens a popup by name (at once, or behind the top one) with its close handler; a popup the game
  // does not have is reported and answered at once with `missing`, so no level waits for it.
  void OpenPopup(const std::string& name, std::any param, bool queue, std::function<void(const std::any&)> onClose,
                 std::any missing);

 private:
  engine::Routine CoMoveLeftAnimator();
  engine::Routine CoWaitAnimation(engine::Ref<engine::Animator> animation);
  engine::Routine CoClearAnimation();
  engine::Routine CoQuestPoint(int32_t number, engine::Vector3 position, float delay, engine::Color color);

  engine::Routine CoKeepLauncherOnBar();
  engine::Routine CoShowTutorial(int step);
  // The tutorial popup closed: the launcher as it was, then the swap or the gift the tutorial leads to.
  // Nothing when the attempt it was shown for is over.
  void OnCloseTutorial(const TutorialInfo::Tutorial& tutorial, ShooterState saved, int attempt);
  // The first lightning or rainbow tutorial gives two of its booster once per player, then loads one.
  void GiveTutorialItem(std::string_view id, bool& given, void (PuzzleCtrl::*take)(bool));

  // The level in play counted from 1; 0 without one.
  int LevelNumberFromOne() const;
  bool CanTakeItem(bool unlocked) const;
  // Queues the booster store for `kind`; a purchase takes the booster (with its cancel button).
  void OfferItemStore(BubbleItems kind, void (PuzzleCtrl::*take)(bool));
  // Fire and beam: the charged booster first (clearing the first-time flag, then the tutorial step),
  // then one from the wallet, else the store.
  void TakeChargedOrCounted(BubbleItems kind, std::string_view id, bool charged, bool& isFirst, int tutorialStep,
                            void (PuzzleCtrl::*take)(bool));
  // Lightning and rainbow: free on their tutorial's level, else one from the wallet, else the store.
  void TakeFreeOrCounted(BubbleItems kind, std::string_view id, int freeLevel, void (PuzzleCtrl::*take)(bool));

  // A banner that came up moves the bottom bar; a launcher still sliding in follows it once it stops.
  void OnBannerLoaded();
  // The top bar, the board's home and the aim's area follow the view; the bottom bar keeps above the banner.
  void PlaceBars();
  void PlayAnimation(engine::Animator* animation);
  // Leaves the level: to the level map, or in a play-test back to the editor.
  void LeaveLevel();
  void ChangeToEditScene();
  // Finds and unlocks the level that follows a cleared one; none at the end of the data.
  Data::Level* NextLevelToPlay(Data::Package*& package);

  engine::Vector3 launcherRest_{};  // the launcher's place on the bottom bar
  bool subscribed_ = false;
  int tutorialAttempt_ = 0;  // counts level loads, so a late tutorial knows its attempt is over
  int walletToken_ = 0;
  int bannerToken_ = 0;
};
