/*
 * Draws one bubble from its data record and keeps track of everything hung on it. SetData stores
 * the record and runs DoDataExchange, which first resets the view and then picks a Set method by
 * kind; that method shows up to three sprite parts and may borrow an effect from the pool.
 * Borrowed objects sit in single slots (etc, animator, iceShine, tailParticle), so a slot must be
 * emptied before it is filled again. OnDisable finishes running tweens and gives the borrowed
 * objects back, so a view returns to the pool bare.
 */
#include "puzzle/bubble_handler.h"

#include <string>
#include <utility>

#include "engine/math/quaternion.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween_manager.h"
#include "platform/debugger.h"
#include "platform/hf_pool.h"
#include "platform/hf_sound_helper.h"
#include "puzzle/bubble_color.h"
#include "puzzle/bubble_kind.h"
#include "puzzle/bubble_score.h"
#include "puzzle/color_code.h"
#include "puzzle/ice_cracker_handler.h"
#include "puzzle/iron_crash_handler.h"
#include "puzzle/wood_crash_handler.h"

using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vector3;
using Hollyfen::Debugger;
using Hollyfen::HFPool;

namespace {

// Smaller z is nearer to the viewer, so negative offsets lie in front of the bubble and positive
// ones behind it.
constexpr Vector3 kReadyMarker{0, 0, -1};    // the ready markers, in front of the bubble
constexpr Vector3 kBehind{0, 0, 0.1f};       // the black hole and the trail, just behind it
constexpr Vector3 kBeamAnimator{0, 0, -0.1f};
constexpr float kMarkNearer = 0.1f;          // chain, cloud and rainbow marks over their bubble
constexpr float kChainInnerScale = 0.95f;
constexpr float kIceShineNearer = 5;
constexpr float kHitEffectNearer = 5;
constexpr float kTailGrowth = 2;
constexpr float kTailGrowthSeconds = 0.5f;
constexpr Vector3 kSmoke{0, 0, -5};

// Undoes what the Set methods and tweens may have left on a part, such as a ghost's faded colour
// or a chain's smaller inner scale, and hides it. With position false, the part keeps its local
// position.
void ResetPart(SpriteRenderer* part, bool position) {
  if (!part) return;
  part->SetColor(engine::Color::white());
  engine::Transform& t = part->transform();
  t.SetRotation(engine::Quaternion::identity());
  t.SetLocalScale(1.0f);
  if (position) t.SetLocalPosition(Vector3::zero());
  part->gameObject()->SetActive(false);
}

// Moves relative to the current position, so calling it twice moves the part twice as far. It
// relies on the reset to zero in InitSpriteObj before each new drawing.
void NearerBy(SpriteRenderer* part, float d) {
  if (!part) return;
  Vector3 p = part->transform().localPosition();
  part->transform().SetLocalPosition({p.x, p.y, p.z - d});
}

// Empties the slot as well as returning the object, so a second call finds nothing and the pool
// isn't handed the same object twice.
void GiveBack(engine::Ref<GameObject>& attachment) {
  if (attachment) HFPool::Abandon(attachment.get());
  attachment.Reset();
}

// For slots that hold a component: the pool deals in whole objects, so the component's object is
// returned.
template <class T>
void GiveBack(engine::Ref<T>& attachment) {
  if (attachment) HFPool::Abandon(attachment->gameObject());
  attachment.Reset();
}

}  // namespace

// ----- tables -----

std::string_view BubbleHandler::KindSpriteName(int32_t kind) {
  // A kind without an entry in the table gives an empty name.
  for (const KindSprite& k : _bubbleName)
    if (Code(k.kind) == kind) return k.name;
  return {};
}

std::string_view BubbleHandler::ColorSpriteName(int32_t code) {
  // The range check comes first because the code is used directly as an index. Codes that are
  // neither single nor random are logged and drawn as random.
  if (ColorCode::IsSingle(code)) return bubbleName[static_cast<size_t>(code)];
  if (ColorCode::IsRandom(code)) return kRandomName;
  Debugger::Assert(false, "bubble color is not match - " + std::to_string(code));
  return kRandomName;
}

