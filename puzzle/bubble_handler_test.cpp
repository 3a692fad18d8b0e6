/*
 * Exercises the bubble view of the puzzle: how a bound record is drawn, which effects, sounds and
 * scores its routines produce, and when they finish. A test binds a record to a pooled view
 * through View, starts the view's routines on a separate caller object, advances frames with Step,
 * and compares short text summaries from Look, Effects, Sounds and Asserts with expected literals.
 * The pool, the audio recorder and the random source are global and outlive a single row, so
 * table-driven tests give views back and clear what earlier rows left. The state must be set after
 * binding, because binding resets it.
 */
#include "puzzle/bubble_handler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/test_support.h"
#include "engine/time.h"
#include "engine/tween/tween_manager.h"
#include "platform/hf_pool.h"
#include "puzzle/blackhole_handler.h"
#include "puzzle/board_text.h"
#include "puzzle/bubble_score.h"
#include "puzzle/bubble_score_handler.h"
#include "puzzle/bubble_view_sounds.h"
#include "puzzle/burning_small_handler.h"
#include "puzzle/coordinate.h"
#include "puzzle/ice_cracker_handler.h"
#include "puzzle/match_animation_handler.h"
#include "puzzle/plus_minus_handler.h"
#include "puzzle/pooled_effect.h"
#include "puzzle/tail_particle_handler.h"
#include "puzzle/wood_crash_handler.h"
#include "sdk/device.h"

namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogType;
using engine::Vector3;
using Hollyfen::HFPool;
using Lines = std::vector<std::string>;

// It has to lie outside the codes the rows use, and -1 is one of those.
constexpr int32_t kNone = -1000;  // no earlier binding

// Six significant digits without trailing zeros, so expected strings stay short: 0.1f prints as
// "0.1", 1.0f as "1" and the disabled ghost's alpha as "0.470588". Float noise below the sixth
// digit disappears.
std::string Num(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
  return text;
}

// The caller's component the routines run on, as the controller's would.
class Caller : public engine::Component {};

// A play area holding a board, bubble views from the game's "Bubble" template with the game's effects,
// the sound clips the view plays, and assertions written to the log.
class BubbleViewTest : public engine::testing::EngineTest {
 protected:
  // The base set-up comes first because everything after it uses the engine. The template and the
  // sounds must be registered before the first View call, which asks the pool for the template by
  // name.
  void SetUp() override {
    EngineTest::SetUp();
    sdk::Device::SetRegionCode(std::string());  // outside the consent region, so assertions are written
    BoardText::RegisterBubbleTemplate();
    RegisterBubbleViewSounds();
    // View scales each bubble by Coordinate::sizeX, so the cell size is set before any view is
    // made.
    Coordinate::SetCellSize(1.2f);
    logs_ = std::make_unique<LogCapture>();
    playArea_ = GameObject::Create("playArea");
    board_ = GameObject::Create("board", playArea_);
    board_->transform().SetLocalPosition({0, 3, 0});
    caller_ = GameObject::Create("ctrl")->AddComponent<Caller>();
    // A fixed seed makes random delays and positions repeat from run to run; tests that need
    // particular draws replace the source instead.
    engine::Random::InitState(7);
  }
  // Undoes the process-wide settings so they can't leak into the next test. The random source is
  // reset here as well because a test that stops early on a failed ASSERT never reaches its own
  // reset. The base goes last, after the log capture has ended.
  void TearDown() override {
    logs_.reset();
    engine::Random::SetSource(nullptr);
    sdk::Device::SetRegionCode(std::nullopt);
    EngineTest::TearDown();
  }

  // Takes a view from the pool under the board, places and scales it, and only then binds it, so a
  // hit effect started by SetData already finds the view in its final place. The local z of 0 is
  // the depth later checks measure from.
  BubbleHandler* View(BubbleType t, int32_t c, BubbleState hit = BubbleState::Stay) {
    auto* view = HFPool::GetItem<BubbleHandler>(BubbleHandler::kTemplateName, board_);
    view->transform().SetLocalPosition({1, -2, 0});
    view->transform().SetLocalScale(Coordinate::sizeX);
    view->SetData(std::make_shared<Data::Bubble>(Data::Bubble{3, 4, c, Code(t)}), hit);
    return view;
  }

  // What a view shows: each visible part with its art, and its tint, depth and scale where they are not
  // the part's own; the attachment and the beam animator's state.
  static std::string Look(const BubbleHandler& v) {
    std::string out;
    // Adds one part to the summary, skipping null and inactive ones. Alpha, depth and scale appear
    // only when they differ from the rest values, so a plain bubble is just "sprite:bbl_orange"
    // while a chain's front part reads "sprite:bbl_chain z-0.1". Only the x scale is looked at.
    auto part = [&](const char* label, const engine::SpriteRenderer* p, float restZ) {
      if (!p || !p->gameObject()->activeSelf()) return;
      out += std::string(out.empty() ? "" : " ") + label + ":" + p->spriteName();
      if (p->color().a < 0.999f) out += "@" + Num(p->color().a);
      const Vector3 at = p->transform().localPosition(), scale = p->transform().localScale();
      if (std::abs(at.z - restZ) > 1e-4f) out += " z" + Num(at.z - restZ);
      if (std::abs(scale.x - 1) > 1e-4f) out += " x" + Num(scale.x);
    };
    // The parts rest at different depths, so each is compared with its own: sprite2 at -0.02
    // prints no z, whereas the same depth on sprite would print " z-0.02".
    part("sprite", v.sprite.get(), 0);
    part("sprite2", v.sprite2.get(), -0.02f);
    part("bubbleIn", v.bubbleIn.get(), 0.02f);
    // The attachment's z is printed as it is, not relative to a rest depth. Sprite, glow and alpha
    // in brackets are added only when the view's blackhole is the very object attached now.
    if (v.etc) {
      out += (out.empty() ? "" : " ") + std::string("etc:") + v.etc->name();
      if (v.blackhole && v.blackhole->gameObject() == v.etc.get())
        out += "(" + v.blackhole->sprite->spriteName() + (v.blackhole->effect->activeSelf() ? ",active" : ",inactive") +
               "@" + Num(v.blackhole->sprite->color().a) + ")";
      out += " z" + Num(v.etc->transform().localPosition().z);
    }
    if (v.animator) out += (out.empty() ? "" : " ") + std::string("beam:") + v.animator->GetCurrentAnimatorStateInfo().name;
    return out;
  }

