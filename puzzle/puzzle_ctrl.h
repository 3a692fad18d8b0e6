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
//   puzzle_ctrl_match.cpp    what a landed shot takes: the landing pass and the pop queue
//   puzzle_ctrl_match_area.cpp  the colour floods and the areas of the special bubbles
//   puzzle_ctrl_pop.cpp      the pops' completion callbacks and the routines running on board views
//   puzzle_ctrl_special.cpp  what the special kinds do when touched, popped or a turn passes
//   puzzle_ctrl_score.cpp    scores, combos, drops and booster gauges
//   puzzle_ctrl_phases.cpp   the phase routine, the end-of-level tests, the clear bonus and the failure

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/bubble.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/input/multicast_event.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/physics/raycast_hit.h"
#include "engine/ref.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/routine.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "platform/point.h"
#include "puzzle/bubble_kind.h"
#include "puzzle/bubble_state.h"
#include "puzzle/bubble_type.h"
#include "puzzle/parking_state_info.h"
#include "puzzle/puzzle_states.h"
#include "puzzle/score_info.h"

namespace Data {
class Level;
}
namespace engine {
class Animator;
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
  static constexpr std::string_view kClearBubbleName = "clearbubble";
  static constexpr float kClearBonusPause = 0.1f;  // before the bonus and between two bonus bubbles
  static constexpr float kClearEndPause = 1;       // from the last bonus bubble to the clear event
  static constexpr int32_t kClearSoundCount = 4;   // the highest sound index of a bonus bubble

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
  static constexpr float kMinAimDegrees = 10;    // the aim stays within 10 to 170 degrees of +X
  static constexpr float kMaxAimDegrees = 170;
  static constexpr float kDotSpacing = 2.0f / 3;  // world units between guide dots
  static constexpr int32_t kMaxReflections = 20;  // a path ends at its 21st wall
  static constexpr std::string_view kGuideAreaName = "GuideArea";

  void MouseTouch();
  void SetShooterDirection(engine::Vector3 touchPos, engine::Vector3 startPos);
  // Places the guide dots; when the direction changed, or no guide is showing yet (so a second press
  // in the very direction of the last shot still shows its guide and can shoot), also the path, the
  // markers and the dots' look.
  void DirectionMove(BubbleHandler* _shooter);
  // The flight and its landing cell. The landing cell is always free (empty, or a GhostDisable the
  // shot displaces): when no cell of the path is, the free cell nearest to where the path stopped.
  void SetDestPosition(BubbleHandler* _shooter);
  void DirectionActive(bool isActive, BubbleHandler* _shooter);
  void GuideAreaActive(bool isActive);
  void ShowGuideArea(Point point, BubbleHandler* _shooter);
  // Hides the guide and the markers when the guide is showing.
  void SetAimDisable();
  bool IsGuideShowing() const;
  void BounceBubbles();
  // The bounce of one object, keyed by its identity: a bounce still running on it ends first.
  // `count` is not used.
  void Bounce(engine::GameObject* go, engine::Vector3 offset, int32_t count, float offsetFloat, float distance);
  void TutorialGuide(engine::Vector3 pos);
  BubbleHandler* GetGridPointSceneObject(Point point) const;
  // For each point the bubble there; (-1, -1) names the launcher's front bubble. Empty cells give nothing.
  std::vector<engine::GameObject*> GetGridPointsSceneObject(std::span<const Point> points) const;
  bool IsCollidingBubble(engine::Vector3 startPos, engine::Vector3 endPos) const;
  // The distance of c from the straight line through a and b in the board's plane; from a itself when a
  // and b coincide.
  static float CalcDistance(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c);
  static float Vector2ToDegree(engine::Vector2 v);

  // ----- the shot (puzzle_ctrl_shot.cpp) -----
  static constexpr float kBeamNearer = 5;  // the beam plays this far in front of its bubble
  void Shoot();
  engine::Routine CoShoot(float time);
  // Gives the animator's object back to the pool once its current state has played.
  engine::Routine CoWaitAnimation(engine::Ref<engine::Animator> animator);
  static bool AnimatorIsPlaying(const engine::Animator* animator);