// Maps anything outside the single colours to 0.
int32_t BubbleHandler::ValidColor(int32_t colour) { return ColorCode::IsSingle(colour) ? colour : 0; }

std::string BubbleHandler::CloudTweenId() const {
  // Built from the instance id, so each view's cloud tweens can be ended without touching those of
  // other clouds.
  return std::to_string(gameObject() ? gameObject()->GetInstanceID() : 0) + "Cloud";
}

// ----- binding and drawing -----

void BubbleHandler::SetData(std::shared_ptr<Data::Bubble> record, BubbleState hitState) {
  if (!gameObject()) return;
  // Read at the moment of binding, so the view must already hang where it belongs. The hit effects
  // below are created under this parent.
  parent = gameObject()->parent();
  bubbleInfo = std::move(record);
  state = BubbleState::Stay;
  DoDataExchange();
  // The hit state only chooses an effect to play; the bubble's own state has already been set to
  // Stay.
  if (hitState == BubbleState::Wood)
    AnimationWood();
  else if (hitState == BubbleState::Ice)
    AnimationIce();
}

void BubbleHandler::DoDataExchange() {
  // Everything from the previous kind has to go first: the Set methods only show what they need
  // and overwrite the slots. The tail has its own call, as InitBubble doesn't cover it.
  InitBubble();
  StopTail();
  // Without a record, the view stays reset with its parts hidden, and scores and matched colour
  // keep their earlier values.
  if (!bubbleInfo) return;
  const int32_t kind = bubbleInfo->t;
  switch (static_cast<BubbleType>(kind)) {
    case BubbleType::Normal:
    case BubbleType::Event: SetNormal(); break;
    case BubbleType::Duo: SetDuo(); break;
    case BubbleType::GhostEnable:
    case BubbleType::GhostDisable: SetGhost(); break;
    case BubbleType::Morph: SetMorph(); break;
    case BubbleType::Plus: SetPlus(); break;
    case BubbleType::Minus: SetMinus(); break;
    case BubbleType::Paint: SetPaint(); break;
    case BubbleType::Chain: SetChain(); break;
    case BubbleType::Wood: SetWood(); break;
    case BubbleType::Cloud: SetCloud(); break;
    case BubbleType::Spike:
    case BubbleType::SpikeEnable: SetSpike(true); break;
    case BubbleType::SpikeDisable: SetSpike(false); break;
    case BubbleType::Fire: SetFire(); break;
    case BubbleType::Lightning: SetLightning(); break;
    case BubbleType::Rainbow: SetRainbow(); break;
    case BubbleType::Magic: SetMagic(); break;
    case BubbleType::Beam: SetBeam(); break;
    case BubbleType::Metal:
    case BubbleType::Ice:
    case BubbleType::Waterballoon:
    case BubbleType::Carrot: ShowPart(sprite.get(), KindSpriteName(kind)); break;
    case BubbleType::Baby: SetWrapped(kBabyName); break;
    case BubbleType::Wolf: ShowPart(sprite.get(), kWolfName); break;
    case BubbleType::WolfNeighbor: break;  // the cells a wolf covers show the wolf alone
    default:
      Debugger::Assert(false, "bubble type is not match - " + std::to_string(kind));
      ShowPart(sprite.get(), kRandomName);
      break;
  }
  matchScore = BubbleScore::matchScore[kind];
  dropScore = BubbleScore::dropScore[kind];
  effectTime = 0.0f;
  // Two-digit codes have no single colour to match: 3 gives 3, while 42 and the random 99 give -1.
  matchedColor = bubbleInfo->c < 10 ? bubbleInfo->c : -1;
}

