#pragma once
// The level controller of one play screen, a component on the screen's object: it loads a level into
// the board, slides the board in, deals the shooter queue and the item bubbles, runs the launcher's
// state machine every frame (update method), hands each landed shot to the turn phases and reports
// what happens through its events. Its members are spread over files by concern:
//   puzzle_ctrl.cpp          set-up, per-frame update, hand-over of a landed shot, board placement,
//                            moves, tutorial messages
//   puzzle_ctrl_shooter.cpp  the shooter queue, swaps, items and boosters
//   puzzle_ctrl_aim.cpp      touch, aim direction, guide dots and landing markers
//   puzzle_ctrl_shot.cpp     the shot leaving the launcher and its flight
//   puzzle_ctrl_match.cpp    what a landed shot takes
//   puzzle_ctrl_special.cpp  the special bubbles' turn steps (clouds, spikes)
//   puzzle_ctrl_score.cpp    scores, combos, drops and booster gauges
//   puzzle_ctrl_phases.cpp   the phase routine, the end-of-level tests, the clear bonus and the failure

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/bubble.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/input/multicast_event.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/ref.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/routine.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "platform/point.h"
#include "puzzle/bubble_kind.h"
#include "puzzle/bubble_type.h"
#include "puzzle/parking_state_info.h"
#include "puzzle/puzzle_states.h"
#include "puzzle/score_info.h"

namespace Data {
class Level;
}
class BubbleGrid;
class BubbleHandler;
class BubbleProgress;
class ChangeShine;
class ComboProgress;
class GamePump;
class GuideArea;
class IdlePump;
class MatchPump;
class CloudPump;
class SpikePump;
class EndPump;
class ClearPump;
class FailPump;

class PuzzleCtrl : public engine::Component {
 public:
  // ----- events (the play screens add their handlers when entered and remove them when left) -----
  engine::MulticastEvent<int32_t> onRemainCount;       // moves left: a landing, added moves, Plus/Minus
  engine::MulticastEvent<int32_t> onMoveLeft;          // right after every onRemainCount, same value
  engine::MulticastEvent<int32_t> onClearRemainCount;  // clear bonus: bonus bubbles still to come
  engine::MulticastEvent<> onPuzzleClearStart;
  engine::MulticastEvent<const std::shared_ptr<ScoreInfo>&> onPuzzleClear;
  engine::MulticastEvent<const std::string&, bool> onUseItem;  // the kind's name; charged from play
  engine::MulticastEvent<> onPuzzleFail;
  engine::MulticastEvent<> onPuzzleReady;  // the start slide is (nearly) done
  engine::MulticastEvent<> DOScale;        // the launcher changed: the screen refreshes its item bar
  engine::MulticastEvent<bool> onFireReset;
  engine::MulticastEvent<> onBoosterFire;
  engine::MulticastEvent<> onBoosterBeam;
  engine::MulticastEvent<> onClearAnimation;
  engine::MulticastEvent<int32_t, engine::Vector3, float, engine::Color> onQuestPoint;

  // ----- the screen's objects, set with the screen -----
  engine::Ref<engine::Camera> viewCamera;
  engine::Ref<engine::GameObject> playCurtain;  // while active, touches and shots wait
  engine::Ref<BubbleGrid> grid;
  engine::Ref<engine::GameObject> shooterBoard;  // the launcher and its queue; slides in with the board
  engine::Ref<engine::GameObject> dropPosition;  // its height is the bottom of a fall
  std::vector<engine::Ref<engine::GameObject>> directions;  // the guide dots, from the launcher out
  engine::Ref<engine::TextMesh> scoreText;
  engine::Ref<BubbleProgress> scoreProgress;
  engine::Ref<ComboProgress> fireComboProgress;
  engine::Ref<ComboProgress> beamComboProgress;
  engine::Ref<ChangeShine> changeShine;  // the shine of the swap arrows
  engine::Ref<engine::GameObject> currentPosition;  // the anchors of the four queue slots
  engine::Ref<engine::GameObject> nextPosition;
  engine::Ref<engine::GameObject> thirdPosition;
  engine::Ref<engine::GameObject> fourthPosition;
  engine::Ref<engine::GameObject> btnCancel;  // cancels a pending item bubble
  engine::Ref<engine::GameObject> itemForm;   // the item bar, hidden while an item bubble waits

