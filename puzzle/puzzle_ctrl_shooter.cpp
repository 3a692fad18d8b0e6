// The launcher's queue: dealing colours, advancing after each shot, the swap, the item bubbles put in
// front of the queue and paid when fired, and the charged boosters pushed into it.
#include <algorithm>
#include <string>

#include "data/level.h"
#include "engine/random.h"
#include "engine/tween/tween_manager.h"
#include "platform/debugger.h"
#include "platform/haptic_helper.h"
#include "platform/hf_pool.h"
#include "platform/hf_sound_helper.h"
#include "platform/wallet.h"
#include "puzzle/bubble_color.h"
#include "puzzle/bubble_grid.h"
#include "puzzle/bubble_handler.h"
#include "puzzle/color_code.h"
#include "puzzle/combo_progress.h"
#include "puzzle/coordinate.h"
#include "puzzle/puzzle_ctrl.h"

using engine::GameObject;
using engine::Sequence;
using engine::Tween;
using engine::Vector2;
using engine::Vector3;
using Hollyfen::HFPool;
using Hollyfen::Wallet;

namespace {

constexpr const char* kSwitchSound = "bubble_switch";
// Bends of the queue moves: each path runs over the midpoint of its two anchors shifted by these.
constexpr Vector2 kToFront{0.2f, 0.2f};
constexpr Vector2 kFrontToNext{-0.2f, -0.2f};
constexpr Vector2 kFrontToFourth{-0.2f, 0.2f};
constexpr Vector2 kThirdToNext{0.05f, -0.05f};
constexpr Vector2 kBack{-0.05f, -0.05f};  // fourth to third, next to third
constexpr float kItemNearer = 1;           // an item bubble stands this much in front of the queue
constexpr float kGaugeNearer = 5;          // a charged booster leaves its gauge this much nearer

// The queue's sequences and the grow tween carry the controller as their target, so
// KillQueueTweens can end them with one call.
engine::Object* Key(PuzzleCtrl* pc) { return pc; }

}  // namespace

// ----- views of the queue -----

std::shared_ptr<Data::Bubble> PuzzleCtrl::NewShooterData(int32_t color, BubbleType kind) {
  auto data = std::make_shared<Data::Bubble>();
  data->c = color;
  data->t = Code(kind);
  return data;
}

// Returns null when the pool gives no view, so callers check the result or pass it to helpers that
// accept null.
BubbleHandler* PuzzleCtrl::TakeShooterView(const std::shared_ptr<Data::Bubble>& data) {
  auto* view = HFPool::GetItem<BubbleHandler>(BubbleHandler::kTemplateName, shooterBoard.get());
  if (!view) return nullptr;
  // The pool hands out again the view of a shot that has popped: it is not that shot any more.
  if (view == moveShooter.get()) moveShooter.Reset();
  view->gameObject()->SetName(std::string(kShooterName));
  // A recycled view may still have the size of its last use, such as the 0.5 that a copy flown to
  // the fire gauge shrinks to.
  view->transform().SetLocalScale(Coordinate::sizeX);
  view->SetData(data);
  return view;
}

// Empties the slot in every case, but hands the view to the pool only if the board does not hold
// it and the pool still counts it as taken. Two slots may name the same view, as shooter and
// moveShooter do after a shot; the second call then finds it returned and leaves it alone.
void PuzzleCtrl::GiveBack(engine::Ref<BubbleHandler>& slot) {
  if (BubbleHandler* view = slot.get()) {
    const bool onBoard = grid && grid->Get(view->x(), view->y()) == view;
    if (!onBoard && HFPool::IsOccupied(view->gameObject())) HFPool::Abandon(view->gameObject());
  }
  slot.Reset();
}

// False for an empty slot as well as for one whose view is hidden.
bool PuzzleCtrl::IsShown(const engine::Ref<BubbleHandler>& view) { return view && view->gameObject()->activeSelf(); }

// Does nothing when the view is already in the wanted state. A view that becomes visible is drawn
// again from its data, which may have changed while it was hidden.
void PuzzleCtrl::ShowView(BubbleHandler* view, bool show) {
  if (!view || view->gameObject()->activeSelf() == show) return;
  view->gameObject()->SetActive(show);
  if (show && view->bubbleInfo) view->SetData(view->bubbleInfo);
}