void BubbleHandler::SetNormal() {
  const int32_t c = bubbleInfo->c;
  if (c >= ColorCode::kInvalidFrom) {
    Debugger::Assert(false, "bubble color is not match - " + std::to_string(c));
    if (sprite) sprite->gameObject()->SetActive(true);  // with the art it already had
    return;
  }
  // The random code must be caught here, or it would be split into digits below like a two-colour
  // code.
  if (c < 10 || ColorCode::IsRandom(c)) {
    ShowPart(sprite.get(), ColorSpriteName(c));
    return;
  }
  // A two-colour code such as 42 splits into low 2, drawn whole on sprite, and high 4, drawn as
  // the duo half on sprite2. Both are checked before indexing, so 16 with its low 6 is drawn as
  // random.
  const int32_t low = ColorCode::Low(c), high = ColorCode::High(c);
  if (!ColorCode::IsSingle(low) || !ColorCode::IsSingle(high)) {
    Debugger::Assert(false, "bubble color is not match - " + std::to_string(c));
    ShowPart(sprite.get(), kRandomName);
    return;
  }
  ShowPart(sprite.get(), bubbleName[static_cast<size_t>(low)]);
  ShowPart(sprite2.get(), bubbleDuoName[static_cast<size_t>(high)]);
}

void BubbleHandler::SetDuo() {
  const int32_t c = bubbleInfo->c;
  // Only an unresolved duo is drawn, always as the same pink and orange pair. With another code
  // the parts stay hidden after the reset.
  if (!ColorCode::IsRandom(c)) {
    Debugger::Assert(false, "SetDuo color is error- " + std::to_string(c));
    return;
  }
  ShowPart(sprite.get(), bubbleName[Code(BubbleColor::Pink)]);
  ShowPart(sprite2.get(), bubbleDuoName[Code(BubbleColor::Orange)]);
}

void BubbleHandler::SetGhost() {
  const int32_t c = bubbleInfo->c;
  std::string_view name = kRandomGhostName;
  if (ColorCode::IsSingle(c))
    name = bubbleGhostName[static_cast<size_t>(c)];
  else if (!ColorCode::IsRandom(c))
    Debugger::Assert(false, "bubble color is not match - " + std::to_string(c));
  ShowPart(sprite.get(), name);
  const bool enabled = bubbleInfo->t == Code(BubbleType::GhostEnable);
  // The faded colour lasts until ResetPart turns the part white again.
  if (sprite) sprite->SetColor(engine::Color::white().WithAlpha(enabled ? 1.0f : kGhostDisableAlpha));
}

void BubbleHandler::SetWrapped(std::string_view markName) {
  // The coloured bubble goes on the inner part, and the kind's mark on the main sprite.
  ShowPart(bubbleIn.get(), ColorSpriteName(bubbleInfo->c));
  ShowPart(sprite.get(), markName);
}

void BubbleHandler::SetMorph() { SetWrapped(KindSpriteName(Code(BubbleType::Morph))); }
void BubbleHandler::SetPlus() { SetWrapped(KindSpriteName(Code(BubbleType::Plus))); }
void BubbleHandler::SetMinus() { SetWrapped(KindSpriteName(Code(BubbleType::Minus))); }
void BubbleHandler::SetPaint() { SetWrapped(KindSpriteName(Code(BubbleType::Paint))); }

void BubbleHandler::SetChain() {
  ShowPart(sprite.get(), KindSpriteName(Code(BubbleType::Chain)));
  // Brings the chain in front of the coloured bubble inside it, which keeps its depth.
  NearerBy(sprite.get(), kMarkNearer);
  ShowPart(bubbleIn.get(), ColorSpriteName(bubbleInfo->c));
  if (bubbleIn) bubbleIn->transform().SetLocalScale({kChainInnerScale, kChainInnerScale, 1});
}

void BubbleHandler::SetWood() {
  // For wood the colour field is the stage, used as an index. It is clamped: with three names, 5
  // would become 2 and -1 would become 0.
  int32_t c = bubbleInfo->c;
  const int32_t last = static_cast<int32_t>(bubbleWoodName.size()) - 1;
  if (c < 0 || c > last) {
    // Out of the stages: drawn as the nearest one.
    Debugger::Assert(false, "bubble wood stage is not match - " + std::to_string(c));
    c = c < 0 ? 0 : last;
  }
  ShowPart(sprite.get(), bubbleWoodName[static_cast<size_t>(c)]);
}