  // The first line of each failed assertion, after its prefix.
  Lines Asserts() const {
    Lines out;
    // Keeps the text after the first "]_" on the first line, so a stack trace or prefix in the
    // message doesn't matter to the comparison.
    for (const std::string& m : logs_->Messages(LogType::Exception)) {
      const std::string first = m.substr(0, m.find('\n'));
      out.push_back(first.substr(first.find("]_") + 2));
    }
    return out;
  }
  // What the started effects in use show, sorted: a coloured pop's colour number (or "rainbow"), a
  // score's text, a marker's sprite, the others by name; "(idle)" after one taken and never started.
  // The attachments a view carries are its Look.
  static Lines Effects() {
    Lines out;
    // Pool items without a PooledEffect, such as the bubble views themselves, are passed over, and
    // so are items no longer occupied.
    for (GameObject* go : HFPool::GetUsingItems())
      if (const auto* effect = go->GetComponent<PooledEffect>(); effect && HFPool::IsOccupied(go)) {
        std::string line = go->name();
        if (auto* pop = go->GetComponent<MatchAnimationHandler>())
          line += " " + PopColour(*pop);
        else if (auto* score = go->GetComponent<BubbleScoreHandler>())
          line += " " + score->text->text();
        else if (auto* marker = go->GetComponent<PlusMinusHandler>())
          line += " " + marker->sprite->spriteName();
        // An effect counts as started if it has a routine running or a tween registered under its
        // own instance id, since either one alone can drive it.
        const bool started = effect->RunningRoutineCount() > 0 ||
                             engine::TweenManager::IsTweeningId(engine::TweenId(effect->GetInstanceID()));
        if (!started) line += " (idle)";
        out.push_back(line);
      }
    // The order in which the pool lists its items carries no meaning, so sorting makes the result
    // comparable with a literal such as "BubbleScore 10", "MatchAnimation 2".
    std::sort(out.begin(), out.end());
    return out;
  }
  // Recovers the colour number by comparing the particle's start colour with the effect's own
  // colour table. The three channel differences are summed and must stay below 1e-4, and the first
  // matching index wins. "hidden" and "?" can't be mistaken for a number, so a wrong state fails
  // the comparison visibly.
  static std::string PopColour(const MatchAnimationHandler& pop) {
    if (pop.rainbowEffect->activeSelf()) return "rainbow";
    if (!pop.matchEffect->activeSelf()) return "hidden";
    const engine::Color c = pop.particle1->main().startColor.color();
    for (size_t i = 0; i < pop.matchColors.size(); ++i)
      if (std::abs(c.r - pop.matchColors[i].r) + std::abs(c.g - pop.matchColors[i].g) + std::abs(c.b - pop.matchColors[i].b) < 1e-4f)
        return std::to_string(i);
    return "?";
  }
  // Extracts clip names from the recorded play calls, in call order. In a call of the form "play A
  // clip loop...", the search from position 5 finds the space after A, and the name is what lies
  // between it and " loop". Other recorded calls are ignored.
  static Lines Sounds() {
    Lines out;
    for (const std::string& call : engine::Audio::Recorder()->calls())
      if (call.rfind("play ", 0) == 0) out.push_back(call.substr(call.find(' ', 5) + 1, call.find(" loop") - call.find(' ', 5) - 1));
    return out;
  }
  // Also gives back every effect still running, so each case sees only its own.
  void ClearLogs() {
    // Clears all three records together: messages, effects and audio calls. Leaving one out would
    // let an earlier row's effect or sound appear in the next row's lists.
    logs_->Clear();
    for (PooledEffect* effect : HFPool::GetUsingItems<PooledEffect>()) HFPool::Abandon(effect->gameObject());
    engine::Audio::Recorder()->ClearCalls();
  }

  // Runs a routine to its callback; the seconds it took, or -1 when it never called back.
  double RunToCallback(const std::function<engine::Routine(BubbleHandler::ReturnPoint)>& start, float dt = kDt,
                       int32_t* score = nullptr) {
    // The time is stamped inside the callback, so the result is the moment the routine reported
    // back, measured from just before it was started.
    bool done = false;
    double at = 0;
    const double t0 = engine::Time::timeAsDouble();
    caller_->StartRoutine(start([&](BubbleHandler*, int32_t s) {
      done = true;
      at = engine::Time::timeAsDouble();
      if (score) *score = s;
    }));
    // The limit of 400 frames, about 6.7 s at 60 frames a second, turns a routine that never calls
    // back into a result of -1 instead of an endless loop.
    for (int i = 0; i < 400 && !done; ++i) Step(1, dt);
    return done ? at - t0 : -1;
  }

  // Exists only between SetUp and TearDown; Asserts and ClearLogs dereference it without a check.
  std::unique_ptr<LogCapture> logs_;
  GameObject* playArea_ = nullptr;
  GameObject* board_ = nullptr;
  Caller* caller_ = nullptr;
};

// ----- drawing -----