// The scale is a factor on Coordinate::sizeX. Without an anchor the view keeps its position but
// still takes the scale. Besides first placement, the move callbacks use this to settle a view
// exactly on its anchor.
void PuzzleCtrl::PlaceOn(BubbleHandler* view, const GameObject* anchor, float scale) const {
  if (!view) return;
  if (anchor) view->transform().SetPosition(anchor->transform().position());
  view->transform().SetLocalScale(Coordinate::sizeX * scale);
}

// Bends the path through one shifted midpoint: from (0, 0) to (2, 0), kToFront leads it over (1.2,
// 0.2). Without a start anchor the view goes straight to the end; without an end anchor it only
// changes size.
void PuzzleCtrl::AddQueueMove(Sequence& seq, BubbleHandler* view, const GameObject* from, const GameObject* to,
                              Vector2 bend, float scale) const {
  if (!view) return;
  std::vector<Vector3> points;
  if (from && to) {
    const Vector3 a = from->transform().position(), b = to->transform().position();
    Vector3 mid = (a + b) * 0.5f + Vector3{bend.x, bend.y, 0};
    // Half way between the start anchor's depth and the view's own, so a view standing nearer than
    // the anchor does not jump back at the start.
    mid.z = (a.z + view->transform().position().z) * 0.5f;
    points = {mid, b};
  } else if (to) {
    points = {to->transform().position()};
  }
  AddQueuePath(seq, view, std::move(points), scale);
}

// Passes over the anchors as they stand, with no bend, and leaves out the missing ones. It serves
// moves that skip a place, such as fourth to second by way of the third.
void PuzzleCtrl::AddQueueRun(Sequence& seq, BubbleHandler* view, std::initializer_list<const GameObject*> anchors,
                             float scale) const {
  if (!view) return;
  std::vector<Vector3> points;
  for (const GameObject* a : anchors)
    if (a) points.push_back(a->transform().position());
  AddQueuePath(seq, view, std::move(points), scale);
}

// The path runs in the frame of the view's parent (the launcher), so a launcher still sliding in carries
// the moves with it.
void PuzzleCtrl::AddQueuePath(Sequence& seq, BubbleHandler* view, std::vector<Vector3> points, float scale) const {
  engine::Transform& t = view->transform();
  if (!points.empty()) {
    // The anchors give world positions while the path is local, so each point is converted. For a
    // view without a parent the two are the same.
    if (const engine::Transform* frame = t.parent())
      for (Vector3& p : points) p = frame->InverseTransformPoint(p);
    // Path and scale both start at 0, so every view added to the same sequence moves and resizes
    // together.
    seq.Insert(0, Tween::PathLocal(t, std::move(points), kQueueMoveSeconds));
  }
  seq.Insert(0, Tween::Scale(t, Coordinate::sizeX * scale, kQueueMoveSeconds));
}

// The glow sits in a different child for the beam than for the other three item kinds. Other
// kinds, Normal among them, are left untouched.
void PuzzleCtrl::SetReadyEffect(BubbleHandler* bubble, bool isActive) {
  if (!bubble) return;
  const int32_t t = bubble->t();
  if (t == Code(BubbleType::Lightning) || t == Code(BubbleType::Fire) || t == Code(BubbleType::Rainbow)) {
    if (bubble->etc) bubble->etc->SetActive(isActive);
  } else if (t == Code(BubbleType::Beam)) {
    if (bubble->animator) bubble->animator->gameObject()->SetActive(isActive);
  }
}

// Called after views have changed slots, because a view keeps the effect it had in its old place.
// Hidden views are passed over.
void PuzzleCtrl::RefreshGlow() {
  if (IsShown(shooter)) SetReadyEffect(shooter.get(), true);
  for (engine::Ref<BubbleHandler>* slot : {&nextShooter, &thirdShooter, &fourthShooter})
    if (IsShown(*slot)) SetReadyEffect(slot->get(), false);
}