void BubbleHandler::SetCloud() {
  ShowPart(sprite.get(), KindSpriteName(Code(BubbleType::Cloud)));
  NearerBy(sprite.get(), kMarkNearer);
  StartRoutine(CoCloudAnimation());
}

void BubbleHandler::SetSpike(bool isActive) {
  BlackholeHandler* hole = Attach<BlackholeHandler>(kBehind);
  if (!hole) return;
  // Kept in etc as well, because that slot is the one InitEtcObj gives back to the pool.
  etc = hole->gameObject();
  blackhole = hole;
  hole->SetSprite(KindSpriteName(bubbleInfo->t), isActive);
}

void BubbleHandler::SetFire() {
  ShowPart(sprite.get(), KindSpriteName(Code(BubbleType::Fire)));
  etc = Attach(kReadyBomb, kReadyMarker);
}

void BubbleHandler::SetLightning() {
  ShowPart(sprite.get(), KindSpriteName(Code(BubbleType::Lightning)));
  etc = Attach(kReadyShock, kReadyMarker);
}

void BubbleHandler::SetRainbow() {
  ShowPart(sprite.get(), KindSpriteName(Code(BubbleType::Rainbow)));
  NearerBy(sprite.get(), kMarkNearer);
  etc = Attach(kReadyRainbow, kReadyMarker);
}

void BubbleHandler::SetMagic() {
  ShowPart(sprite.get(), KindSpriteName(Code(BubbleType::Magic)));
  etc = Attach(kMagicIdle, kReadyMarker);
}

void BubbleHandler::SetBeam() {
  ShowPart(sprite.get(), KindSpriteName(Code(BubbleType::Beam)));
  // Goes into the animator slot instead of etc, so PlayAnimator can reach it and InitAnimatorObj
  // returns it.
  animator = HandlerOf<engine::Animator>(Attach(kBubbleBeam, kBeamAnimator), kBubbleBeam);
  PlayAnimator("idle");
}

// ----- reset -----

void BubbleHandler::InitBubble() {
  InitBubbleInObj();
  InitSpriteObj();
  InitFireObj();
  InitIceShineObj();
  InitEtcObj();
  InitAnimatorObj();
}

void BubbleHandler::InitBubbleInObj() {
  Debugger::Assert(gameObject() != nullptr, "(InitBubbleInObj) bubble is null");
  HidePart(bubbleIn.get());
}

void BubbleHandler::InitSpriteObj() {
  Debugger::Assert(gameObject() != nullptr, "(InitSpriteObj) bubble is null");
  // Only the main sprite gets its position reset, being the one part that NearerBy moves.
  // Otherwise a view reused for chains would creep 0.1 nearer with each binding.
  ResetPart(sprite.get(), true);
  ResetPart(sprite2.get(), false);
  ResetPart(bubbleIn.get(), false);
}

void BubbleHandler::InitFireObj() {
  Debugger::Assert(gameObject() != nullptr, "(InitFireObj) bubble is null");
  // Destroyed, not returned: unlike the other attachments, this object doesn't go back to the
  // pool.
  if (spriteAnimator) engine::Object::Destroy(spriteAnimator->gameObject());
  spriteAnimator.Reset();
}

void BubbleHandler::InitIceShineObj() {
  Debugger::Assert(gameObject() != nullptr, "(InitIceShineObj) bubble is null");
  GiveBack(iceShine);
}

void BubbleHandler::InitEtcObj() { GiveBack(etc); }

void BubbleHandler::InitAnimatorObj() {
  if (animator) HFPool::Abandon(animator->gameObject());
  animator.Reset();
}

// ----- attachments -----

GameObject* BubbleHandler::Attach(std::string_view templateName, Vector3 localPosition) {
  GameObject* go = HFPool::GetItem(templateName, gameObject());
  if (!go) return nullptr;
  // A pooled object may come back as its last user left it, for example a tail grown to double
  // size, so its transform is set anew.
  go->transform().SetRotation(engine::Quaternion::identity());
  go->transform().SetLocalScale(1.0f);
  go->transform().SetLocalPosition(localPosition);
  return go;
}