  // ----- launcher and level state -----
  BallChangeState ballChangeState = BallChangeState::None;
  ShooterState shooterState = ShooterState::None;
  engine::Ref<BubbleHandler> shooter;       // front slot: what the next ordinary shot fires
  engine::Ref<BubbleHandler> moveShooter;   // the bubble in flight or just landed
  int32_t tryCount = 0;                     // continues taken; raised by the play screen
  bool isTryBoardPosition = false;          // asks the Idle phase for a board placement without a shot
  bool hasFireBubble = false;               // a charged fire is pending
  bool hasBeamBubble = false;               // a charged beam is pending
  bool IsStart = true;                      // until the start slide has ended
  bool isChallenge = false;                 // a weekday-challenge level: no tutorial messages
  int32_t boosterDropCount = 20;            // fire gauge size
  int32_t boosterComboCount = 7;            // beam gauge size and pop-combo cap
  int32_t reflectCount = 0;
  int32_t commonShootCount = 0;             // shots since load (or since the tutorial item shot)
  float minX = -5;                          // the side walls: lowest and highest bubble centre X
  float maxX = 5;
  float fourthScale = 0.6f;                 // queue slot scales, times Coordinate::sizeX
  float thirdScale = 0.7f;
  float nextScale = 0.8f;
  engine::Vector3 shooterDirection{0, 1, 0};  // the unit aim direction
  engine::Ref<BubbleHandler> itemShooter;     // an item bubble in front of the queue
  engine::Ref<BubbleHandler> nextShooter;
  engine::Ref<BubbleHandler> thirdShooter;
  engine::Ref<BubbleHandler> fourthShooter;
  // The data of the four slots, kept while an item bubble hides them.
  std::shared_ptr<Data::Bubble> shooterBubble;
  std::shared_ptr<Data::Bubble> nextShooterBubble;
  std::shared_ptr<Data::Bubble> thirdShooterBubble;
  std::shared_ptr<Data::Bubble> fourthShooterBubble;
  Data::Level* currentLevel = nullptr;
  std::shared_ptr<ScoreInfo> scoreInfo = std::make_shared<ScoreInfo>();
  bool isUnlockFire = false;  // set by the play screen for the level
  bool isUnlockLightning = false;
  bool isUnlockRainbow = false;
  bool isUnlockBeam = false;
  int32_t remainCount = 0;               // moves left; never below 0 after a landing
  int32_t moveCount = 0;                 // shots that landed
  int32_t shooterBubbleCreateCount = 0;  // start colours dealt
  int32_t directionCount = 0;            // guide dots shown
  engine::Vector3 prevShooterDirection{};
  std::vector<engine::Vector3> movePaths;  // the flight, world positions, one per step
  std::vector<int32_t> bounceSound;        // indices into movePaths of the wall hits
  std::vector<int32_t> colorList;          // the last two colours dealt at random, oldest first
  ParkingStateInfo parkingStateInfo;
  std::vector<engine::Ref<BubbleHandler>> clearBubbles;  // taken by the clear bonus
  std::vector<engine::Ref<GuideArea>> guideAreas;        // the landing markers in use
  int32_t calculateColorLineCount = 9;  // rows above the deepest one that offer colours to deal
  bool enabledPump = false;             // the phase routine runs
  static constexpr std::array<std::string_view, 6> normalSpriteNames = {
      "obj_guideline_red",    "obj_guideline_green", "obj_guideline_blue",
      "obj_guideline_orange", "obj_guideline_pink",  "obj_guideline_sky"};
  // The turn phases, one of each; `pump` is the current one.
  GamePump* pump = nullptr;
  std::unique_ptr<IdlePump> idlePump;
  std::unique_ptr<MatchPump> matchPump;
  std::unique_ptr<SpikePump> spikePump;
  std::unique_ptr<CloudPump> cloudPump;
  std::unique_ptr<EndPump> endPump;
  std::unique_ptr<ClearPump> clearPump;
  std::unique_ptr<FailPump> failPump;
  int32_t prevMatchBubbleCount = 0;
  float testTime = 0;  // reset with the combo score, read by nothing