  // ----- matching (puzzle_ctrl_match.cpp, puzzle_ctrl_match_area.cpp) -----
  // An area as rings: ring k holds what a flood found at step k (0.1 x k s later); a bubble may repeat.
  using MatchRings = std::vector<std::vector<BubbleHandler*>>;
  // Whether the target matches colour `matchColor` (a two-colour Normal bubble by either colour).
  static bool IsMatchTarget(const BubbleHandler* targetBubble, int32_t matchColor);
  // Whether the shot makes a colour group of three or more with its own colour.
  bool IsMatchable(BubbleHandler* bubble) const;
  // The colour flood from one bubble; with the ice flag the ice beside the group takes its colour.
  MatchRings GetStepMatchBubble(BubbleHandler* bubble, int32_t matchColor, bool isContainIceBubble);
  // Every colour group a rainbow takes through one neighbour. Without isMatch (a preview) nothing of the
  // bubbles is written.
  MatchRings GetColorTypeStepMatchBubbles(bool isMatch, BubbleHandler* targetBubble, float offsetTime);
  // The cells of the beam line from the launcher along the aim, in board order.
  std::vector<Point> GetBeamArea() const;
  void GetBeamArea(std::vector<Point>& out) const;
  // What a bubble of its kind takes: a special's area, a rainbow's groups, else its colour flood.
  MatchRings GetMatchArea(BubbleHandler* bubble, int32_t matchColor, float offsetTime, bool isContainIceBubble,
                          const std::vector<BubbleHandler*>& nextMatchBubbles);
  // The cells a special shot of `kind` landing at `point` would take, for its landing markers: a
  // Lightning's row, a Fire's two rings, a Rainbow's colour groups through its neighbours (a Wood or an
  // Ice beside it marks its own cell), a Beam's line; none for any other kind. Only reads the board: the
  // pass fields of the bubbles stay as they are. A cell may be listed twice. `out` is cleared first.
  void GetGuideAreaCells(int32_t kind, Point point, std::vector<Point>& out) const;
  // The landing pass, run once by the Match phase.
  void Match();
  // The bubbles of a queue in ascending effectTime, equal times in their order; the given list is emptied.
  static std::vector<BubbleHandler*> SortingByEffectTime(std::vector<BubbleHandler*>& _nextMatchBubbles);
  // The pop queue: pops every queued bubble in delay order, each special adding its own area. Does all
  // its work in its first step, then waits a frame.
  engine::Routine CoMatch(std::vector<BubbleHandler*> nextMatchBubbles, int32_t soundIndex, float offsetTime,
                          std::vector<BubbleHandler*> matchBubbles);
  // The whole colour group of a bubble, destroyable or not, without ice or delays.
  std::vector<BubbleHandler*> GetMatchBubble(BubbleHandler* bubble, int32_t matchColor) const;
  static void SetState(const MatchRings& rings, BubbleState state);
  // The shot when it is a Fire, Lightning, Magic or Beam, then such bubbles beside its landing cell.
  std::vector<BubbleHandler*> GetSpecialBubbles() const;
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
  static constexpr bool IsLightningBubble(int32_t t) { return BubbleKind::IsLightningBubble(t); }
  static constexpr bool IsFireBubble(int32_t t) { return BubbleKind::IsFireBubble(t); }
  static constexpr bool IsRainbowBubble(int32_t t) { return BubbleKind::IsRainbowBubble(t); }
  static constexpr bool IsWoodBubble(int32_t t) { return BubbleKind::IsWoodBubble(t); }
  static constexpr bool IsBeamBubble(int32_t t) { return BubbleKind::IsBeamBubble(t); }

