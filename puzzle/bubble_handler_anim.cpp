// The bubble view's timed routines: pops, breaks, the drop, the clear bonus, the colour and kind changes,
// the shooter's appear and disappear, and the cloud's idle wobble. Each routine runs on its caller's
// component and keeps a weak handle to the view, so it ends quietly should the view be destroyed
// under it (the pool emptied by an engine-scene change).

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/random.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_manager.h"
#include "platform/debugger.h"
#include "platform/haptic_helper.h"
#include "platform/hf_pool.h"
#include "platform/hf_sound_helper.h"
#include "puzzle/bubble_handler.h"
#include "puzzle/bubble_kind.h"
#include "puzzle/bubble_score_handler.h"
#include "puzzle/burning_big_handler.h"
#include "puzzle/burning_small_handler.h"
#include "puzzle/chain_cracker_handler.h"
#include "puzzle/color_code.h"
#include "puzzle/coordinate.h"
#include "puzzle/drop_animation_handler.h"
#include "puzzle/lightning_full_handler.h"
#include "puzzle/magic_pang_handler.h"
#include "puzzle/match_animation_handler.h"
#include "puzzle/paint_change_handler.h"
#include "puzzle/plus_minus_handler.h"

using engine::GameObject;
using engine::Routine;
using engine::Sequence;
using engine::Tween;
using engine::Vector3;
using engine::WaitForEndOfFrame;
using engine::WaitForSeconds;
using Hollyfen::HFPool;
using Hollyfen::HFSoundHelper;

namespace {

// Each of these lengths serves both as a tween's duration and as the wait that follows it, so the
// two must be changed together or a routine moves on before its picture is done.
constexpr float kPopSeconds = 0.11f;  // the pop's scale-up
constexpr float kPopScale = 1.5f;
constexpr float kPopNearer = 5;       // a popping bubble comes forward
constexpr float kScoreNearer = 50;
constexpr float kMatchEffectNearer = 1;
constexpr float kBurningNearer = 20;
constexpr float kBurningScale = 0.3f;
constexpr float kPlusMinusRise = 0.5f;
constexpr float kSpecialDepth = -20;  // the blasts of special bubbles, at an absolute depth
constexpr float kLightningSpan = 0.3f;
constexpr float kBreakSeconds = 0.5f;  // cloud and chain
constexpr float kDropDip = 0.5f;
constexpr float kDropFade = 0.3f;
// Longer than the 0.3 second fade, so the parts are fully transparent before the drop score
// appears.
constexpr float kDropSettle = 0.41f;
constexpr int32_t kTwoColorDropScore = 50;
constexpr float kClearFly = 0.7f;
constexpr float kClearDepth = -7;
constexpr float kClearFade = 0.1f;
constexpr float kClearPop = 0.15f;
constexpr float kClearScoreHold = 0.35f;
constexpr int32_t kClearChargingScore = 2500;
constexpr int32_t kClearScore = 500;
constexpr Vector3 kPaintChangeAt{0, 0, -1};  // the recolour flash, in front of the bubble
constexpr float kMorphShrink = 0.2f;
constexpr float kMorphGrow = 0.1f;
constexpr float kGhostFade = 0.3f;
constexpr float kShooterSeconds = 0.3f;
constexpr float kShooterSmall = 0.1f;
constexpr float kCloudTilt = 5;  // degrees
constexpr float kCloudPunch = 1.2f;
// Four squash steps of 0.6 and two punches of 1.2 both fill 2.4 seconds, which keeps the two
// motions of the wobble in step from loop to loop.
constexpr float kCloudSquash = 0.6f;

// The closing of every routine with a callback: at the end of this frame, the view and its score.
Routine CoReturn(engine::Ref<BubbleHandler> view, BubbleHandler::ReturnPoint returnPoint, int32_t score) {
  // The view is tested after the wait, since it can be destroyed within the frame. The callback is
  // then dropped along with its score.
  co_await WaitForEndOfFrame{};
  if (view && returnPoint) returnPoint(view.get(), score);
}

bool Is(int32_t kind, BubbleType type) { return kind == Code(type); }

// Switches a record between the two kinds of a switching bubble: whether it is `on` now; none, and no
// change, for a bubble of any other kind.
std::optional<bool> Switch(Data::Bubble& record, BubbleType on, BubbleType off) {
  // Each branch returns at once. Without that, a record just turned from `off` to `on` would match
  // the second test and be turned straight back.
  if (Is(record.t, off)) {
    record.t = Code(on);
    return true;
  }
  if (Is(record.t, on)) {
    record.t = Code(off);
    return false;
  }
  return std::nullopt;
}

// A uniform draw from a list of colours; false for an empty list.
bool Draw(const std::vector<int32_t>& colours, int32_t& out) {
  // On an empty list `out` keeps the value it had, so a caller must look at the result before
  // using it as a drawn colour.
  if (colours.empty()) return false;
  out = colours[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(colours.size())))];
  return true;
}