// Item animations run as routines and not under the tween key, so both groups have to be stopped.
// ballChangeState is not set here, although the moves normally return it to None in their
// callbacks.
void PuzzleCtrl::KillQueueTweens() {
  engine::TweenManager::KillByTarget(Key(this));
  for (engine::RoutineHandle& r : queueRoutines_)
    if (r) StopRoutine(r);
  queueRoutines_.clear();
}

void PuzzleCtrl::StartQueueRoutine(engine::Routine routine) {
  // Ended handles are dropped first, so the list holds little more than what KillQueueTweens may
  // still have to stop.
  std::erase_if(queueRoutines_, [](const engine::RoutineHandle& r) { return !r.IsRunning(); });
  queueRoutines_.push_back(StartRoutine(std::move(routine)));
}

// ----- dealing -----

std::vector<int32_t> PuzzleCtrl::ShooterColors() const {
  // Tries the colours left on the board first, then the single colours of the level's list without
  // repeats, and last red. The result is never empty, so callers can draw from it without a check.
  std::vector<int32_t> colors;
  if (BubbleGrid* board = grid.get()) board->GetRemainColor(calculateColorLineCount, colors);
  if (colors.empty() && currentLevel)
    for (int32_t c : currentLevel->boardCondition.color)
      if (ColorCode::IsSingle(c) && std::find(colors.begin(), colors.end(), c) == colors.end()) colors.push_back(c);
  // A level without a usable colour list still deals something rather than nothing.
  if (colors.empty()) colors.push_back(Code(BubbleColor::Red));
  return colors;
}

namespace {
int32_t Draw(const std::vector<int32_t>& colors, std::vector<int32_t>& colorList) {
  const int32_t c = colors.empty() ? Code(BubbleColor::Red)
                                   : colors[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(colors.size())))];
  colorList.push_back(c);
  // Keeps the last two random colours, oldest first: blue drawn after red, blue leaves blue, blue.
  // GenerateShooter reads this pair to prevent a third in a row.
  if (colorList.size() > 2) colorList.erase(colorList.begin(), colorList.end() - 2);
  return c;
}
}  // namespace

// The level's starting colours go out in order before anything is random: with three of them,
// counts 0, 1 and 2 use the list and the fourth deal draws. They are not entered in colorList, so
// they do not count towards the three-in-a-row rule.
int32_t PuzzleCtrl::DealColor(const std::vector<int32_t>& colors) {
  if (currentLevel) {
    const std::vector<int32_t>& start = currentLevel->boardCondition.startColor;
    if (shooterBubbleCreateCount >= 0 && static_cast<size_t>(shooterBubbleCreateCount) < start.size())
      return start[static_cast<size_t>(shooterBubbleCreateCount++)];
  }
  return Draw(colors, colorList);
}

// ----- the queue -----

void PuzzleCtrl::InitShooter() {
  // A shot that has landed stays with the board, since GiveBack only empties its slot. The data
  // kept for hidden bubbles is dropped too, or a later ItemCancel could bring back colours from
  // the old queue.
  for (engine::Ref<BubbleHandler>* slot :
       {&shooter, &nextShooter, &thirdShooter, &fourthShooter, &moveShooter, &itemShooter})
    GiveBack(*slot);
  shooterBubble.reset();
  nextShooterBubble.reset();
  thirdShooterBubble.reset();
  fourthShooterBubble.reset();
}

void PuzzleCtrl::GenerateShooter(bool startGame, bool isChangeBallState) {
  // The turn was played with an item, so the queue has not been used up: it comes back as it was
  // and no colour is dealt.
  if (itemShooter) {
    ItemCancel();
    return;
  }
  std::vector<int32_t> colors = ShooterColors();
  // No colour is dealt at random three times in a row unless it is the only one left.
  if (!startGame && colorList.size() == 2 && colorList[0] == colorList[1]) {
    const int32_t repeated = colorList[0];
    for (auto it = std::find(colors.begin(), colors.end(), repeated); it != colors.end() && colors.size() >= 2;
         it = std::find(colors.begin(), colors.end(), repeated))
      colors.erase(it);
  }
  // The order matters: CreateShooter empties the second slot by moving its bubble to the front,
  // and CreateNextShooter then refills it.
  CreateShooter(startGame, colors, isChangeBallState);
  CreateNextShooter(startGame, colors);
  CheckRemainShooter();
}

