#pragma once
// The pooled view of one bubble (template "Bubble"): it draws a shared bubble record from named sprites,
// carries the pooled attachments of its kind (ready markers, the spike's black hole, the beam animator,
// the ice shine, the flight trail) and offers the timed animations the controller starts when a bubble
// is popped, dropped, changed or taken away. It holds no game rules, and it never returns itself to the
// pool: whoever took it gives it back, as a rule from the completion callback of its last animation.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/bubble.h"
#include "engine/game_object.h"
#include "engine/math/vector3.h"
#include "engine/ref.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_id.h"
#include "platform/debugger.h"
#include "platform/hf_pool.h"
#include "platform/hf_recycler.h"
#include "platform/point.h"
#include "puzzle/blackhole_handler.h"
#include "puzzle/bubble_state.h"
#include "puzzle/bubble_type.h"
#include "puzzle/ice_shine_handler.h"
#include "puzzle/tail_particle_handler.h"

class BubbleHandler : public Hollyfen::HFRecycler {
 public:
  static constexpr const char* kTemplateName = "Bubble";

  // The completion callback of the animations that end a bubble's life: the view and its score.
  using ReturnPoint = std::function<void(BubbleHandler* view, int32_t score)>;

  // ----- sprite-name tables (shared by every view, never changed) -----
  struct KindSprite {
    BubbleType kind;
    std::string_view name;
  };
  static constexpr std::array<KindSprite, 18> _bubbleName = {{
      {BubbleType::Carrot, "bbl_carrot"},
      {BubbleType::Metal, "bbl_metal"},
      {BubbleType::Ice, "bbl_ice"},
      {BubbleType::Spike, "bbl_spike"},
      {BubbleType::Morph, "bbl_morph"},
      {BubbleType::Lightning, "icon_lightning"},
      {BubbleType::Fire, "booster_bomb"},
      {BubbleType::Rainbow, "icon_rainbow"},
      {BubbleType::Beam, "icon_beam"},
      {BubbleType::Chain, "bbl_chain"},
      {BubbleType::Cloud, "bbl_cloud"},
      {BubbleType::SpikeEnable, "bbl_switchspike"},
      {BubbleType::SpikeDisable, "bbl_switchspike"},
      {BubbleType::Plus, "bbl_plus"},
      {BubbleType::Minus, "bbl_minus"},
      {BubbleType::Paint, "bbl_paint"},
      {BubbleType::Magic, "bbl_magic"},
      {BubbleType::Waterballoon, "bbl_waterballoon"},
  }};
  // By colour number.
  static constexpr std::array<std::string_view, 6> bubbleName = {"bbl_red",    "bbl_green", "bbl_blue",
                                                                 "bbl_orange", "bbl_pink",  "bbl_sky"};
  static constexpr std::array<std::string_view, 6> bubbleDuoName = {
      "bbl_red_duo", "bbl_green_duo", "bbl_blue_duo", "bbl_orange_duo", "bbl_pink_duo", "bbl_sky_duo"};
  static constexpr std::array<std::string_view, 6> bubbleGhostName = {
      "bbl_ghost_red", "bbl_ghost_green", "bbl_ghost_blue", "bbl_ghost_orange", "bbl_ghost_pink", "bbl_ghost_sky"};
  // By a wood bubble's colour code: the hits it still takes after the next one.
  static constexpr std::array<std::string_view, 3> bubbleWoodName = {"bbl_wood03", "bbl_wood02", "bbl_wood01"};
  // The editor's placeholder for a random colour, and its ghost form.
  static constexpr std::string_view kRandomName = "bubble_6";
  static constexpr std::string_view kRandomGhostName = "ghost";
  // The kinds the data may hold that have no name in the table.
  static constexpr std::string_view kBabyName = "bbl_baby";
  static constexpr std::string_view kWolfName = "bbl_wolf";

  // A disabled ghost is drawn at this alpha (120/255).
  static constexpr float kGhostDisableAlpha = 120.0f / 255.0f;

  // Pooled attachments with no behaviour of their own, by template name.
  static constexpr std::string_view kReadyBomb = "ReadyBomb";
  static constexpr std::string_view kReadyShock = "ReadyShock";
  static constexpr std::string_view kReadyRainbow = "ReadyRainbow";
  static constexpr std::string_view kMagicIdle = "MagicIdle";
  static constexpr std::string_view kBubbleBeam = "BubbleBeam";