// Takes out the first match only, so a colour listed twice can still be drawn afterwards. A colour
// that is not in the list changes nothing.
void Remove(std::vector<int32_t>& colours, int32_t colour) {
  auto it = std::find(colours.begin(), colours.end(), colour);
  if (it != colours.end()) colours.erase(it);
}

// The punch of the cloud wobble: the Euler angles of a turn about z, in radians as the engine reads
// them (0 to 2 pi), handed to the punch as degrees.
Vector3 CloudPunch(float degrees) {
  // A turn of -5 degrees reads back as 355, which gives about 6.2, while +5 gives about 0.087. The
  // first punch of the wobble therefore carries nearly all of the swing.
  return engine::Quaternion::Euler(0, 0, degrees).eulerAngles() * engine::Mathf::Deg2Rad;
}

}  // namespace

// ----- shared pieces -----

void BubbleHandler::MoveNearer(float d) {
  // The shift is relative and adds up over repeated calls. A view that stays on the board needs
  // the opposite shift afterwards, as the pop does with -kPopNearer.
  Vector3 p = transform().localPosition();
  transform().SetLocalPosition({p.x, p.y, p.z - d});
}

// Null when the view has no live parent from its last binding, or when that parent is itself at
// the top.
GameObject* BubbleHandler::PlayArea() const { return parent ? parent->parent() : nullptr; }

// The popup hangs two levels above the view and not under it, so it does not follow the view's own
// scaling. When no popup can be had, the score is still reported through the callback.
void BubbleHandler::ShowScore(int32_t score) {
  if (auto* popup = TakeEffect<BubbleScoreHandler>(PlayArea(), WorldNearer(kScoreNearer)))
    popup->SetData(std::to_string(score));
}

// Finishing puts the view at the bounce's end position, so a pop or break starts from the resting
// place and not from somewhere in mid-bounce.
void BubbleHandler::FinishBounce() {
  if (gameObject()) engine::TweenManager::CompleteById(BounceId(*gameObject()));
}

// Unlike FinishBounce this leaves the view where it is. The drop uses it because its path sets the
// position from then on.
void BubbleHandler::StopBounce() {
  if (gameObject()) engine::TweenManager::KillById(BounceId(*gameObject()));
}

// A missing part yields an empty tween, so callers pass their optional parts without a test. The
// getter and setter hold a weak handle because the tween may still be running when the part is
// destroyed.
engine::Tween BubbleHandler::FadeOut(engine::SpriteRenderer* part, float duration) {
  if (!part) return {};
  engine::Ref<engine::SpriteRenderer> target(part);
  return Tween::ToColor(
      part, [target] { return target ? target->color() : engine::Color::white(); },
      [target](engine::Color c) {
        if (target) target->SetColor(c);
      },
      engine::Color::white().WithAlpha(0), duration);
}

// ----- pops and breaks -----