// At the start of a game the front bubble is dealt, or put back in place if there is one. Later
// the second bubble moves up; if there is none, the front slot stays as it is.
void PuzzleCtrl::CreateShooter(bool startGame, const std::vector<int32_t>& colors, bool isChangeBallState) {
  if (startGame) {
    if (!shooter) shooter = TakeShooterView(NewShooterData(DealColor(colors)));
    if (BubbleHandler* front = shooter.get()) {
      PlaceOn(front, currentPosition.get(), 1);
      front->SetData(front->bubbleInfo);
    }
  } else if (nextShooter) {
    // The front slot still names the bubble just shot, which the board holds now; anything else
    // there is the queue's own and goes back.
    if (shooter != moveShooter) GiveBack(shooter);
    shooter = nextShooter;
    nextShooter.Reset();
    // Blocks the swap and the items while the bubble is moving. With isChangeBallState false the
    // callback leaves the block on, and releasing it is up to the caller.
    ballChangeState = BallChangeState::Change;
    Sequence seq = Sequence::Create();
    AddQueueMove(seq, shooter.get(), nextPosition.get(), currentPosition.get(), kToFront, 1);
    // The callback compares this reference with the slot, so a view that has since left the front
    // is not pulled back to it.
    engine::Ref<BubbleHandler> moved = shooter;
    seq.SetTarget(Key(this)).OnComplete([this, moved, isChangeBallState] {
      if (moved && moved == shooter) PlaceOn(moved.get(), currentPosition.get(), 1);
      if (isChangeBallState) ballChangeState = BallChangeState::None;
    });
  }
  // With no moves left the bubble stays in its slot but hidden, so the slots remain consistent for
  // later steps.
  ShowView(shooter.get(), remainCount > 0);
  SetReadyEffect(shooter.get(), true);
}

void PuzzleCtrl::CreateNextShooter(bool startGame, const std::vector<int32_t>& colors) {
  // Waiting bubbles are used before a new one is dealt. With both extra places filled, one turn
  // takes the third, the next takes the fourth, and only the turn after that deals. The fourth
  // does not move up in between.
  engine::Ref<BubbleHandler>* moving = IsShown(thirdShooter) ? &thirdShooter : IsShown(fourthShooter) ? &fourthShooter : nullptr;
  if (moving) {
    GiveBack(nextShooter);
    const bool fromThird = moving == &thirdShooter;
    nextShooter = *moving;
    // The view now belongs to the second slot; left in both, it would be moved or given back
    // twice.
    moving->Reset();
    Sequence seq = Sequence::Create();
    if (fromThird) {
      AddQueueMove(seq, nextShooter.get(), thirdPosition.get(), nextPosition.get(), kThirdToNext, nextScale);
    } else {
      AddQueueRun(seq, nextShooter.get(), {thirdPosition.get(), nextPosition.get()}, nextScale);
    }
    engine::Ref<BubbleHandler> moved = nextShooter;
    seq.SetTarget(Key(this)).OnComplete([this, moved] {
      if (moved && moved == nextShooter) PlaceOn(moved.get(), nextPosition.get(), nextScale);
    });
    SetReadyEffect(nextShooter.get(), false);
    return;
  }
  // A visible second bubble is kept when a game starts, so a queue already on show does not change
  // colour.
  if (startGame && IsShown(nextShooter)) return;

  // A second bubble kept hidden (too few moves) makes way for the new one instead of staying taken.
  GiveBack(nextShooter);
  BubbleHandler* view = TakeShooterView(NewShooterData(DealColor(colors)));
  nextShooter = view;
  if (!view) return;
  PlaceOn(view, nextPosition.get(), nextScale);
  // During play the new bubble grows from nothing; at the start it stands there at full size.
  if (!startGame) {
    view->transform().SetLocalScale(0.0f);
    Tween::Scale(view->transform(), Coordinate::sizeX * nextScale, kQueueGrowSeconds).SetTarget(Key(this));
  }
  // Needs a move beyond the one for the front bubble: with 2 left it shows, with 1 it stays
  // hidden.
  ShowView(view, remainCount > 1);
  SetReadyEffect(view, false);
}