  // ----- fields ("template": set by the view's template) -----
  // Shared, not copied: the board makes one record per cell, the editor binds the level's own, and the
  // change animations write `c` and `t` into this very record.
  std::shared_ptr<Data::Bubble> bubbleInfo;
  BubbleState state = BubbleState::Stay;
  engine::Ref<engine::Animator> spriteAnimator;  // template, optional: the first reset destroys it
  engine::Ref<engine::Animator> animator;        // of the "BubbleBeam" attached to a Beam, on its root
  engine::Ref<engine::SpriteRenderer> sprite;    // template: the bubble, or the kind's mark
  engine::Ref<engine::SpriteRenderer> sprite2;   // template: the second colour of a two-colour bubble
  engine::Ref<engine::SpriteRenderer> bubbleIn;  // template: the colour wrapped by Morph, Plus, Minus, Paint, Chain
  engine::Ref<IceShineHandler> iceShine;         // attached by SetIceShine
  std::string smokeParticle;                     // template names of the self-removing particles
  std::string cloudDeathParticle;
  engine::Ref<engine::GameObject> etc;           // the one pooled attachment of the kinds that carry one
  engine::Ref<BlackholeHandler> blackhole;       // a spike's black hole: `etc`'s, kept after the reset
  engine::Ref<TailParticleHandler> tailParticle; // the flight trail
  engine::Ref<engine::GameObject> parent;        // the view's parent at the last binding
  int32_t matchScore = 0;  // from BubbleScore at binding
  int32_t dropScore = 0;   // ditto; the drop animation overwrites it with what it awards
  engine::Ref<BubbleHandler> hitBubble;  // set by the match rules, kept across bindings
  float effectTime = 0.0f;               // seconds before this bubble's pop starts
  int32_t matchedColor = -1;             // at binding `c` when it is one colour, else -1

  // ----- binding and drawing -----
  // Binds the view to the record in state Stay and redraws it; the state Wood or Ice adds its hit effect.
  void SetData(std::shared_ptr<Data::Bubble> record, BubbleState hitState = BubbleState::Stay);
  // The redraw: reset, draw by kind, scores.
  void DoDataExchange();
  void SetNormal();
  void SetDuo();
  void SetGhost();
  void SetMorph();
  void SetPlus();
  void SetMinus();
  void SetPaint();
  void SetFire();
  void SetBeam();
  void SetLightning();
  void SetRainbow();
  void SetWood();
  void SetCloud();
  void SetChain();
  void SetSpike(bool isActive);
  void SetMagic();
  // The reset: the six steps below in order.
  void InitBubble();
  void InitBubbleInObj();
  void InitSpriteObj();
  void InitFireObj();
  void InitIceShineObj();
  void InitEtcObj();
  void InitAnimatorObj();

  // ----- attachments -----
  // The ice shine, once, until the next reset.
  void SetIceShine();
  bool HasIceShine() const { return iceShine.alive(); }
  void StartTail();
  void StartShooterComboTail();
  void StopTail();
  bool HasTail() const { return tailParticle.alive(); }
  void PlayAnimator(std::string_view animatorName);
  // Hands the beam animator over to the caller; later resets leave it alone.
  engine::Animator* GetAnimator();
  void PlaySmoke();

  // ----- instant hit effects -----
  void AnimationIce();
  void AnimationWood();
  void AnimationIron();
  // Offered with the others; the drop is CoAnimationDrop.
  void AnimationDrop(float /*offsetTime*/, float /*animationTime*/, engine::Vector3 /*position1*/,
                     engine::Vector3 /*position2*/, Point /*point*/, const ReturnPoint& /*returnPoint*/) {}

  int32_t GetPopScore() const { return matchScore; }
  int32_t GetDropScore() const { return dropScore; }