  static constexpr std::string_view kCoPump = "CoPump";  // the phase routine's name
  static constexpr std::string_view kShooterName = "shooter";
  static constexpr std::string_view kRemainPlusMinus = "RemainPlusMinus";
  // Level numbers (from 0) whose tutorial item is free and whose fifth shot sends tutorial 6.
  static constexpr int32_t kLightningTutorialLevel = 18;
  static constexpr int32_t kRainbowTutorialLevel = 11;
  static constexpr int32_t kTutorialShotCount = 5;
  static constexpr float kSlideSpeed = 10;        // world units per second
  static constexpr float kStartSlideRows = 15;    // the start slide comes from this many rows below
  static constexpr float kRestRows = 7.6f;        // the deepest row rests this many rows below home
  static constexpr int32_t kScrollFromRow = 7;    // the board scrolls once its deepest row is below
  static constexpr float kReadyLead = 0.5f;       // onPuzzleReady comes this long before the slide ends
  static constexpr float kQueueMoveSeconds = 0.3f;
  static constexpr float kQueueGrowSeconds = 0.15f;

  PuzzleCtrl();
  ~PuzzleCtrl() override;

  // Registers with the screen it belongs to.
  void Awake() override;
  void OnEnable() override;
  void Update() override;

  // ----- the level (puzzle_ctrl.cpp) -----
  GAMESTATE State() const { return state_; }
  // A different value is logged "STATE CHANGED : <old> => <new>" first; the same value does nothing.
  void SetState(GAMESTATE value);
  GamePump* Pump() const { return pump; }
  int32_t MoveCount() const { return moveCount; }
  int32_t RemainCount() const { return remainCount; }

  // Builds the board and the queue, starts the slide; with isAddBeam a charged beam leads the queue.
  void LoadLevel(Data::Level* _level, bool isAddBeam, bool _isChallenge);
  void GameStart();
  // Resumes after a failure: Idle phase, state PLAY, the phase routine started again. Only a failed
  // level (OVER) resumes; false, with nothing changed, in any other state.
  bool ContinueGame();
  // Adds bought moves and makes the launcher ready for them. Applied at once while the player may aim;
  // while a shot or a tutorial holds the launcher the count is added at once and the launcher is made
  // ready when it is free again. False, with nothing changed, unless the level is in play or failed
  // (moves bought after the end would be lost).
  bool AddMove(int32_t addMoveCount);
  // The moves a ready popup adds before the level starts: the count and its events, nothing else.
  void InitAddMove(int32_t addMoveCount);
  // The hand-over of a landed shot, on the frame after it landed.
  void Park();
  // The board's placement: at level start the slide from below, after each turn the scroll that keeps
  // the deepest row in view. `returnTime` is called with 0 when it is done (or nearly, see kReadyLead).
  void BoardPosition(bool isStart, std::function<void(float)> returnTime);
  engine::Routine CoBoardPosition(bool isStart, std::function<void(float)> returnTime);
  // The moves counter after Plus and Minus bubbles changed the moves by `changeCount`.
  engine::Routine CoAnimateRemainCount(int32_t changeCount);
  void EndGame();
  void InitInfo(bool isAddBeam);
  void GenerateBoard();
  void InitClearBubbles();
  // Sends "ShowTutorial" with `step` to the play screen; nothing on a challenge level.
  // True when a screen received it.
  bool SendTutorial(int32_t step);
  // Whether the player may aim and shoot: the level is in play and moves are left.
  bool CanShoot() const;
  // The score label's text: "0", otherwise the digits grouped by three.
  static std::string ScoreLabel(int32_t score);
  // The level's number from 0, or -1 without a level.
  int32_t LevelNumber() const;