// Recolours waiting bubbles whose colour the board no longer offers, so the player is not left
// with one that matches nothing. An empty board is skipped, as there is nothing left to match.
void PuzzleCtrl::CheckRemainShooter() {
  BubbleGrid* board = grid.get();
  if (!board || board->GetRemainCount() <= 0) return;
  const std::vector<int32_t> offer = ShooterColors();
  for (engine::Ref<BubbleHandler>* slot : {&shooter, &nextShooter, &thirdShooter, &fourthShooter}) {
    BubbleHandler* view = slot->get();
    // The front slot can still name the shot just fired or already landed, and that one must keep
    // its colour.
    if (!view || view == moveShooter.get() || board->Get(view->x(), view->y()) == view) continue;
    // Items and boosters do not depend on the board's colours.
    if (view->t() != Code(BubbleType::Normal)) continue;
    if (std::find(offer.begin(), offer.end(), view->c()) != offer.end()) continue;
    // Draws from the whole offer, without the repeat filter of GenerateShooter, but the result
    // still enters the history.
    view->SetData(NewShooterData(Draw(offer, colorList)));
    SetReadyEffect(view, slot == &shooter);
  }
}

// ----- the swap -----

void PuzzleCtrl::BallChange() {
  // The request is dropped silently unless the launcher is at rest, no other change is running and
  // a second bubble is visible. Setting ballChangeState below makes a quick second tap fail this
  // test until the moves end.
  if (itemShooter || state_ != GAMESTATE::PLAY || shooterState != ShooterState::Stay ||
      ballChangeState != BallChangeState::None || !IsShown(nextShooter) || !shooter)
    return;
  Hollyfen::HFSoundHelper::Play(kSwitchSound);
  Hollyfen::HapticHelper::PlayLightHaptic();
  ballChangeState = BallChangeState::Change;

  Sequence seq = Sequence::Create();
  // Held here because the next line overwrites the front slot, and the old front goes to the end
  // of the queue.
  engine::Ref<BubbleHandler> oldFront = shooter;
  shooter = nextShooter;
  AddQueueMove(seq, shooter.get(), nextPosition.get(), currentPosition.get(), kToFront, 1);
  // The queue rotates by one place: A, B, C, D becomes B, C, D, A. If the fourth place is empty,
  // the third becomes empty and A takes the fourth; the move helper ignores the missing view.
  if (IsShown(thirdShooter)) {
    nextShooter = thirdShooter;
    AddQueueMove(seq, nextShooter.get(), thirdPosition.get(), nextPosition.get(), kThirdToNext, nextScale);
    thirdShooter = fourthShooter;
    AddQueueMove(seq, thirdShooter.get(), fourthPosition.get(), thirdPosition.get(), kBack, thirdScale);
    fourthShooter = oldFront;
    AddQueueMove(seq, fourthShooter.get(), currentPosition.get(), fourthPosition.get(), kFrontToFourth, fourthScale);
  } else if (IsShown(fourthShooter)) {
    // With only the third place empty, A, B, -, D becomes B, D, -, A, and D passes over the third
    // place on its way.
    nextShooter = fourthShooter;
    AddQueueRun(seq, nextShooter.get(), {thirdPosition.get(), nextPosition.get()}, nextScale);
    fourthShooter = oldFront;
    AddQueueMove(seq, fourthShooter.get(), currentPosition.get(), fourthPosition.get(), kFrontToFourth, fourthScale);
  } else {
    // With two bubbles they simply trade places.
    nextShooter = oldFront;
    AddQueueMove(seq, nextShooter.get(), currentPosition.get(), nextPosition.get(), kFrontToNext, nextScale);
  }
  engine::Ref<BubbleHandler> front = shooter, second = nextShooter;
  seq.SetTarget(Key(this)).OnComplete([this, front, second] {
    if (front && front == shooter) PlaceOn(front.get(), currentPosition.get(), 1);
    if (second && second == nextShooter) PlaceOn(second.get(), nextPosition.get(), nextScale);
    ballChangeState = BallChangeState::None;
  });
  RefreshGlow();
  DOScale();
}