// The closing of the pops that score their kind alone: the pop score (none unscored), its popup, the callback.
Routine BubbleHandler::CoClosePopScore(engine::Ref<BubbleHandler> view, bool isScore, ReturnPoint returnPoint) {
  // The score is read once, before the closing wait, so the popup and the callback agree. A zero
  // or negative pop score shows no popup, yet the callback still runs with 0.
  if (!view) co_return;
  const int32_t score = isScore && view->matchScore > 0 ? view->matchScore : 0;
  if (score != 0) view->ShowScore(score);
  co_await CoReturn(view, std::move(returnPoint), score);
}


// The colour loss is written to the shared record before the first wait, so the rules can read the
// remaining colour while the old picture is still shown. The picture follows only after the pop.
Routine BubbleHandler::CoAnimationMatch(BubbleType hitType, float offsetTime, int32_t soundIndex, bool isScore,
                                        int32_t matchColor, ReturnPoint returnPoint, int32_t comboxScore) {
  engine::Ref<BubbleHandler> self(this);
  // This handle keeps the record alive through the waits, and the redraw below binds the same
  // record again.
  const std::shared_ptr<Data::Bubble> record = bubbleInfo;
  if (!record) co_return;
  FinishBounce();
  // A two-colour bubble hit by a shot or a rainbow only loses the matched colour.
  bool survives = false;
  const int32_t code = record->c;
  if (code >= 10 && code < ColorCode::kRandom && (hitType == BubbleType::Normal || hitType == BubbleType::Rainbow)) {
    // With 3 as the high colour and 1 as the low one, a match on 3 leaves 1. A match on 1 leaves
    // 3, and so does a colour that is in neither half.
    record->c = ColorCode::High(code) == matchColor ? ColorCode::Low(code) : ColorCode::High(code);
    survives = true;
  }
  co_await WaitForSeconds{offsetTime};
  if (!self) co_return;

  // An index of 0 or less pops silently and without haptics, so the caller decides which bubbles
  // of a group are heard.
  if (soundIndex >= 1) {
    HFSoundHelper::Play("bubble_pop1");
    Hollyfen::HapticHelper::PlayLightHaptic();
  }
  // Moved before any effect is placed, because WorldNearer measures from the view's current
  // position and the effects have to stay in front of the bubble.
  MoveNearer(kPopNearer);
  // The kind is read after the delay, so a change of kind made in the meantime decides which
  // effect plays.
  const int32_t kind = record->t;
  // Plus and Minus show a marker in place of the scale-up and the burst. Paint gets neither, but
  // still goes through the same wait and scoring.
  if (Is(kind, BubbleType::Plus) || Is(kind, BubbleType::Minus)) {
    Vector3 at = WorldNearer(kScoreNearer);
    at.y += kPlusMinusRise;
    if (auto* marker = TakeEffect<PlusMinusHandler>(PlayArea(), at)) marker->SetData(static_cast<BubbleType>(kind));
  } else if (!Is(kind, BubbleType::Paint)) {
    matchScale_ = Sequence::Create();
    for (engine::SpriteRenderer* part : {sprite.get(), sprite2.get(), bubbleIn.get()})
      if (part) matchScale_.Insert(0, Tween::Scale(part->transform(), kPopScale, kPopSeconds));
    // The order of these tests matters: an Ice bubble in state FireMatch burns and does not play
    // the ice effect. The effects are placed beside the view, under its parent, so the scale-up
    // does not enlarge them.
    if (state == BubbleState::FireMatch) {
      if (auto* burning = TakeEffect<BurningSmallHandler>(gameObject()->parent(), WorldNearer(kBurningNearer))) {
        burning->transform().SetLocalScale(kBurningScale);
        burning->Play();
      }
    } else if (Is(kind, BubbleType::Ice)) {
      AnimationIce();
    } else {
      if (auto* pop = TakeEffect<MatchAnimationHandler>(gameObject()->parent(), WorldNearer(kMatchEffectNearer))) {
        // Lightning, Beam and Magic hits use the bubble's own colour, taken from the units digit:
        // code 31 bursts in colour 1. A plain shot uses the matched colour instead. Kinds without
        // a colour burst in colour 0.
        const bool colourKind = BubbleKind::IsColorType(kind);
        if (hitType == BubbleType::Lightning || hitType == BubbleType::Beam || hitType == BubbleType::Magic)
          pop->StartAnimation(ValidColor(colourKind ? record->c % 10 : 0));
        else if (hitType == BubbleType::Rainbow)
          pop->StartRainbowAnimation();
        else
          pop->StartAnimation(ValidColor(colourKind ? matchColor : 0));
      }
    }
  }
  co_await WaitForSeconds{kPopSeconds};
  if (!self) co_return;

  if (survives) {
    matchScale_.Complete();  // its last step must not land on the fresh drawing
    SetData(record, BubbleState::Stay);
    MoveNearer(-kPopNearer);
  }
  int32_t score = 0;
  if (isScore && matchScore > 0) {
    // The popup and the callback get the same multiplied figure: a pop score of 10 with a factor
    // of 3 gives 30. The other pops close through CoClosePopScore, which applies no factor.
    score = matchScore * comboxScore;
    ShowScore(score);
  }
  co_await CoReturn(self, std::move(returnPoint), score);
}