Vector3 BubbleHandler::WorldNearer(float d) const {
  Vector3 p = transform().position();
  return {p.x, p.y, p.z - d};
}

void BubbleHandler::SetIceShine() {
  // One shine at a time: repeated calls change nothing until InitIceShineObj empties the slot.
  if (iceShine) return;
  iceShine = TakeEffect<IceShineHandler>(gameObject(), WorldNearer(kIceShineNearer));
}

void BubbleHandler::StartTail() {
  if (!tailParticle) tailParticle = Attach<TailParticleHandler>(kBehind);
  // Clearing also covers a tail that is already attached, so no trail from an earlier flight is
  // drawn.
  if (tailParticle) tailParticle->Clear();
}

void BubbleHandler::StartShooterComboTail() {
  // An existing tail is left as it is and doesn't grow; only a newly attached one scales to 2 over
  // half a second.
  if (tailParticle) return;
  tailParticle = Attach<TailParticleHandler>(kBehind);
  if (tailParticle) engine::Tween::Scale(tailParticle->transform(), kTailGrowth, kTailGrowthSeconds);
}

void BubbleHandler::StopTail() { GiveBack(tailParticle); }

void BubbleHandler::PlayAnimator(std::string_view animatorName) {
  if (animator) animator->Play(animatorName);
}

engine::Animator* BubbleHandler::GetAnimator() {
  engine::Animator* a = animator.get();
  // Hands the animator over: with the slot empty, a later reset won't return it to the pool, so
  // that falls to the caller. A second call gives null.
  animator.Reset();
  return a;
}

void BubbleHandler::PlaySmoke() {
  GameObject* go = GameObject::Instantiate(smokeParticle, gameObject());
  if (!go) return;
  go->transform().SetLocalPosition(kSmoke);
  if (auto* ps = go->GetComponentInChildren<engine::ParticleSystem>()) ps->Play();
}

// ----- hit effects -----

void BubbleHandler::AnimationIce() {
  // Placed under the parent noted by SetData and not under the bubble itself, at the bubble's
  // world position but 5 nearer. The sound plays even if no effect could be had.
  if (auto* crack = TakeEffect<IceCrackerHandler>(parent.get(), WorldNearer(kHitEffectNearer))) crack->Play();
  Hollyfen::HFSoundHelper::Play("bubble_ice");
}

void BubbleHandler::AnimationWood() {
  if (auto* crash = TakeEffect<WoodCrashHandler>(parent.get(), WorldNearer(kHitEffectNearer))) crash->Play(true);
}

void BubbleHandler::AnimationIron() {
  if (auto* crash = TakeEffect<IronCrashHandler>(parent.get(), WorldNearer(kHitEffectNearer))) crash->Play();
}

// ----- parts -----

void BubbleHandler::ShowPart(SpriteRenderer* part, std::string_view name) {
  if (!part) return;
  part->SetSprite(name);
  part->gameObject()->SetActive(true);
}

void BubbleHandler::HidePart(SpriteRenderer* part) {
  if (part) part->gameObject()->SetActive(false);
}

// ----- deactivation -----

void BubbleHandler::CompletePartTweens() {
  for (SpriteRenderer* part : {sprite.get(), sprite2.get(), bubbleIn.get()})
    if (part) {
      // Tweens are looked up by their target, and one may be aimed at the part's transform or at
      // the renderer itself, so both are completed. The cast passes the renderer as its
      // engine::Object base.
      engine::TweenManager::CompleteByTarget(&part->transform());
      engine::TweenManager::CompleteByTarget(static_cast<engine::Object*>(part));
    }
  engine::TweenManager::CompleteByTarget(&transform());
}

void BubbleHandler::OnDisable() {
  const std::string cloud = CloudTweenId();
  engine::TweenManager::CompleteById(cloud);
  engine::TweenManager::KillById(cloud);
  // Must come before InitBubble: completing a tween writes its end values, which the reset then
  // overwrites. The other way round, a reused view could start out with a leftover scale or
  // colour.
  CompletePartTweens();
  InitBubble();
  StopTail();
}