// ----- item bubbles -----

void PuzzleCtrl::PickItem(BubbleType kind, bool isActiveCancle) {
  // Does not look at shooterState; BallItem adds that check for the buttons. The colour is set to
  // 0 for every item.
  CreateItemShooter(NewShooterData(0, kind), isActiveCancle);
}

// The item buttons: only while the player may aim; the launcher is held while the item is put in front.
void PuzzleCtrl::BallItem(BubbleType kind, bool isActiveCancle) {
  if (shooterState != ShooterState::Stay) return;
  shooterState = ShooterState::None;
  PickItem(kind, isActiveCancle);
  shooterState = ShooterState::Stay;
}

void PuzzleCtrl::BallFire(bool isActiveCancle) { BallItem(BubbleType::Fire, isActiveCancle); }
void PuzzleCtrl::BallLightning(bool isActiveCancle) { BallItem(BubbleType::Lightning, isActiveCancle); }
void PuzzleCtrl::BallRainbow(bool isActiveCancle) { BallItem(BubbleType::Rainbow, isActiveCancle); }
void PuzzleCtrl::BallBeam(bool isActiveCancle) { BallItem(BubbleType::Beam, isActiveCancle); }

void PuzzleCtrl::CreateItemShooter(std::shared_ptr<Data::Bubble> initShooter, bool isActiveCancle) {
  // Refused while another change runs, since the views would still be moving when they are hidden.
  if (ballChangeState != BallChangeState::None) return;
  // A second item chosen while one waits takes its place; the queue stays put away as it is (putting
  // it away again would empty its hidden slots and lose them).
  const bool replacing = itemShooter.alive();
  // When one item replaces another its view is reused, which is why the data is set again below.
  if (!itemShooter) itemShooter = TakeShooterView(initShooter);
  BubbleHandler* item = itemShooter.get();
  if (!item) return;
  ballChangeState = BallChangeState::Change;
  item->SetData(std::move(initShooter));
  if (currentPosition) item->transform().SetPosition(currentPosition->transform().position() - Vector3{0, 0, kItemNearer});
  // The swap and further items stay blocked until the item has finished appearing.
  StartQueueRoutine(item->CoAppearBubble([this] { ballChangeState = BallChangeState::None; }, 1));

  if (!replacing) {
    struct Slot {
      engine::Ref<BubbleHandler>* view;
      std::shared_ptr<Data::Bubble>* kept;
    };
    // Visible bubbles keep their slots and store their data for ItemCancel. Slots that are empty
    // or hidden at this point are cleared, so they do not return with the others.
    for (Slot s : {Slot{&shooter, &shooterBubble}, Slot{&nextShooter, &nextShooterBubble},
                   Slot{&thirdShooter, &thirdShooterBubble}, Slot{&fourthShooter, &fourthShooterBubble}}) {
      if (IsShown(*s.view)) {
        BubbleHandler* view = s.view->get();
        *s.kept = view->bubbleInfo;
        // A reference, because the view may be gone by the time the animation ends. It is only
        // hidden then, not given back, since its slot still names it.
        engine::Ref<BubbleHandler> hide(view);
        StartQueueRoutine(view->CoDisappearBubble([hide] {
          if (hide) hide->gameObject()->SetActive(false);
        }));
      } else {
        GiveBack(*s.view);
      }
    }
  }
  if (btnCancel) btnCancel->SetActive(isActiveCancle);
  if (itemForm) itemForm->SetActive(false);
}