TEST_F(BubbleViewTest, EachKindAndCodeIsDrawnByItsRule) {
  // A row gives a kind, a code and the exact look expected. For a two-colour code the ones digit
  // picks the base sprite and the tens digit the second half: 14 is bbl_pink (4) with
  // bbl_green_duo (1). An empty look means no part is visible.
  struct Row {
    BubbleType t;
    int32_t c;
    std::string look;
    Lines asserts = {};
    int32_t before = kNone;  // a code the view was bound to first
  };
  const Row rows[] = {
      {BubbleType::Normal, 14, "sprite:bbl_pink sprite2:bbl_green_duo"},
      {BubbleType::Normal, 3, "sprite:bbl_orange"},
      {BubbleType::Normal, 99, "sprite:bubble_6"},
      {BubbleType::Normal, 100, "sprite:bbl_blue", {"bubble_color_is_not_match_-_100"}, 2},
      // Codes outside the tables are asserted and drawn as the neutral bubble, never looked up.
      {BubbleType::Normal, 7, "sprite:bubble_6", {"bubble_color_is_not_match_-_7"}},
      {BubbleType::Normal, 16, "sprite:bubble_6", {"bubble_color_is_not_match_-_16"}},
      {BubbleType::Normal, 70, "sprite:bubble_6", {"bubble_color_is_not_match_-_70"}},
      {BubbleType::Normal, -1, "sprite:bubble_6", {"bubble_color_is_not_match_-_-1"}},
      {BubbleType::Duo, 99, "sprite:bbl_pink sprite2:bbl_orange_duo"},
      {BubbleType::Duo, 12, "", {"SetDuo_color_is_error-_12"}},
      {BubbleType::GhostEnable, 2, "sprite:bbl_ghost_blue"},
      {BubbleType::GhostDisable, 2, "sprite:bbl_ghost_blue@0.470588"},
      {BubbleType::GhostDisable, 99, "sprite:ghost@0.470588"},
      {BubbleType::GhostEnable, 6, "sprite:ghost", {"bubble_color_is_not_match_-_6"}},
      {BubbleType::Morph, 1, "sprite:bbl_morph bubbleIn:bbl_green"},
      {BubbleType::Plus, 0, "sprite:bbl_plus bubbleIn:bbl_red"},
      {BubbleType::Minus, 5, "sprite:bbl_minus bubbleIn:bbl_sky"},
      {BubbleType::Paint, 99, "sprite:bbl_paint bubbleIn:bubble_6"},
      {BubbleType::Paint, 12, "sprite:bbl_paint bubbleIn:bubble_6", {"bubble_color_is_not_match_-_12"}},
      {BubbleType::Chain, 4, "sprite:bbl_chain z-0.1 bubbleIn:bbl_pink x0.95"},
      {BubbleType::Wood, 0, "sprite:bbl_wood03"},
      {BubbleType::Wood, 2, "sprite:bbl_wood01"},
      {BubbleType::Wood, 3, "sprite:bbl_wood01", {"bubble_wood_stage_is_not_match_-_3"}},
      {BubbleType::Wood, -1, "sprite:bbl_wood03", {"bubble_wood_stage_is_not_match_-_-1"}},
      {BubbleType::Cloud, 0, "sprite:bbl_cloud z-0.1"},
      {BubbleType::Spike, 0, "etc:BlackHole(bbl_spike,active@1) z0.1"},
      {BubbleType::SpikeEnable, 0, "etc:BlackHole(bbl_switchspike,active@1) z0.1"},
      {BubbleType::SpikeDisable, 0, "etc:BlackHole(bbl_switchspike,inactive@0.470588) z0.1"},
      {BubbleType::Fire, 0, "sprite:booster_bomb etc:ReadyBomb z-1"},
      {BubbleType::Lightning, 0, "sprite:icon_lightning etc:ReadyShock z-1"},
      {BubbleType::Rainbow, 0, "sprite:icon_rainbow z-0.1 etc:ReadyRainbow z-1"},
      {BubbleType::Magic, 0, "sprite:bbl_magic etc:MagicIdle z-1"},
      {BubbleType::Beam, 0, "sprite:icon_beam beam:idle"},
      {BubbleType::Metal, 0, "sprite:bbl_metal"},
      {BubbleType::Ice, 0, "sprite:bbl_ice"},
      {BubbleType::Waterballoon, 0, "sprite:bbl_waterballoon"},
      {BubbleType::Carrot, 0, "sprite:bbl_carrot"},
      {BubbleType::Event, 2, "sprite:bbl_blue"},
      {BubbleType::Baby, 3, "sprite:bbl_baby bubbleIn:bbl_orange"},
      {BubbleType::Wolf, 0, "sprite:bbl_wolf"},
      {BubbleType::WolfNeighbor, 0, ""},
      {static_cast<BubbleType>(6), 0, "sprite:bubble_6", {"bubble_type_is_not_match_-_6"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("kind " + std::to_string(Code(r.t)) + " code " + std::to_string(r.c));
    // Code 100 is the one row with an earlier binding. Bound to 2 first, the view asserts on 100
    // and still shows bbl_blue, so this code leaves the base art alone, unlike 7 or 70, which
    // switch to the neutral bubble.
    BubbleHandler* view = r.before == kNone ? nullptr : View(BubbleType::Normal, r.before);
    ClearLogs();
    if (view)
      view->SetData(std::make_shared<Data::Bubble>(Data::Bubble{3, 4, r.c, Code(r.t)}));
    else
      view = View(r.t, r.c);
    EXPECT_EQ(Look(*view), r.look);
    EXPECT_TRUE(Effects().empty()) << "drawing starts no effect";
    // The whole list is compared, so rows that name no assertion also prove that a valid code logs
    // none.
    EXPECT_EQ(Asserts(), r.asserts);
    // The score table is indexed by the kind's number, including kind 6, which has no drawing
    // rule, so the table needs an entry there too.
    EXPECT_EQ(view->matchScore, BubbleScore::matchScore[Code(r.t)]);
    // Only a single-digit code is a colour to match; codes from 10 up give -1. The code -1 passes
    // through unchanged and gives the same result.
    EXPECT_EQ(view->matchedColor, r.c < 10 ? r.c : -1);
    // Without this, views from earlier rows would stay in use under the board while later rows are
    // drawn.
    HFPool::Abandon(view->gameObject());
  }
}

TEST_F(BubbleViewTest, BindingAgainDrawsFromScratchAndReturnsThePreviousKindsAttachments) {
  BubbleHandler* view = View(BubbleType::Fire, 0);
  // The pointer is kept because binding again empties the view's own reference, and the test must
  // still ask the pool about the old attachment.
  GameObject* bomb = view->etc.get();
  ASSERT_NE(bomb, nullptr);
  // Both fields get values a fresh view doesn't have, so the checks below show that binding resets
  // them.
  view->effectTime = 0.3f;
  view->state = BubbleState::FireMatch;
  view->SetData(std::make_shared<Data::Bubble>(Data::Bubble{3, 4, 2, Code(BubbleType::Normal)}));
  EXPECT_EQ(Look(*view), "sprite:bbl_blue");
  EXPECT_FALSE(HFPool::IsOccupied(bomb));
  EXPECT_FALSE(bomb->activeSelf());
  EXPECT_EQ(view->effectTime, 0.0f);
  EXPECT_EQ(view->state, BubbleState::Stay);

  // A disabled ghost bound again as an enabled one is opaque: the reset tints white first.
  view->SetData(std::make_shared<Data::Bubble>(Data::Bubble{3, 4, 1, Code(BubbleType::GhostDisable)}));
  view->SetData(std::make_shared<Data::Bubble>(Data::Bubble{3, 4, 1, Code(BubbleType::GhostEnable)}));
  EXPECT_EQ(Look(*view), "sprite:bbl_ghost_green");

  // The board's record is shared, not copied.
  auto record = std::make_shared<Data::Bubble>(Data::Bubble{3, 4, 2, Code(BubbleType::Morph)});
  // Comparing the pointers rather than the contents matters: routines write the new colour or kind
  // into this record, and the board has to see it.
  view->SetData(record);
  EXPECT_EQ(view->bubbleInfo, record);
  EXPECT_EQ(view->parent.get(), board_);
}

TEST_F(BubbleViewTest, AHitStateAddsItsEffectUnderTheBoardAndLeavesTheViewStaying) {
  BubbleHandler* ice = View(BubbleType::Ice, 0, BubbleState::Ice);
  // The hit state given to View is used up while binding. The view itself is back at Stay, so the
  // hit effect is not tied to a lasting state.
  EXPECT_EQ(ice->state, BubbleState::Stay);
  EXPECT_EQ(Effects(), Lines{"IceCracker"});
  EXPECT_EQ(Sounds(), Lines{"bubble_ice"});
  auto cracks = HFPool::GetUsingItems<IceCrackerHandler>(IceCrackerHandler::kTemplateName);
  // The size is asserted before the first element is read, so a missing effect ends the test
  // instead of indexing an empty list.
  ASSERT_EQ(cracks.size(), 1u);
  EXPECT_EQ(cracks[0]->gameObject()->parent(), board_);
  // World positions are compared because the crack is parented to the board, not to the view. It
  // shares the view's x but sits 5 lower in z.
  const Vector3 at = cracks[0]->transform().position(), view = ice->transform().position();
  EXPECT_NEAR(at.x, view.x, 1e-5f);
  EXPECT_NEAR(at.z, view.z - 5, 1e-5f);

  // Drops the ice crack and its sound, so the wood case below can show that it has an effect of
  // its own but makes no sound.
  ClearLogs();
  View(BubbleType::Wood, 1, BubbleState::Wood);
  EXPECT_EQ(Effects(), Lines{"WoodCrash"});
  EXPECT_TRUE(Sounds().empty());
  auto crashes = HFPool::GetUsingItems<WoodCrashHandler>(WoodCrashHandler::kTemplateName);
  ASSERT_EQ(crashes.size(), 1u);
  EXPECT_TRUE(crashes[0]->death->isPlaying()) << "its splinters fly";
}

// ----- attachments -----

TEST_F(BubbleViewTest, TheTrailIsOneAttachmentAndTheBeamAnimatorIsHandedOverOnce) {
  BubbleHandler* shot = View(BubbleType::Normal, 2);
  shot->StartTail();
  TailParticleHandler* tail = shot->tailParticle.get();
  ASSERT_NE(tail, nullptr);
  for (int i = 0; i < 10; ++i) {  // a flight draws its trail
    // The view has to move for its trail to gain points: ten frames at 0.3 units each.
    shot->transform().SetPosition({static_cast<float>(i) * 0.3f, 0, 0});
    Step(1);
  }
  EXPECT_GT(tail->tr->positionCount(), 2);
  shot->StartTail();  // the next flight: the same trail, without its last streak
  EXPECT_EQ(shot->tailParticle.get(), tail);
  EXPECT_EQ(tail->tr->positionCount(), 0);
  EXPECT_EQ(HFPool::GetUsingItems(TailParticleHandler::kTemplateName).size(), 1u);

  Step(3);
  // The point count is noted before the combo call, so the checks can show that an existing trail
  // is neither cleared nor replaced nor set growing.
  const int drawn = tail->tr->positionCount();
  shot->StartShooterComboTail();  // a trail is already there: nothing changes
  EXPECT_EQ(shot->tailParticle.get(), tail);
  EXPECT_EQ(tail->tr->positionCount(), drawn);
  EXPECT_FALSE(engine::TweenManager::IsTweeningTarget(&tail->transform()));
  // Stopping gives the trail back to the pool, so the next combo call has to attach a new one, and
  // only then does the growth tween start.
  shot->StopTail();
  EXPECT_FALSE(shot->HasTail());
  EXPECT_FALSE(HFPool::IsOccupied(tail->gameObject()));

  shot->StartShooterComboTail();  // the gauge copy's trail grows to twice its size
  ASSERT_TRUE(shot->HasTail());
  // 40 frames are about 0.67 s, enough for the growth to reach its full size of 2.
  Step(40);
  EXPECT_NEAR(shot->tailParticle->transform().localScale().x, 2.0f, 1e-4f);
  // A trail is an attachment, not a started effect, so it must not appear in this list although it
  // is in use.
  EXPECT_TRUE(Effects().empty());

  BubbleHandler* beam = View(BubbleType::Beam, 0);
  // GetAnimator hands the animator over rather than lending it: the second call returns null, and
  // binding the view again no longer gives it back to the pool. Whoever took it has to keep the
  // pointer.
  engine::Animator* animator = beam->GetAnimator();
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(beam->GetAnimator(), nullptr);
  beam->SetData(std::make_shared<Data::Bubble>(Data::Bubble{3, 4, 1, Code(BubbleType::Normal)}));
  EXPECT_TRUE(HFPool::IsOccupied(animator->gameObject())) << "the shot's now, not the view's";
  animator->Play("play");
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "play");
}

TEST_F(BubbleViewTest, APutAwayViewCarriesNoAttachmentAndNoRunningTween) {
  BubbleHandler* cloud = View(BubbleType::Cloud, 0);
  // 90 frames are 1.5 s, which covers the longest random delay before the wobble.
  Step(90);  // the wobble has started, at most 1.2 s after the first frame
  // The id is read while the view is still in use, so the same tween can be looked up after the
  // view has been put away.
  const std::string id = cloud->CloudTweenId();
  ASSERT_TRUE(engine::TweenManager::IsTweeningId(id));
  EXPECT_NE(cloud->sprite->transform().localEulerAngles(), Vector3::zero());
  HFPool::Abandon(cloud->gameObject());
  EXPECT_FALSE(engine::TweenManager::IsTweeningId(id));
  EXPECT_EQ(cloud->sprite->transform().localEulerAngles(), Vector3::zero());
  EXPECT_EQ(cloud->sprite->transform().localScale(), Vector3::one());
  // A tween that survived would write to the transform again within these frames, so a correct
  // scale straight after Abandon is not proof enough.
  Step(3);
  EXPECT_EQ(cloud->sprite->transform().localScale(), Vector3::one()) << "nothing moves it afterwards";

  BubbleHandler* fire = View(BubbleType::Fire, 0);
  fire->StartTail();
  fire->SetIceShine();
  ASSERT_TRUE(fire->HasTail() && fire->HasIceShine());
  // The objects are collected before Abandon because the view's references are empty afterwards.
  // Without these copies the test couldn't tell whether the attachments really went back to the
  // pool.
  const std::vector<GameObject*> attached = {fire->etc.get(), fire->tailParticle->gameObject(),
                                             fire->iceShine->gameObject()};
  HFPool::Abandon(fire->gameObject());
  EXPECT_FALSE(fire->etc);
  EXPECT_FALSE(fire->HasTail());
  EXPECT_FALSE(fire->HasIceShine());
  for (GameObject* go : attached) {
    ASSERT_NE(go, nullptr);
    EXPECT_FALSE(HFPool::IsOccupied(go)) << go->name();
  }
}

// ----- routines -----

// Each routine ends after its own time at any frame rate: every timed wait resumes in the first frame
// at or after its time, so a routine of n waits calls back within n frames of its time.
TEST_F(BubbleViewTest, EachRoutineEndsAfterItsTimeAtSixtyAndThirtyFramesASecond) {
  using RP = BubbleHandler::ReturnPoint;
  // The field seconds is the routine's nominal length, delay included, and waits is the number of
  // timed waits in it, each of which may overshoot by up to one frame.
  struct Row {
    const char* name;
    BubbleType t;
    std::function<engine::Routine(BubbleHandler*, RP)> start;
    double seconds;
    int waits;
  };
  // Appear and disappear report through a callback without arguments, so their rows wrap it to
  // pass the view and a score of 0. That lets one loop time them all.
  const Row rows[] = {
      {"pop", BubbleType::Normal,
       [](BubbleHandler* v, RP rp) { return v->CoAnimationMatch(BubbleType::Normal, 0.2f, 1, true, 2, rp, 1); }, 0.31, 2},
      {"fire", BubbleType::Fire, [](BubbleHandler* v, RP rp) { return v->CoAnimationSpecialMatch(0.1f, {}, true, rp); },
       0.21, 2},
      {"lightning", BubbleType::Lightning,
       [](BubbleHandler* v, RP rp) { return v->CoAnimationSpecialMatch(0.1f, {}, true, rp); }, 0.51, 3},
      {"cloud", BubbleType::Cloud, [](BubbleHandler* v, RP rp) { return v->CoAnimationCloud(0.1f, {}, 1, true, rp); },
       0.6, 2},
      {"wood", BubbleType::Wood, [](BubbleHandler* v, RP rp) { return v->CoAnimationWood(0.1f, {}, 1, true, rp); }, 0.1, 1},
      {"metal", BubbleType::Metal, [](BubbleHandler* v, RP rp) { return v->CoAnimationIron(0.1f, {}, 1, true, rp); },
       0.1, 1},
      {"chain", BubbleType::Chain, [](BubbleHandler* v, RP rp) { return v->CoAnimationChain(0.1f, {}, 1, true, rp); },
       0.6, 2},
      {"drop", BubbleType::Normal,
       [](BubbleHandler* v, RP rp) {
         // The start point is read when the routine is created, so the fall begins where the view
         // stands at that moment.
         return v->CoAnimationDrop(0.1f, 0.5f, v->transform().position(), {0, -10, 0}, {}, rp, 2);
       },
       1.01, 3},
      {"clear", BubbleType::Normal, [](BubbleHandler* v, RP rp) { return v->CoClearAnimation(1, 0, rp); }, 1.2, 3},
      {"appear", BubbleType::Normal,
       [](BubbleHandler* v, RP rp) { return v->CoAppearBubble([v, rp] { rp(v, 0); }, 0.8f); }, 0.3, 1},
      {"disappear", BubbleType::Normal,
       [](BubbleHandler* v, RP rp) { return v->CoDisappearBubble([v, rp] { rp(v, 0); }); }, 0.3, 1},
  };
  // Running at two rates shows that the length follows time, not a count of frames.
  for (float dt : {1.0f / 60, 1.0f / 30})
    for (const Row& r : rows) {
      SCOPED_TRACE(std::string(r.name) + " at " + Num(1 / dt) + " fps");
      BubbleHandler* view = View(r.t, 1);
      const double took = RunToCallback([&](RP rp) { return r.start(view, rp); }, dt);
      // The pop of 0.31 s with two waits may end between 0.31 and about 0.343 s at 60 frames a
      // second, or 0.377 s at 30. A routine that never called back gives -1 and fails the lower
      // bound.
      EXPECT_GE(took, r.seconds - 1e-4);
      EXPECT_LE(took, r.seconds + r.waits * dt + 1e-4);
      HFPool::Abandon(view->gameObject());
    }
}

TEST_F(BubbleViewTest, APopShowsNothingUntilItsDelayThenScalesUpWithItsEffect) {
  BubbleHandler* view = View(BubbleType::Normal, 2);
  // Noted before the pop because the routine moves the view in depth while it plays.
  const float restZ = view->transform().localPosition().z;
  bool called = false;
  caller_->StartRoutine(view->CoAnimationMatch(BubbleType::Normal, 0.2f, 1, true, 2,
                                               [&](BubbleHandler*, int32_t) { called = true; }, 1));
  Step(11);  // 0.183 s
  EXPECT_TRUE(Effects().empty());
  EXPECT_TRUE(Sounds().empty());
  EXPECT_EQ(view->sprite->transform().localScale(), Vector3::one());
  // The twelfth frame reaches 0.2 s, the delay passed in. Effect, sound and depth change all have
  // to appear in this one frame.
  Step(1);
  EXPECT_EQ(Effects(), Lines{"MatchAnimation 2"});
  EXPECT_EQ(Sounds(), Lines{"bubble_pop1"});
  EXPECT_NEAR(view->transform().localPosition().z, restZ - 5, 1e-5f);
  // 19 frames in all make 0.317 s, just past the pop's full length of 0.31 s.
  Step(7);
  EXPECT_TRUE(called);
  EXPECT_NEAR(view->sprite->transform().localScale().x, 1.5f, 1e-4f);
  auto pops = HFPool::GetUsingItems<MatchAnimationHandler>(MatchAnimationHandler::kTemplateName);
  ASSERT_EQ(pops.size(), 1u);
  EXPECT_EQ(pops[0]->gameObject()->parent(), board_) << "beside the bubble, under the view's parent";
  auto scores = HFPool::GetUsingItems<BubbleScoreHandler>(BubbleScoreHandler::kTemplateName);
  ASSERT_EQ(scores.size(), 1u);
  EXPECT_EQ(scores[0]->gameObject()->parent(), playArea_) << "above the board";
  // The distance is measured from the view's depth during the pop, which is already 5 below its
  // rest.
  EXPECT_NEAR(scores[0]->transform().position().z, view->transform().position().z - 50, 1e-4f);
}

// Which effect a pop starts, by what hit it and by its own kind and state.
TEST_F(BubbleViewTest, APopStartsTheEffectOfWhatHitIt) {
  // hitType is what struck the bubble and t is the bubble's own kind. Lightning on code 31 with
  // match colour 3 pops in colour 1, the bubble's low digit, not the match colour; wood struck by
  // colour 4 still pops as 0. Metal shows no score because popping it is worth nothing.
  struct Row {
    const char* what;
    BubbleType hitType, t;
    int32_t c, matchColor;
    BubbleState state;
    Lines effects;
    Lines sounds = {};  // with sound index 0 only the ice crack sounds
  };
  const Row rows[] = {
      {"a shot", BubbleType::Normal, BubbleType::Normal, 2, 2, BubbleState::Match, {"BubbleScore 10", "MatchAnimation 2"}},
      {"a lightning takes the bubble's own colour", BubbleType::Lightning, BubbleType::Normal, 31, 3,
       BubbleState::LightningMatch, {"BubbleScore 10", "MatchAnimation 1"}},
      {"a beam through metal", BubbleType::Beam, BubbleType::Metal, 0, 0, BubbleState::BeamMatch, {"MatchAnimation 0"}},
      {"a shot on a kind without colour", BubbleType::Normal, BubbleType::Wood, 0, 4, BubbleState::Match,
       {"BubbleScore 10", "MatchAnimation 0"}},
      {"a rainbow", BubbleType::Rainbow, BubbleType::Normal, 4, 4, BubbleState::RainbowMatch,
       {"BubbleScore 10", "MatchAnimation rainbow"}},
      {"inside a fire blast", BubbleType::Fire, BubbleType::Normal, 4, 4, BubbleState::FireMatch,
       {"BubbleScore 10", "BurningSmall"}},
      {"ice cracks", BubbleType::Normal, BubbleType::Ice, 0, 0, BubbleState::Match, {"BubbleScore 50", "IceCracker"},
       {"bubble_ice"}},
      {"plus", BubbleType::Normal, BubbleType::Plus, 1, 1, BubbleState::Match, {"BubbleScore 10", "PlusMinus bbl_plus_2"}},
      {"minus", BubbleType::Normal, BubbleType::Minus, 1, 1, BubbleState::Match, {"BubbleScore 10", "PlusMinus bbl_minus_2"}},
      {"paint", BubbleType::Normal, BubbleType::Paint, 1, 1, BubbleState::Match, {"BubbleScore 10"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    BubbleHandler* view = View(r.t, r.c);
    // Set after View because binding puts the state back to Stay.
    view->state = r.state;
    ClearLogs();
    RunToCallback([&](BubbleHandler::ReturnPoint rp) {
      return view->CoAnimationMatch(r.hitType, 0.0f, 0, true, r.matchColor, rp, 1);
    });
    // The effects outlive the routine that starts them, so they can still be listed after the
    // callback.
    EXPECT_EQ(Effects(), r.effects);
    EXPECT_EQ(Sounds(), r.sounds);
    // The list is empty except in the fire blast row, where the small flame must be scaled to 0.3.
    for (BurningSmallHandler* burning : HFPool::GetUsingItems<BurningSmallHandler>(BurningSmallHandler::kTemplateName))
      EXPECT_NEAR(burning->transform().localScale().x, 0.3f, 1e-5f);
    HFPool::Abandon(view->gameObject());
  }
}

TEST_F(BubbleViewTest, PopsScoreTheirKindTimesTheComboAndATwoColourBubbleLosesOneColour) {
  // The score is the kind's match value times the combo: 10 times 2 gives 20 in the first row.
  // codeAfter is the record's code once the pop has ended. A two-colour bubble hit by a shot or a
  // rainbow loses the matched digit and lives on, so 31 hit by 3 becomes 1; lightning leaves 31
  // whole.
  struct Row {
    const char* what;
    BubbleType hitType, t;
    int32_t c, matchColor, combo;
    bool isScore;
    int32_t score;
    std::string popup;  // the score text shown, empty for none
    int32_t codeAfter;
    std::string lookAfter;  // for a bubble that survives
  };
  const Row rows[] = {
      {"31 hit by colour 3 keeps 1", BubbleType::Normal, BubbleType::Normal, 31, 3, 2, true, 20, "20", 1,
       "sprite:bbl_green"},
      {"31 hit by colour 1 keeps 3", BubbleType::Normal, BubbleType::Normal, 31, 1, 1, true, 10, "10", 3,
       "sprite:bbl_orange"},
      {"a rainbow splits it too", BubbleType::Rainbow, BubbleType::Normal, 31, 1, 1, true, 10, "10", 3,
       "sprite:bbl_orange"},
      {"a lightning does not split it", BubbleType::Lightning, BubbleType::Normal, 31, 3, 1, true, 10, "10", 31, ""},
      {"combo 3", BubbleType::Normal, BubbleType::Normal, 2, 2, 3, true, 30, "30", 2, ""},
      {"not scored", BubbleType::Normal, BubbleType::Normal, 2, 2, 3, false, 0, "", 2, ""},
      {"metal is worth nothing popped", BubbleType::Beam, BubbleType::Metal, 0, 0, 1, true, 0, "", 0, ""},
      {"spike likewise", BubbleType::Beam, BubbleType::Spike, 0, 0, 1, true, 0, "", 0, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    BubbleHandler* view = View(r.t, r.c);
    const float restZ = view->transform().localPosition().z;
    ClearLogs();
    // Starts at -1 because 0 is a real result here, for metal and for an unscored pop, and must
    // not be confused with a callback that never came.
    int32_t score = -1;
    ASSERT_GE(RunToCallback([&](BubbleHandler::ReturnPoint rp) {
                return view->CoAnimationMatch(r.hitType, 0.0f, 1, r.isScore, r.matchColor, rp, r.combo);
              },
                            kDt, &score),
              0);
    EXPECT_EQ(score, r.score);
    Lines popups;
    for (const std::string& e : Effects())
      if (e.rfind("BubbleScore ", 0) == 0) popups.push_back(e);
    EXPECT_EQ(popups, r.popup.empty() ? Lines{} : Lines{"BubbleScore " + r.popup});
    EXPECT_EQ(view->bubbleInfo->c, r.codeAfter);
    // Only a bubble that lost one of its two colours stays on the board, so only those rows are
    // checked for a redrawn sprite and a return to the rest depth.
    if (!r.lookAfter.empty()) {
      EXPECT_EQ(Look(*view), r.lookAfter);
      EXPECT_NEAR(view->transform().localPosition().z, restZ, 1e-5f) << "back at its depth";
    }
    HFPool::Abandon(view->gameObject());
  }
}

TEST_F(BubbleViewTest, AFallScoresItsDropValueTimesOneLessThanTheCombo) {
  // Single colours fall for 20 and two-colour bubbles for 50, times the combo less one: code 2 at
  // combo 3 gives 20 x 2 = 40. At combo 1 the score is 0 but a "0" still pops up, while
  // WolfNeighbor shows nothing, so the popup depends on the kind's value and not on the product.
  struct Row {
    BubbleType t;
    int32_t c, combo, score;
    std::string popup;
  };
  const Row rows[] = {
      {BubbleType::Normal, 31, 3, 100, "100"},  // any two-colour bubble falls for 50
      {BubbleType::Normal, 2, 3, 40, "40"},
      {BubbleType::Normal, 2, 1, 0, "0"},
      {BubbleType::Metal, 0, 2, 50, "50"},
      {BubbleType::WolfNeighbor, 0, 3, 0, ""},  // worth nothing falling: no popup
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("kind " + std::to_string(Code(r.t)) + " code " + std::to_string(r.c) + " combo " +
                 std::to_string(r.combo));
    BubbleHandler* view = View(r.t, r.c);
    ClearLogs();
    int32_t score = -1;
    const Vector3 from = view->transform().position(), to{4, -12, 0};
    RunToCallback([&](BubbleHandler::ReturnPoint rp) { return view->CoAnimationDrop(0, 0.4f, from, to, {}, rp, r.combo); },
                  kDt, &score);
    EXPECT_EQ(score, r.score);
    // The getter must agree with the value passed to the callback, also after the fall has ended.
    EXPECT_EQ(view->GetDropScore(), r.score);
    // The score goes in front of the drop effect because Effects returns a sorted list.
    Lines expected{"DropAnimation"};
    if (!r.popup.empty()) expected.insert(expected.begin(), "BubbleScore " + r.popup);
    EXPECT_EQ(Effects(), expected);
    EXPECT_EQ(Sounds(), Lines{"bubble_fall"});
    EXPECT_NEAR(view->transform().position().y, to.y, 1e-3f) << "it ends where it was sent";
    EXPECT_LT(view->sprite->color().a, 1e-3f) << "faded out";
    HFPool::Abandon(view->gameObject());
  }
}

TEST_F(BubbleViewTest, AClearBonusBubbleIsWorthMoreWhenItIsACharge) {
  // Fire and beam are worth 2500 here. Lightning counts as an ordinary bubble at 500, and so does
  // a two-colour one.
  const struct {
    BubbleType t;
    int32_t c, score;
  } rows[] = {{BubbleType::Fire, 0, 2500}, {BubbleType::Beam, 0, 2500}, {BubbleType::Normal, 32, 500},
              {BubbleType::Lightning, 0, 500}};
  for (const auto& r : rows) {
    SCOPED_TRACE(Code(r.t));
    BubbleHandler* view = View(r.t, r.c);
    ClearLogs();
    int32_t score = -1;
    RunToCallback([&](BubbleHandler::ReturnPoint rp) { return view->CoClearAnimation(1, 0, rp); }, kDt, &score);
    EXPECT_EQ(score, r.score);
    // The coloured pop gets a colour number even for two-colour and special codes.
    EXPECT_EQ(Effects(), (Lines{"BubbleScore " + std::to_string(r.score), "MatchAnimation " + std::to_string(r.c % 10)}));
    // The landing spot is random, so x and y are checked against a range, while the depth is fixed
    // at -7.
    const Vector3 at = view->transform().localPosition();
    EXPECT_NEAR(at.z, -7, 1e-4f);
    EXPECT_TRUE(at.x >= -5 && at.x <= 5 && at.y >= 4 && at.y <= 7) << Num(at.x) << "," << Num(at.y);
    ASSERT_EQ(Sounds().size(), 1u);
    // Only the start of the clip name is compared, so a numbered variant of the sound passes as
    // well.
    EXPECT_EQ(Sounds()[0].rfind("clear_bubbles", 0), 0u);
    HFPool::Abandon(view->gameObject());
  }
}

// ----- changes -----

TEST_F(BubbleViewTest, PaintDrawsNewColoursFromTheOfferAndKeepsThemWhenTheOfferIsShort) {
  // Codes are read digit by digit, so a two-colour bubble needs two draws: indices 1 and 0 turn 10
  // into 20. If the offer can't supply what is needed the code stays whole; 21 with only 4 on
  // offer does not become half repainted.
  struct Row {
    const char* what;
    int32_t c;
    std::vector<int32_t> offer;
    std::vector<uint32_t> draws;  // scripted: each draw picks this index of what is left
    int32_t after;
  };
  const Row rows[] = {
      {"one colour, the other one offered", 0, {0, 1}, {0}, 1},
      {"only its own colour: it stays", 0, {0}, {0}, 0},
      {"two colours: the high one is drawn again, then a new low one", 10, {0, 1, 2}, {1, 0}, 20},
      {"nothing offered: it keeps its colour", 3, {}, {0}, 3},
      {"two colours with one on offer: it keeps both", 21, {4}, {0}, 21},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    BubbleHandler* view = View(BubbleType::Normal, r.c);
    ClearLogs();
    // The position is held through a shared pointer so that copies of the source function advance
    // one common counter. The modulo repeats the script when a routine draws more often than the
    // list is long.
    auto next = std::make_shared<size_t>(0);
    const std::vector<uint32_t> draws = r.draws;
    engine::Random::SetSource([draws, next] { return draws[(*next)++ % draws.size()]; });
    caller_->StartRoutine(view->CoChangePaintBubble(0.1f, r.offer));
    // Seven frames are 0.117 s, just past the 0.1 s delay. The scripted source stays in place
    // until then, so it covers draws made at the start and after the wait.
    Step(7);
    engine::Random::SetSource(nullptr);
    EXPECT_EQ(view->bubbleInfo->c, r.after);
    EXPECT_EQ(Effects(), Lines{"PaintChange"}) << "the flash plays either way";
    // Only the base sprite is compared, which is the ones digit: bubbleName[0] for 20.
    EXPECT_EQ(view->sprite->spriteName(), BubbleHandler::bubbleName[static_cast<size_t>(r.after % 10)]);
    HFPool::Abandon(view->gameObject());
  }
}

TEST_F(BubbleViewTest, AMorphReadsItsNewColourAtOnceAndShowsItAfterItsDelay) {
  BubbleHandler* view = View(BubbleType::Morph, 0);
  caller_->StartRoutine(view->CoChangeMorphBubble(0.1f, 4));
  // No frame has passed yet: the routine runs up to its first wait as soon as it is started. The
  // board can therefore match on the new colour while the old art is still showing.
  EXPECT_EQ(view->bubbleInfo->c, 4);
  EXPECT_EQ(view->bubbleIn->spriteName(), "bbl_red");
  Step(12);  // 0.2 s: shrinking
  EXPECT_EQ(view->bubbleIn->spriteName(), "bbl_red");
  EXPECT_LT(view->bubbleIn->transform().localScale().x, 1.0f);
  // The art is swapped only once the inner bubble has shrunk. 19 frames make 0.317 s, just after
  // the change at 0.3 s, and the 8 frames that follow bring it back to full size.
  Step(7);  // past 0.3 s
  EXPECT_EQ(view->bubbleIn->spriteName(), "bbl_pink");
  Step(8);
  EXPECT_NEAR(view->bubbleIn->transform().localScale().x, 1.0f, 1e-4f);
}

TEST_F(BubbleViewTest, AGhostSwitchesKindAtOnceAndASpikeOnlyAfterItsDelay) {
  BubbleHandler* ghost = View(BubbleType::GhostDisable, 2);
  caller_->StartRoutine(ghost->CoChangeGhostBubble(0.1f));
  // The kind changes before the fade, so the ghost already counts as enabled while it still looks
  // faint.
  EXPECT_EQ(ghost->bubbleInfo->t, Code(BubbleType::GhostEnable));
  EXPECT_NEAR(ghost->sprite->color().a, BubbleHandler::kGhostDisableAlpha, 1e-5f);
  Step(7);
  Step(20);  // 0.3 s of fade
  EXPECT_NEAR(ghost->sprite->color().a, 1.0f, 1e-4f);

  BubbleHandler* spike = View(BubbleType::SpikeDisable, 0);
  ClearLogs();
  caller_->StartRoutine(spike->CoChangeSpikeBubble(0.1f));
  // Five frames are 0.083 s, still inside the delay of 0.1 s; the two after that pass it. Unlike
  // the ghost, the spike keeps its old kind and look until then.
  Step(5);
  EXPECT_EQ(spike->bubbleInfo->t, Code(BubbleType::SpikeDisable));
  EXPECT_EQ(Look(*spike), "etc:BlackHole(bbl_switchspike,inactive@0.470588) z0.1");
  Step(2);
  EXPECT_EQ(spike->bubbleInfo->t, Code(BubbleType::SpikeEnable));
  EXPECT_TRUE(spike->blackhole->effect->activeSelf()) << "the glow shows at once";
  EXPECT_LT(spike->blackhole->sprite->color().a, 0.6f) << "the hole fades in";
  Step(18);  // 0.3 s
  EXPECT_EQ(Look(*spike), "etc:BlackHole(bbl_switchspike,active@1) z0.1");
  // The rotation has to be switched on along with the kind, and Look doesn't show it, so it is
  // checked separately.
  EXPECT_TRUE(spike->blackhole->rotate->enabled());

  // Neither routine touches a bubble of another kind.
  BubbleHandler* plain = View(BubbleType::Normal, 1);
  // With no delay, a routine that ignored the kind would have changed the record within the three
  // frames below.
  caller_->StartRoutine(plain->CoChangeGhostBubble(0));
  caller_->StartRoutine(plain->CoChangeSpikeBubble(0));
  Step(3);
  EXPECT_EQ(plain->bubbleInfo->t, Code(BubbleType::Normal));
}

TEST_F(BubbleViewTest, AWaterBalloonSplashRecoloursAtOnceAndRedrawsAfterItsDelay) {
  BubbleHandler* view = View(BubbleType::Normal, 1);
  caller_->StartRoutine(view->CoChangeWaterballoonBubble(0.1f, 5));
  // The record changes at once and the sprite only after the delay, so the colour to match and the
  // colour shown differ for about 0.1 s.
  EXPECT_EQ(view->bubbleInfo->c, 5);
  EXPECT_EQ(Look(*view), "sprite:bbl_green");
  Step(7);
  EXPECT_EQ(Look(*view), "sprite:bbl_sky");
  EXPECT_EQ(Effects(), Lines{"PaintChange"});
}

TEST_F(BubbleViewTest, TheParticlePuffsOfACloudAndOfTheSmokeRemoveThemselves) {
  BubbleHandler* cloud = View(BubbleType::Cloud, 0);
  RunToCallback([&](BubbleHandler::ReturnPoint rp) { return cloud->CoAnimationCloud(0, {}, 1, true, rp); });
  // The burst hangs under the play area rather than the cloud, so it can be looked up there once
  // the cloud's routine has called back.
  engine::Ref<GameObject> burst = playArea_->FindChild("CloudDeath");
  ASSERT_TRUE(burst) << "above the board";
  BubbleHandler* view = View(BubbleType::Normal, 0);
  view->PlaySmoke();
  engine::Ref<GameObject> smoke = view->gameObject()->FindChild("BubbleSmoke");
  ASSERT_TRUE(smoke);
  EXPECT_NEAR(smoke->transform().localPosition().z, -5, 1e-5f);
  Step(75);  // 1.25 s
  // These puffs are destroyed rather than put back into the pool. The references turn empty by
  // themselves when that happens, which a raw pointer could not show.
  EXPECT_FALSE(burst);
  EXPECT_FALSE(smoke);
}

TEST_F(BubbleViewTest, ARoutineWhoseViewIsDestroyedEndsWithoutCallingBack) {
  BubbleHandler* view = View(BubbleType::Normal, 1);
  bool called = false;
  caller_->StartRoutine(view->CoAnimationMatch(BubbleType::Normal, 0.1f, 1, true, 1,
                                               [&](BubbleHandler*, int32_t) { called = true; }, 1));
  // The routine runs on the caller, which survives, so destroying the view does not stop it from
  // outside. It has to notice after its wait that the view is gone and end before touching it.
  HFPool::Clear();  // an engine-scene change empties the pool
  Step(30);
  EXPECT_FALSE(called);
  // A missing callback alone would also fit a routine that hangs forever; the count shows that it
  // really ended.
  EXPECT_EQ(caller_->RunningRoutineCount(), 0);
}

}  // namespace