  // ----- animations: frame-stepped routines the caller starts on its own component -----
  engine::Routine CoAnimationMatch(BubbleType hitType, float offsetTime, int32_t soundIndex, bool isScore,
                                   int32_t matchColor, ReturnPoint returnPoint, int32_t comboxScore);
  engine::Routine CoAnimationSpecialMatch(float offsetTime, Point point, bool isScore, ReturnPoint returnPoint);
  engine::Routine CoAnimationCloud(float offsetTime, Point point, int32_t soundIndex, bool isScore,
                                   ReturnPoint returnPoint);
  engine::Routine CoAnimationWood(float offsetTime, Point point, int32_t soundIndex, bool isScore,
                                  ReturnPoint returnPoint);
  engine::Routine CoAnimationIron(float offsetTime, Point point, int32_t soundIndex, bool isScore,
                                  ReturnPoint returnPoint);
  engine::Routine CoAnimationChain(float offsetTime, Point point, int32_t soundIndex, bool isScore,
                                   ReturnPoint returnPoint);
  engine::Routine CoAnimationDrop(float offsetTime, float animationTime, engine::Vector3 position1,
                                  engine::Vector3 position2, Point point, ReturnPoint returnPoint, int32_t dropCombo);
  engine::Routine CoClearAnimation(int32_t soundIndex, int32_t clearIndex, ReturnPoint returnPoint);
  engine::Routine CoChangePaintBubble(float offsetTime, std::vector<int32_t> _colors);
  engine::Routine CoChangeMorphBubble(float offsetTime, int32_t color);
  engine::Routine CoChangeWaterballoonBubble(float offsetTime, int32_t color);
  engine::Routine CoChangeGhostBubble(float offsetTime);
  engine::Routine CoChangeSpikeBubble(float offsetTime);
  engine::Routine CoAppearBubble(std::function<void()> callback, float scale);
  engine::Routine CoDisappearBubble(std::function<void()> callback);
  // The idle wobble of a cloud, run on the view itself.
  engine::Routine CoCloudAnimation();
  // Tweens a part's tint to transparent white.
  engine::Tween FadeOut(engine::SpriteRenderer* part, float duration);

  // The landing bounce of a view (the level controller's) is keyed by its object's identity.
  static engine::TweenId BounceId(const engine::GameObject& go) { return engine::TweenId(go.GetInstanceID()); }
  // The id of a view's cloud wobble: its identity number as text followed by "Cloud".
  std::string CloudTweenId() const;

  // Deactivation: the wobble finished and stopped, the parts' tweens finished, every attachment returned.
  void OnDisable() override;

  int32_t x() const { return bubbleInfo ? bubbleInfo->x : 0; }
  int32_t y() const { return bubbleInfo ? bubbleInfo->y : 0; }
  int32_t c() const { return bubbleInfo ? bubbleInfo->c : 0; }
  int32_t t() const { return bubbleInfo ? bubbleInfo->t : 0; }

  // The sprite name of a kind in the table, empty for the kinds it leaves out.
  static std::string_view KindSpriteName(int32_t kind);

 private:
  // Sets the part's sprite and shows it.
  static void ShowPart(engine::SpriteRenderer* part, std::string_view name);
  static void HidePart(engine::SpriteRenderer* part);
  // The name of a one-colour code; the placeholder for 99; asserted and the placeholder for any other.
  static std::string_view ColorSpriteName(int32_t code);
  // The kind's mark over the colour it wraps (Morph, Plus, Minus, Paint, and Baby).
  void SetWrapped(std::string_view markName);
  // Takes a pooled attachment as a child, at world rotation 0, local scale 1 and `localPosition`.
  engine::GameObject* Attach(std::string_view templateName, engine::Vector3 localPosition);
  template <class T>
  T* Attach(engine::Vector3 localPosition) {
    return HandlerOf<T>(Attach(T::kTemplateName, localPosition), T::kTemplateName);
  }
  // Takes a pooled effect under `under` at a world position.
  template <class T>
  static T* TakeEffect(engine::GameObject* under, engine::Vector3 worldPosition) {
    engine::GameObject* go = Hollyfen::HFPool::GetItem(T::kTemplateName, under);
    if (go) go->transform().SetPosition(worldPosition);
    return HandlerOf<T>(go, T::kTemplateName);
  }
  // The component that drives a pooled object; none, and the object given back, when its template lacks it.
  template <class T>
  static T* HandlerOf(engine::GameObject* go, std::string_view what) {
    if (!go) return nullptr;
    T* handler = go->GetComponent<T>();
    if (!Hollyfen::Debugger::Assert(handler != nullptr, std::string(what) + " has no driving component"))
      Hollyfen::HFPool::Abandon(go);
    return handler;
  }
  // The view's world position, `d` nearer the viewer.
  engine::Vector3 WorldNearer(float d) const;
  void MoveNearer(float d);
  engine::GameObject* PlayArea() const;  // the parent of `parent`, where scores and markers go
  void ShowScore(int32_t score);
  static engine::Routine CoClosePopScore(engine::Ref<BubbleHandler> view, bool isScore, ReturnPoint returnPoint);
  // A wood or metal bubble breaking for good: its sprite goes, its hit effect plays.
  engine::Routine CoBreak(float offsetTime, bool withSound, bool isScore, ReturnPoint returnPoint,
                          void (BubbleHandler::*hitEffect)());
  void FinishBounce();
  void StopBounce();
  // Finishes every tween running on the parts and on the view.
  void CompletePartTweens();
  static int32_t ValidColor(int32_t colour);

  engine::Sequence matchScale_;  // the pop's scale-up, finished before a survivor is drawn again
};