// Serves both a cancelled item and the turn after a fired one, when GenerateShooter calls it. It
// brings back the queue that CreateItemShooter put away.
void PuzzleCtrl::ItemCancel() {
  if (ballChangeState != BallChangeState::None) return;
  ballChangeState = BallChangeState::Change;
  // A fired item belongs to its shot now (the board or its pop); only one still waiting goes back.
  if (itemShooter != moveShooter) GiveBack(itemShooter);
  itemShooter.Reset();

  struct Slot {
    engine::Ref<BubbleHandler>* view;
    std::shared_ptr<Data::Bubble>* kept;
    float scale;
    bool shown;
  };
  bool frontAppears = false;
  // The second bubble needs a move of its own: with one move left the front returns and the second
  // stays hidden. The third and fourth return whenever their slots are filled.
  for (Slot s : {Slot{&shooter, &shooterBubble, 1, remainCount > 0},
                 Slot{&nextShooter, &nextShooterBubble, nextScale, remainCount > 1},
                 Slot{&thirdShooter, &thirdShooterBubble, thirdScale, true},
                 Slot{&fourthShooter, &fourthShooterBubble, fourthScale, true}}) {
    BubbleHandler* view = s.view->get();
    // Moved out even when the bubble stays hidden, so no old data waits for the next item. The
    // view's own data serves when nothing was kept.
    std::shared_ptr<Data::Bubble> data = std::move(*s.kept);
    if (!view) continue;
    // Kept hidden while there are too few moves for it, as the queue shows it otherwise.
    if (!s.shown) continue;
    view->gameObject()->SetActive(true);
    view->SetData(data ? data : view->bubbleInfo);
    const bool front = s.view == &shooter;
    frontAppears |= front;
    // Only the front bubble's animation lifts the block, because it is the one the player shoots
    // next.
    StartQueueRoutine(view->CoAppearBubble(front ? std::function<void()>([this] { ballChangeState = BallChangeState::None; })
                                            : std::function<void()>(),
                                      s.scale));
  }
  // Without a returning front bubble no callback would lift the block, and the launcher would stay
  // locked.
  if (!frontAppears) ballChangeState = BallChangeState::None;
  if (btnCancel) btnCancel->SetActive(false);
  if (itemForm) itemForm->SetActive(true);
  RefreshGlow();
  // The item may have removed the last bubbles of a colour while the queue was hidden.
  CheckRemainShooter();
}

// Normal stands for having no item in front.
int32_t PuzzleCtrl::CurrentItemType() const { return itemShooter ? itemShooter->t() : Code(BubbleType::Normal); }

namespace {
// Saves the wallet straight away. If nothing is left to pay with, the shot still goes ahead and a
// warning is logged.
void Spend(std::string_view id) {
  if (!Wallet::Use(id, 1)) Hollyfen::Debugger::LogWarning("PuzzleCtrl.UseItem: no \"" + std::string(id) + "\" left to pay with");
  Wallet::Save();
}
}  // namespace

// Payment happens on firing and not on picking, so cancelling an item costs nothing. False means
// no item was in front.
bool PuzzleCtrl::UseItem() {
  BubbleHandler* item = itemShooter.get();
  if (!item) return false;
  switch (static_cast<BubbleType>(item->t())) {
    case BubbleType::Fire:
      // A charged booster is paid for by its gauge, which empties, and not from the wallet. The
      // charge flags are not cleared here.
      if (hasFireBubble) {
        scoreInfo->dropCount = 0;
        if (fireComboProgress) fireComboProgress->InitGauge();
      } else {
        Spend("fire");
      }
      break;
    case BubbleType::Lightning:
      // The item is free on the level that teaches it, and so is the rainbow on its own level.
      if (LevelNumber() != kLightningTutorialLevel) Spend("lightning");
      break;
    case BubbleType::Rainbow:
      if (LevelNumber() != kRainbowTutorialLevel) Spend("rainbow");
      break;
    case BubbleType::Beam:
      if (hasBeamBubble) {
        if (beamComboProgress) beamComboProgress->InitGauge();
      } else {
        Spend("beam");
      }
      break;
    default: break;
  }
  return true;
}

// ----- charged boosters -----

void PuzzleCtrl::SetBeamShooter() {
  // With a beam already charged, the new one goes to the wallet instead of being lost.
  if (hasBeamBubble) {
    Wallet::Gain("beam", 1);
    Wallet::Save();
    return;
  }
  scoreInfo->boosterPopCombo = boosterComboCount;
  // Set before the routine starts, since that waits first: a second call during the wait then
  // takes the wallet branch.
  hasBeamBubble = true;
  StartQueueRoutine(CoCreateComboShooter(true, true));
}