  // ----- pops (puzzle_ctrl_pop.cpp) -----
  // The completion callbacks of the pop animations: each takes the view out of the in-flight set,
  // credits its points, then gives the view back to the pool or leaves it on the board.
  void OnSpecialPop(BubbleHandler* view, int32_t score);
  void OnPlainPop(BubbleHandler* view, int32_t score);
  void OnTwoColorPop(BubbleHandler* view, int32_t score);
  void OnWoodBreak(BubbleHandler* view, int32_t score);
  void OnCloudPop(BubbleHandler* view, int32_t score);
  void OnCloudPhasePop(BubbleHandler* view, int32_t score);
  void OnChainBreak(BubbleHandler* view, int32_t score);
  // Starts an animation of a bubble view on this controller and keeps track of it until the view goes
  // back to the pool: `offBoard` for a view the board no longer holds, which a new level gives back.
  engine::RoutineHandle StartViewRoutine(BubbleHandler* view, engine::Routine routine, bool offBoard);
  // Gives a view that left the board back to the pool; the routines still running on it stop.
  void ReturnToPool(BubbleHandler* view);
  // What a level left running on its views: every routine stops, every view off the board goes back.
  void ReleaseTurn();
  // Views that left the board and are still animating, tracked for the next level.
  size_t OffBoardViewCount() const;

  // ----- special bubbles (puzzle_ctrl_special.cpp) -----
  // A spike swallows the shot; the shot breaks on wood.
  engine::Routine CoSpikeBubble(BubbleHandler* spikeBubble);
  engine::Routine CoWoodBubble();
  void SetIceBubble(BubbleHandler* iceBubble);
  // The per-turn changes; each reports 0.3 s when a bubble of its kind changed, else 0.
  void ChangeMorphBubble(std::function<void(float)> returnTime);
  void ChangeGhostBubble(std::function<void(float)> returnTime);
  void ChangeSpikeBubble(std::function<void(float)> returnTime);
  // Marks the clouds no standing bubble touches any more.
  void SetRemainCloudState();
  // Pops the clouds left alone; reports the seconds to wait (0.5 when clouds popped, else 0).
  void CloudBubble(std::function<void(float)> returnTime);
  // Marks the clouds beside the shot.
  void SetCloudState();

  // ----- scores, combos, drops, gauges (puzzle_ctrl_score.cpp) -----
  void InitComboScore();
  void SetPopCombo();
  void Drop(const std::vector<BubbleHandler*>& dropBubbles);
  void SetDropCombo();
  // The fall of `dropBubbles`, all started at once 0.01 s apart; `returnTime` hears how long until the
  // last has landed and settled (0 for none). `isClear` is not read.
  engine::Routine CoDropBubble(std::vector<BubbleHandler*> dropBubbles, std::function<void(float)> returnTime,
                               bool isClear);
  // The beam gauge's step, last step of the match; it brings the next shooter.
  void CheckBooster(const std::vector<BubbleHandler*>& dropBubbles);
  // One fire-gauge count: a copy of the fallen bubble `handler` flies to the gauge.
  engine::Routine CoChargeBooster(BubbleHandler* handler);
  // The compliments of a pop combo and a drop combo, after `returnTime` seconds.
  engine::Routine CoPopComboAnimation(float returnTime);
  engine::Routine CoDropComboAnimation(float returnTime);
  // Where a compliment shows: centred over the positions, 1.5 below the lowest, at z 0.
  static engine::Vector3 GetComboPosition(const std::vector<engine::Vector3>& positions);
  // The fall's completion callback: credits the points, counts the fire gauge, gives the view back.
  void OnDropBubble(BubbleHandler* view, int32_t score, bool ordinaryShot);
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
  bool IsClearBonusRunning() const { return clearRoutine_.IsRunning(); }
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

  // ----- aim helpers (puzzle_ctrl_aim.cpp) -----
  // Where the step c-n meets a side wall (the wall from Y `bottom` to `top`), not counting c itself.
  bool WallHit(engine::Vector3 c, engine::Vector3 n, float bottom, float top, engine::Vector3& hit) const;
  // The cells a special shot landing at `point` would reach, into guideCells_.
  void CollectGuideCells(Point point, const BubbleHandler* _shooter);

  std::vector<engine::RaycastHit> touchHits_;  // reused by MouseTouch
  std::vector<Point> pathCells_;               // the cell of each point of movePaths
  std::vector<Point> guideCells_;              // the cells under the landing markers