Routine BubbleHandler::CoAnimationSpecialMatch(float offsetTime, Point /*point*/, bool isScore,
                                               ReturnPoint returnPoint) {
  engine::Ref<BubbleHandler> self(this);
  FinishBounce();
  co_await WaitForSeconds{offsetTime};
  if (!self || !bubbleInfo) co_return;

  // Kind and position are taken once after the delay and used to the end, so the later steps
  // cannot disagree with the blast already started.
  const int32_t kind = bubbleInfo->t;
  const Vector3 here = transform().position();
  const Vector3 blast{here.x, here.y, kSpecialDepth};
  if (Is(kind, BubbleType::Magic)) {
    HFSoundHelper::Play("bubble_magic");
    if (auto* pang = TakeEffect<MagicPangHandler>(gameObject()->parent(), blast)) pang->Play();
  } else if (Is(kind, BubbleType::Fire)) {
    HFSoundHelper::Play("bubble_fire");
    if (auto* burning = TakeEffect<BurningBigHandler>(gameObject()->parent(), blast)) burning->Play();
  } else if (Is(kind, BubbleType::Lightning)) {
    HFSoundHelper::Play("bubble_lightning");
    if (auto* row = TakeEffect<LightningFullHandler>(gameObject()->parent(), blast)) {
      // TakeEffect has already put the effect at the bubble's world position, so the local y read
      // here is that of the bubble's row. Only x is replaced, which centres the effect on the
      // parent.
      Vector3 local = row->transform().localPosition();
      row->transform().SetLocalPosition({0, local.y, local.z});  // across the whole row
      row->Play();
    }
    // Only lightning is held here, so its score comes 0.41 seconds after the delay, against 0.11
    // for the other kinds.
    co_await WaitForSeconds{kLightningSpan};
    if (!self) co_return;
  }

  MoveNearer(kPopNearer);
  // Magic is not scaled up but still sits out the wait below, so its callback keeps the timing of
  // the Fire blast.
  if (!Is(kind, BubbleType::Magic)) {
    Sequence grow = Sequence::Create();
    if (sprite) grow.Insert(0, Tween::Scale(sprite->transform(), kPopScale, kPopSeconds));
    if (bubbleIn) grow.Insert(0, Tween::Scale(bubbleIn->transform(), kPopScale, kPopSeconds));
    if (spriteAnimator) grow.Insert(0, Tween::Scale(spriteAnimator->transform(), kPopScale, kPopSeconds));
  }
  co_await WaitForSeconds{kPopSeconds};
  if (!self) co_return;

  co_await CoClosePopScore(self, isScore, std::move(returnPoint));
}