// Pushes a booster into the front and shifts the queue back. Views stay in their slots and take
// over the data of the bubble before them, then start from that bubble's place, so it looks as if
// the bubbles themselves moved. A, B becomes booster, A, -, B; with D in fourth place, A, B, -, D
// becomes booster, A, B, D.
engine::Routine PuzzleCtrl::CoCreateComboShooter(bool isBeam, bool isChangeBallState) {
  SetAimDisable();
  ballChangeState = BallChangeState::Change;
  // As long as one queue move, so a move already under way can end before its views are reused.
  co_await engine::WaitForSeconds{kQueueMoveSeconds};

  Sequence seq = Sequence::Create();
  if (shooter) {
    // Works from back to front: the second bubble's data is passed on before the front's
    // overwrites it, and the front's before the booster's does.
    if (nextShooter) {
      if (fourthShooter) {
        // The third slot's earlier bubble, if any, gives way to the second's.
        if (!thirdShooter) thirdShooter = TakeShooterView(nextShooter->bubbleInfo);
        else thirdShooter->SetData(nextShooter->bubbleInfo);
        ShowView(thirdShooter.get(), true);
        PlaceOn(thirdShooter.get(), nextPosition.get(), nextScale);
        AddQueueMove(seq, thirdShooter.get(), nextPosition.get(), thirdPosition.get(), kBack, thirdScale);
      } else {
        fourthShooter = TakeShooterView(nextShooter->bubbleInfo);
        PlaceOn(fourthShooter.get(), nextPosition.get(), nextScale);
        AddQueueRun(seq, fourthShooter.get(), {thirdPosition.get(), fourthPosition.get()}, fourthScale);
      }
    }
    if (!nextShooter) nextShooter = TakeShooterView(shooter->bubbleInfo);
    else nextShooter->SetData(shooter->bubbleInfo);
    ShowView(nextShooter.get(), remainCount > 1);
    PlaceOn(nextShooter.get(), currentPosition.get(), 1);
    AddQueueMove(seq, nextShooter.get(), currentPosition.get(), nextPosition.get(), kToFront, nextScale);
  } else {
    // The colour is only a placeholder; the booster's data replaces it below.
    shooter = TakeShooterView(NewShooterData(0));
  }

  ComboProgress* gauge = (isBeam ? beamComboProgress : fireComboProgress).get();
  int32_t tutorial = 0;
  if (isBeam) {
    auto data = NewShooterData(0, BubbleType::Beam);
    data->x = data->y = -1;
    if (shooter) shooter->SetData(data);
    if (gauge) gauge->InitGauge();
    if (state_ == GAMESTATE::PLAY) onBoosterBeam();
    tutorial = 4;
  } else {
    if (shooter) shooter->SetData(NewShooterData(0, BubbleType::Fire));
    scoreInfo->dropCount = 0;
    if (gauge) gauge->InitGauge();
    if (state_ == GAMESTATE::PLAY) onBoosterFire();
    tutorial = 2;
  }
  SendTutorial(tutorial);

  if (BubbleHandler* front = shooter.get()) {
    ShowView(front, remainCount > 0);
    // The booster flies out of its gauge. Without a gauge it starts at the front place, and
    // without that anchor it stays where it is.
    const Vector3 start = gauge ? gauge->transform().position() - Vector3{0, 0, kGaugeNearer}
                                : (currentPosition ? currentPosition->transform().position() : front->transform().position());
    front->transform().SetPosition(start);
    std::vector<Vector3> points;
    if (currentPosition) {
      const Vector3 end = currentPosition->transform().position();
      // The midpoint is not shifted, so the flight is a straight line.
      points = {(start + end) * 0.5f, end};
    }
    AddQueuePath(seq, front, std::move(points), 1);
  }
  // Taken after the slots were refilled, so the callback settles these views only if they are
  // still front and second when the move ends.
  engine::Ref<BubbleHandler> front = shooter, second = nextShooter;
  seq.SetTarget(Key(this)).OnComplete([this, front, second, isChangeBallState] {
    if (front && front == shooter) PlaceOn(front.get(), currentPosition.get(), 1);
    if (second && second == nextShooter) PlaceOn(second.get(), nextPosition.get(), nextScale);
    if (isChangeBallState) ballChangeState = BallChangeState::None;
  });
  RefreshGlow();
  DOScale();
}