  // ----- matching helpers (puzzle_ctrl_match*.cpp, puzzle_ctrl_special.cpp) -----
  struct FloodHit {
    BubbleHandler* bubble;
    int32_t ring;
    bool ice;  // an ice bubble beside the group: taken, not passed through
  };
  // The colour flood from `bubble` in discovery order, writing nothing; into `out`, cleared first.
  void StepFlood(BubbleHandler* bubble, int32_t matchColor, bool withIce, std::vector<FloodHit>& out) const;
  // The colour groups a rainbow takes through `target`, in ring order (ring k of the groups at 0.1 x k
  // + offsetTime); with isMatch the pass fields of the bubbles are written as the rule goes, without it
  // nothing is. Into `out`, cleared first.
  void ColorGroups(bool isMatch, BubbleHandler* target, float offsetTime, std::vector<FloodHit>& out) const;
  // The destroyable bubbles of `cells` into ring 0 after `bubble`, in the match state.
  void TakeCells(MatchRings& rings, BubbleHandler* bubble, const std::vector<Point>& cells, BubbleState matchState,
                 float offsetTime, const std::vector<BubbleHandler*>* keepTimesOf);
  // Credits a bubble taken into the pass: in the in-flight set once, its pop score and its position.
  void TakeIntoPass(BubbleHandler* bubble);
  // One bubble of the pop queue that is not special: its kind's reaction, else the plain pop.
  void PopBubble(BubbleHandler* bubble, int32_t soundIndex, std::vector<BubbleHandler*>& pass);
  void PlainPop(BubbleHandler* bubble, int32_t soundIndex);
  // Reports a popped bubble to the weekend quest; raises onQuestPoint and answers true when it counts.
  bool ReportQuest(BubbleHandler* bubble, int32_t kind, int32_t color);
  // The colours a recolour draws from: the standing colours near the bottom, else the level's.
  std::vector<int32_t> RecolorOffer() const;
  // Whether the board holds this very view in its cell.
  bool OnBoard(const BubbleHandler* view) const;
  // Removes a view from the in-flight set when it is there.
  void LeaveInFlight(const BubbleHandler* view);
  // Adds points to the score and shows it.
  void CreditScore(int32_t points);
  // What every pop's callback does: the view out of the in-flight set, its points credited; and for the
  // pops whose view goes, back to the pool (asserted with `missing` when there is no view).
  void CreditPop(BubbleHandler* view, int32_t score);
  void ReturnPop(BubbleHandler* view, int32_t score, std::string_view missing);

  // ----- score helpers (puzzle_ctrl_score.cpp, puzzle_ctrl_phases.cpp) -----
  // Takes the copy of a fallen bubble that flies to the fire gauge.
  void ChargeBooster(BubbleHandler* handler);
  void ShowCompliment(engine::Vector3 at);
  // The next bubble of the clear bonus: the launcher's slots front to back, else a new one of the
  // level's colours at the next slot; parented under the controller.
  BubbleHandler* TakeClearBubble();
  void OnClearBubble(BubbleHandler* view, int32_t score);

  struct ViewRoutine {
    engine::Ref<BubbleHandler> view;
    engine::RoutineHandle routine;
    bool offBoard;
  };
  std::vector<ViewRoutine> viewRoutines_;
  // Scratch of the floods and areas, reused so aiming allocates nothing.
  mutable std::vector<FloodHit> floodHits_;
  mutable std::vector<FloodHit> floodHits2_;
  mutable std::vector<BubbleHandler*> floodFrontier_;
  mutable std::vector<BubbleHandler*> floodNext_;
  mutable std::vector<BubbleHandler*> groupBubbles_;
  mutable std::vector<Point> areaCells_;
  mutable std::vector<BubbleHandler*> boardBubbles_;

  GAMESTATE state_ = GAMESTATE::PENDING;
  engine::RoutineHandle boardRoutine_;
  engine::RoutineHandle clearRoutine_;
  engine::Tween boardTween_;
  engine::Tween launcherTween_;
  // Bought moves wait for a free launcher: the count before the first of them, or -1 for none.
  int32_t pendingRefillFrom_ = -1;
  std::vector<engine::RoutineHandle> queueRoutines_;
};