Routine BubbleHandler::CoAnimationCloud(float offsetTime, Point /*point*/, int32_t soundIndex, bool isScore,
                                        ReturnPoint returnPoint) {
  engine::Ref<BubbleHandler> self(this);
  FinishBounce();
  co_await WaitForSeconds{offsetTime};
  if (!self) co_return;

  // The bubble vanishes in the same step as the burst appears, while the view itself stays for
  // another half second until the score is due.
  HidePart(sprite.get());
  if (GameObject* burst = GameObject::Instantiate(cloudDeathParticle, PlayArea()))
    burst->transform().SetPosition(WorldNearer(kPopNearer));
  if (soundIndex >= 1) HFSoundHelper::Play("bubble_pop1");
  co_await WaitForSeconds{kBreakSeconds};
  if (!self) co_return;

  co_await CoClosePopScore(self, isScore, std::move(returnPoint));
}

Routine BubbleHandler::CoAnimationWood(float offsetTime, Point /*point*/, int32_t soundIndex, bool isScore,
                                       ReturnPoint returnPoint) {
  // This is a plain function that hands on the routine of CoBreak, so the caller steps that
  // routine directly.
  return CoBreak(offsetTime, soundIndex >= 1, isScore, std::move(returnPoint), &BubbleHandler::AnimationWood);
}

Routine BubbleHandler::CoAnimationIron(float offsetTime, Point /*point*/, int32_t /*soundIndex*/, bool isScore,
                                       ReturnPoint returnPoint) {
  // The sound index is ignored: a metal bubble breaks without the pop sound whatever the caller
  // passes.
  return CoBreak(offsetTime, false, isScore, std::move(returnPoint), &BubbleHandler::AnimationIron);
}

Routine BubbleHandler::CoBreak(float offsetTime, bool withSound, bool isScore, ReturnPoint returnPoint,
                               void (BubbleHandler::*hitEffect)()) {
  engine::Ref<BubbleHandler> self(this);
  FinishBounce();
  co_await WaitForSeconds{offsetTime};
  if (!self) co_return;

  // There is no hold after the hit effect, so the callback comes at the end of this same frame.
  // Cloud and chain wait half a second first.
  HidePart(sprite.get());
  (this->*hitEffect)();
  if (withSound) HFSoundHelper::Play("bubble_pop1");
  co_await CoClosePopScore(self, isScore, std::move(returnPoint));
}

Routine BubbleHandler::CoAnimationChain(float offsetTime, Point /*point*/, int32_t /*soundIndex*/, bool isScore,
                                        ReturnPoint returnPoint) {
  engine::Ref<BubbleHandler> self(this);
  FinishBounce();
  co_await WaitForSeconds{offsetTime};
  if (!self) co_return;

  // Only the mark is hidden. The wrapped colour in `bubbleIn` is left as it is while the chain
  // cracks.
  HidePart(sprite.get());
  if (auto* crack = TakeEffect<ChainCrackerHandler>(parent.get(), WorldNearer(kPopNearer))) crack->Play();
  co_await WaitForSeconds{kBreakSeconds};
  if (!self) co_return;

  co_await CoClosePopScore(self, isScore, std::move(returnPoint));
}

// ----- the drop and the clear bonus -----