  // ----- shooter queue, items and boosters (puzzle_ctrl_shooter.cpp) -----
  void InitShooter();
  void GenerateShooter(bool startGame, bool isChangeBallState);
  void CreateShooter(bool startGame, const std::vector<int32_t>& colors, bool isChangeBallState);
  void CreateNextShooter(bool startGame, const std::vector<int32_t>& colors);
  void CheckRemainShooter();
  void BallChange();
  void BallFire(bool isActiveCancle);
  void BallLightning(bool isActiveCancle);
  void BallRainbow(bool isActiveCancle);
  void BallBeam(bool isActiveCancle);
  void CreateItemShooter(std::shared_ptr<Data::Bubble> initShooter, bool isActiveCancle);
  void ItemCancel();
  int32_t CurrentItemType() const;
  // Pays for the item bubble as it is fired; true when an item bubble is fired.
  bool UseItem();
  void SetBeamShooter();
  engine::Routine CoCreateComboShooter(bool isBeam, bool isChangeBallState);
  void SetReadyEffect(BubbleHandler* bubble, bool isActive);
  // The colours a new shooter bubble is dealt from: the board's offer, else the level's colours.
  std::vector<int32_t> ShooterColors() const;
  // One colour for a new shooter bubble (start colours first, then a draw that enters colorList).
  int32_t DealColor(const std::vector<int32_t>& colors);

  // ----- aim (puzzle_ctrl_aim.cpp) -----
  void MouseTouch();
  void SetShooterDirection(engine::Vector3 touchPos, engine::Vector3 startPos);
  void DirectionMove(BubbleHandler* _shooter);
  void SetDestPosition(BubbleHandler* _shooter);
  void DirectionActive(bool isActive, BubbleHandler* _shooter);
  void GuideAreaActive(bool isActive);
  void ShowGuideArea(Point point, BubbleHandler* _shooter);
  // Hides the guide and the markers when the guide is showing.
  void SetAimDisable();
  bool IsGuideShowing() const;
  void BounceBubbles();
  void TutorialGuide(engine::Vector3 pos);
  BubbleHandler* GetGridPointSceneObject(Point point) const;
  bool IsCollidingBubble(engine::Vector3 startPos, engine::Vector3 endPos) const;

  // ----- the shot (puzzle_ctrl_shot.cpp) -----
  void Shoot();
  engine::Routine CoShoot(float time);

  // ----- matching (puzzle_ctrl_match.cpp) -----
  // The landing pass, run once by the Match phase.
  void Match();
  // The bubbles that will drop after this pass; releases the launcher (or asks the screen's tutorial).
  std::vector<BubbleHandler*> GetUnlinkBubbles();
  void SetRemainGhost();
  static constexpr bool IsColorType(int32_t t) { return BubbleKind::IsColorType(t); }
  static constexpr bool IsDestroyType(int32_t t) { return BubbleKind::IsDestroyType(t); }
  static constexpr bool IsMatchableWithoutColor(int32_t t) { return BubbleKind::IsMatchableWithoutColor(t); }
  static constexpr bool IsSpecialBubble(int32_t t) { return BubbleKind::IsSpecialBubble(t); }
  static constexpr bool IsItemBubble(int32_t t) { return BubbleKind::IsItemBubble(t); }
  static constexpr bool IsChargingBubble(int32_t t) { return BubbleKind::IsChargingBubble(t); }
  static constexpr bool IsSpikeBubble(int32_t t) { return BubbleKind::IsSpikeBubble(t); }