Routine BubbleHandler::CoAnimationDrop(float offsetTime, float animationTime, Vector3 position1, Vector3 position2,
                                       Point /*point*/, ReturnPoint returnPoint, int32_t dropCombo) {
  engine::Ref<BubbleHandler> self(this);
  // The path below starts at `position1`, so a bounce still running would fight it for the view's
  // position.
  StopBounce();
  co_await WaitForSeconds{offsetTime};
  if (!self) co_return;

  if (auto* splash = TakeEffect<DropAnimationHandler>(gameObject()->parent(), transform().position()))
    splash->StartAnimation();
  // The middle point lies halfway across and half a unit below the start: from (2, 5) to (4, -3)
  // it is (3, 4.5). The ease starts slowly and speeds up, as a fall does.
  const Vector3 dip{(position1.x + position2.x) / 2, position1.y - kDropDip, position1.z};
  Tween::Path(transform(), {position1, dip, position2}, animationTime).SetEase(engine::Ease::InSine);
  co_await WaitForSeconds{animationTime};
  if (!self) co_return;

  HFSoundHelper::Play("bubble_fall");
  // The fades below tint the three sprite parts only, so the attached animator needs its own reset
  // step first.
  InitAnimatorObj();
  FadeOut(sprite.get(), kDropFade);
  FadeOut(bubbleIn.get(), kDropFade);
  FadeOut(sprite2.get(), kDropFade);
  co_await WaitForSeconds{kDropSettle};
  if (!self) co_return;

  // A bubble without a drop score shows no popup, but the callback still runs, with 0.
  if (dropScore <= 0) {
    dropScore = 0;
  } else {
    if (bubbleInfo && ColorCode::IsTwoColor(bubbleInfo->c, bubbleInfo->t)) dropScore = kTwoColorDropScore;
    // A base of 50 with a `dropCombo` of 3 pays 100, and a `dropCombo` of 1 pays 0. The product
    // replaces the base in the field, so the view must be bound again before another drop is
    // scored from it.
    dropScore *= dropCombo - 1;
    ShowScore(dropScore);
  }
  co_await CoReturn(self, std::move(returnPoint), dropScore);
}

Routine BubbleHandler::CoClearAnimation(int32_t /*soundIndex*/, int32_t /*clearIndex*/, ReturnPoint returnPoint) {
  engine::Ref<BubbleHandler> self(this);
  FinishBounce();
  // The target is in the parent's local space: up to 5 units to either side and 4 to 7 up, at a
  // fixed depth.
  const float r1 = engine::Random::Range(-5.0f, 5.0f);
  const float r2 = engine::Random::Range(4.0f, 7.0f);
  Sequence::Create().Append(Tween::MoveLocal(transform(), {r1, r2, kClearDepth}, kClearFly));
  co_await WaitForSeconds{kClearFly};
  if (!self) co_return;

  FadeOut(sprite.get(), kClearFade);
  FadeOut(sprite2.get(), kClearFade);
  HFSoundHelper::Play("clear_bubbles" + std::to_string(engine::Random::Range(1, 7)));
  Hollyfen::HapticHelper::PlayLightHaptic();
  // The coloured pop takes a colour number; a two-colour or special code shows its units digit or red.
  if (auto* pop = TakeEffect<MatchAnimationHandler>(gameObject()->parent(), WorldNearer(kMatchEffectNearer)))
    pop->StartAnimation(ValidColor(bubbleInfo ? bubbleInfo->c % 10 : 0));
  // Slightly longer than the 0.1 second fade, so the bubble is gone before its bonus shows.
  co_await WaitForSeconds{kClearPop};
  if (!self) co_return;

  // The bonus depends on the kind alone. The bubble's own pop score is not used, and a view
  // without a record pays the lower amount.
  const int32_t score = bubbleInfo && BubbleKind::IsChargingBubble(bubbleInfo->t) ? kClearChargingScore : kClearScore;
  ShowScore(score);
  // Keeps the view for a moment after its popup. With the flight and the pop this makes 1.2
  // seconds before the callback.
  co_await WaitForSeconds{kClearScoreHold};
  if (!self) co_return;
  co_await CoReturn(self, std::move(returnPoint), score);
}

// ----- changes -----

Routine BubbleHandler::CoChangePaintBubble(float offsetTime, std::vector<int32_t> _colors) {
  engine::Ref<BubbleHandler> self(this);
  const std::shared_ptr<Data::Bubble> record = bubbleInfo;
  if (!record) co_return;
  // The list was passed by value, so the removals below do not touch the caller's colours.
  std::vector<int32_t> offer = std::move(_colors);
  co_await WaitForSeconds{offsetTime};
  if (!self) co_return;

  // An offer too short for a draw (the rule's list need not hold the bubble's own colours) keeps them.
  const int32_t a = record->c;
  int32_t b = ColorCode::High(a);
  bool drawn = true;
  if (a >= 10) {
    // Two draws follow, so the old high colour is taken out only if at least two entries remain.
    // With colours 3 and 1 and the offer {1, 2, 3, 4}, 3 goes first. If 4 is then drawn, it goes
    // too, 1 follows, and 2 is left as the second colour.
    if (offer.size() > 2) Remove(offer, b);
    drawn = Draw(offer, b);
    // Removing the first draw keeps the second from repeating it, as long as the offer lists each
    // colour once.
    Remove(offer, b);
  }
  if (offer.size() > 1) Remove(offer, ColorCode::Low(a));
  int32_t n = 0;
  drawn = drawn && Draw(offer, n);
  // Written only when every draw needed succeeded. A two-colour bubble offered a single colour
  // fails on the second draw and keeps its old code whole.
  if (drawn) record->c = a >= 10 ? ColorCode::TwoColor(b, n) : n;

  if (auto* flash = Attach<PaintChangeHandler>(kPaintChangeAt)) flash->StartAnimation();
  // Only the drawing is renewed here. The view is not bound again through SetData, as the water
  // balloon's change does.
  SetNormal();
}

Routine BubbleHandler::CoChangeMorphBubble(float offsetTime, int32_t color) {
  engine::Ref<BubbleHandler> self(this);
  if (!bubbleInfo) co_return;
  bubbleInfo->c = color;  // the rules see the new colour at once
  co_await WaitForSeconds{offsetTime};
  if (!self || !bubbleIn) co_return;

  Tween::Scale(bubbleIn->transform(), 0.0f, kMorphShrink);
  co_await WaitForSeconds{kMorphShrink};
  // The part is tested again after each wait, since it can be destroyed while the routine sleeps.
  if (!self || !bubbleIn) co_return;

  // The sprite is swapped while the part is at scale 0, so the change of colour is not seen. The
  // growth then ends at full size.
  ShowPart(bubbleIn.get(), ColorSpriteName(color));
  Tween::Scale(bubbleIn->transform(), 1.0f, kMorphGrow);
}

Routine BubbleHandler::CoChangeWaterballoonBubble(float offsetTime, int32_t color) {
  engine::Ref<BubbleHandler> self(this);
  const std::shared_ptr<Data::Bubble> record = bubbleInfo;
  if (!record) co_return;
  // Recoloured before the delay, so the record is ahead of the picture until the wait is over.
  record->c = color;
  co_await WaitForSeconds{offsetTime};
  if (!self) co_return;

  if (auto* flash = Attach<PaintChangeHandler>(kPaintChangeAt)) flash->StartAnimation();
  // Binds the record captured at the start. Were the view given another record during the delay,
  // this would put the old one back.
  SetData(record, BubbleState::Stay);
}

Routine BubbleHandler::CoChangeGhostBubble(float offsetTime) {
  engine::Ref<BubbleHandler> self(this);
  if (!bubbleInfo) co_return;
  // The kind switches before the delay, so the record already holds the new state while the old
  // alpha is still on screen. A bubble that is not a ghost ends the routine here, untouched.
  const std::optional<bool> switched = Switch(*bubbleInfo, BubbleType::GhostEnable, BubbleType::GhostDisable);
  if (!switched) co_return;
  const bool enabled = *switched;
  co_await WaitForSeconds{offsetTime};
  if (!self || !sprite) co_return;

  // Enabling runs from about 0.47 to 1, disabling the other way round.
  const float from = enabled ? kGhostDisableAlpha : 1.0f, to = enabled ? 1.0f : kGhostDisableAlpha;
  // The start is set outright, so the fade does not depend on the tint the sprite had before.
  sprite->SetColor(engine::Color::white().WithAlpha(from));
  engine::Ref<engine::SpriteRenderer> target = sprite;
  Tween::ToAlpha(
      sprite.get(), [target] { return target ? target->color() : engine::Color::white(); },
      [target](engine::Color c) {
        if (target) target->SetColor(c);
      },
      to, kGhostFade);
}