  // ----- special bubbles' turn steps (puzzle_ctrl_special.cpp) -----
  void SetRemainCloudState();
  // Pops the clouds left alone; reports the seconds to wait (0.5 when clouds popped, else 0).
  void CloudBubble(std::function<void(float)> returnTime);
  void ChangeSpikeBubble(std::function<void(float)> returnTime);

  // ----- scores, combos, drops, gauges (puzzle_ctrl_score.cpp) -----
  void InitComboScore();
  void SetPopCombo();
  void Drop(const std::vector<BubbleHandler*>& dropBubbles);
  void SetDropCombo();
  // The beam gauge's step, last step of the match; it brings the next shooter.
  void CheckBooster(const std::vector<BubbleHandler*>& dropBubbles);
  // Writes the score label and refreshes the star bar.
  void ShowScore();

  // ----- phases and the end of a level (puzzle_ctrl_phases.cpp) -----
  engine::Routine CoPump();
  // Puts Idle, Match, Clear and Fail back to their first step, makes Idle current and starts the
  // phase routine again.
  void RestartPump();
  bool IsClear() const;
  bool IsFailLevel() const;
  bool IsOverMove() const;
  bool IsAllBubbleStable() const;
  void ExecuteBonusTime();
  engine::Routine CoClearAnimation();
  void ExecuteFail();

 private:
  // ----- shooter queue helpers (puzzle_ctrl_shooter.cpp) -----
  // A pooled "Bubble" under the launcher named "shooter", bound to `data`.
  BubbleHandler* TakeShooterView(const std::shared_ptr<Data::Bubble>& data);
  static std::shared_ptr<Data::Bubble> NewShooterData(int32_t color, BubbleType kind = BubbleType::Normal);
  // Gives a queue view back to the pool unless the board holds it (a landed shot).
  void GiveBack(engine::Ref<BubbleHandler>& slot);
  // Shows or hides a queue view; a view shown again is drawn again (hiding put its attachments away).
  static void ShowView(BubbleHandler* view, bool show);
  static bool IsShown(const engine::Ref<BubbleHandler>& view);
  // A queue move from one anchor to another over their midpoint shifted by `bend`, growing to `scale`
  // times the cell width; added to `seq` so moves that run together end together.
  void AddQueueMove(engine::Sequence& seq, BubbleHandler* view, const engine::GameObject* from,
                    const engine::GameObject* to, engine::Vector2 bend, float scale) const;
  // The same along anchors (the move runs through each in turn), and along world points.
  void AddQueueRun(engine::Sequence& seq, BubbleHandler* view, std::initializer_list<const engine::GameObject*> anchors,
                   float scale) const;
  void AddQueuePath(engine::Sequence& seq, BubbleHandler* view, std::vector<engine::Vector3> points, float scale) const;
  void PlaceOn(BubbleHandler* view, const engine::GameObject* anchor, float scale) const;
  // Glow on the front bubble, off for the others shown.
  void RefreshGlow();
  void PickItem(BubbleType kind, bool isActiveCancle);
  void BallItem(BubbleType kind, bool isActiveCancle);
  // The moves bought while the launcher was busy, made ready once it is free.
  void ApplyPendingMoves();
  void RefillLauncher(int32_t oldCount);
  // The queue's animations: their tweens, and the routines that show and hide its views.
  void KillQueueTweens();
  void StartQueueRoutine(engine::Routine routine);

  void Register();

  GAMESTATE state_ = GAMESTATE::PENDING;
  engine::RoutineHandle boardRoutine_;
  engine::Tween boardTween_;
  engine::Tween launcherTween_;
  // Bought moves wait for a free launcher: the count before the first of them, or -1 for none.
  int32_t pendingRefillFrom_ = -1;
  std::vector<engine::RoutineHandle> queueRoutines_;
};