Routine BubbleHandler::CoChangeSpikeBubble(float offsetTime) {
  engine::Ref<BubbleHandler> self(this);
  co_await WaitForSeconds{offsetTime};
  if (!self || !bubbleInfo) co_return;

  // Unlike the ghost, the spike switches after the delay, so the record holds its old kind until
  // then.
  const std::optional<bool> active = Switch(*bubbleInfo, BubbleType::SpikeEnable, BubbleType::SpikeDisable);
  if (!active) co_return;
  // Both switching kinds have the same sprite name in the table, so the flag is what tells the
  // effect which state to show. Without a black hole the record has still switched.
  if (blackhole) blackhole->SetEffect(KindSpriteName(bubbleInfo->t), *active);
}

// ----- the shooter -----

Routine BubbleHandler::CoAppearBubble(std::function<void()> callback, float scale) {
  engine::Ref<BubbleHandler> self(this);
  transform().SetLocalScale(kShooterSmall);
  // The end size is a multiple of the cell width, so `scale` 1 means one cell width. The ease
  // overshoots and then settles back.
  Tween::Scale(transform(), Coordinate::sizeX * scale, kShooterSeconds).SetEase(engine::Ease::OutBack);
  co_await WaitForSeconds{kShooterSeconds};
  if (!self) co_return;
  if (callback) callback();
}

Routine BubbleHandler::CoDisappearBubble(std::function<void()> callback) {
  engine::Ref<BubbleHandler> self(this);
  Tween::Scale(transform(), kShooterSmall, kShooterSeconds);
  co_await WaitForSeconds{kShooterSeconds};
  if (!self) co_return;
  // The view is left small but still visible at 0.1, so the callback has to deal with it. A
  // missing callback is reported by the assertion and then skipped, whereas CoAppearBubble accepts
  // one silently.
  if (Hollyfen::Debugger::Assert(static_cast<bool>(callback), "CoDisappearBubble : no callback")) callback();
}

// ----- the cloud's idle wobble -----

Routine BubbleHandler::CoCloudAnimation() {
  engine::Ref<BubbleHandler> self(this);
  co_await engine::NextFrame{};
  co_await WaitForSeconds{engine::Random::Range(0.1f, 1.2f)};  // neighbouring clouds out of step
  if (!self || !sprite) co_return;

  // This reference is not kept across a wait: the sprite was tested just above and the routine
  // does not pause again.
  engine::Transform& t = sprite->transform();
  t.SetLocalEulerAngles({0, 0, kCloudTilt});
  // The routine ends once the sequence is started, and the sequence loops on without it. Stopping
  // the routine later does not stop the wobble, which has to be ended through its id.
  Sequence::Create()
      .SetId(CloudTweenId())
      .SetLoops(-1, engine::LoopType::Restart)
      .SetEase(engine::Ease::InOutQuad)
      .Insert(0, Tween::PunchRotation(t, CloudPunch(-kCloudTilt), kCloudPunch, 10, 1))
      .Insert(kCloudPunch, Tween::PunchRotation(t, CloudPunch(kCloudTilt), kCloudPunch, 10, 1))
      .Insert(0, Tween::Scale(t, {1, 0.9f, 1}, kCloudSquash))
      .Insert(kCloudSquash, Tween::Scale(t, {1, 1, 1}, kCloudSquash))
      .Insert(2 * kCloudSquash, Tween::Scale(t, {1, 0.9f, 1}, kCloudSquash))
      .Insert(3 * kCloudSquash, Tween::Scale(t, {1, 1, 1}, kCloudSquash));
}
