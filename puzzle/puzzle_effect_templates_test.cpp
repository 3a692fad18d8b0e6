// The effect templates as the bubble view and the controller take them, and how they look: every one
// drawn mid-effect into one picture, each visible and unlike the others, and the score bar and gauges.
// Set GW_EFFECTS_SHOT or GW_DISPLAYS_SHOT to a .png path to keep a picture.
#include "puzzle/puzzle_effect_templates.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_catalogue.h"
#include "engine/sdl/offscreen_rasteriser.h"
#include "engine/sdl/png_image.h"
#include "platform/hf_pool.h"
#include "platform/hf_recycler.h"
#include "puzzle/blackhole_handler.h"
#include "puzzle/bubble_combo_score_handler.h"
#include "puzzle/bubble_progress.h"
#include "puzzle/bubble_score_handler.h"
#include "puzzle/bubble_type.h"
#include "puzzle/burning_big_handler.h"
#include "puzzle/burning_small_handler.h"
#include "puzzle/chain_cracker_handler.h"
#include "puzzle/combo_progress.h"
#include "puzzle/drop_animation_handler.h"
#include "puzzle/effect_test_fixture.h"
#include "puzzle/guide_area.h"
#include "puzzle/ice_cracker_handler.h"
#include "puzzle/ice_shine_handler.h"
#include "puzzle/iron_crash_handler.h"
#include "puzzle/lightning_full_handler.h"
#include "puzzle/magic_pang_handler.h"
#include "puzzle/match_animation_handler.h"
#include "puzzle/paint_change_handler.h"
#include "puzzle/plus_minus_handler.h"
#include "puzzle/remain_plus_minus_handler.h"
#include "puzzle/score_info.h"
#include "puzzle/tail_particle_handler.h"
#include "puzzle/wood_crash_handler.h"

namespace {

using engine::Color32;
using engine::GameObject;
using Hollyfen::HFPool;

// Adds nothing to the shared fixture: checking the pool needs no camera and no rasteriser.
class PuzzleEffectTemplatesTest : public puzzle_testing::EffectTest {};

// Takes one item of each pooled template by name and checks that it comes out active, can be
// recycled and has its handler's fields wired. The score bar and the gauge are not pooled, so the
// display test further down covers them.
TEST_F(PuzzleEffectTemplatesTest, EveryTemplateIsPooledByItsNameWithItsComponentAndFields) {
  const struct {
    const char* name;
    // Returns whether the item is wired as expected. The handler is tested before its fields, so a
    // missing component fails the case instead of dereferencing null.
    std::function<bool(GameObject&)> fields;
  } cases[] = {
      {"MatchAnimation", [](GameObject& g) { auto* h = g.GetComponent<MatchAnimationHandler>(); return h && h->matchEffect && h->rainbowEffect && h->particle1 && h->particle2 && h->particle1->gameObject()->IsChildOf(h->matchEffect.get()); }},
      {"DropAnimation", [](GameObject& g) { auto* h = g.GetComponent<DropAnimationHandler>(); return h && h->drop; }},
      {"IceCracker", [](GameObject& g) { return g.GetComponent<IceCrackerHandler>() != nullptr; }},
      {"IronCrash", [](GameObject& g) { return g.GetComponent<IronCrashHandler>() != nullptr; }},
      {"WoodCrash", [](GameObject& g) { auto* h = g.GetComponent<WoodCrashHandler>(); return h && h->death && !h->death->isPlaying(); }},
      {"ChainCracker", [](GameObject& g) { return g.GetComponent<ChainCrackerHandler>() != nullptr; }},
      {"BurningSmall", [](GameObject& g) { return g.GetComponent<BurningSmallHandler>() != nullptr; }},
      {"BurningBig", [](GameObject& g) { return g.GetComponent<BurningBigHandler>() != nullptr; }},
      {"LightningFull", [](GameObject& g) { return g.GetComponent<LightningFullHandler>() != nullptr; }},
      {"MagicPang", [](GameObject& g) { return g.GetComponent<MagicPangHandler>() != nullptr; }},
      {"PaintChange", [](GameObject& g) { return g.GetComponent<PaintChangeHandler>() != nullptr; }},
      {"PlusMinus", [](GameObject& g) { auto* h = g.GetComponent<PlusMinusHandler>(); return h && h->sprite; }},
      {"RemainPlusMinus", [](GameObject& g) { auto* h = g.GetComponent<RemainPlusMinusHandler>(); return h && h->text; }},
      {"BubbleScore", [](GameObject& g) { auto* h = g.GetComponent<BubbleScoreHandler>(); return h && h->text; }},
      {"BubbleComboScore", [](GameObject& g) { auto* h = g.GetComponent<BubbleComboScoreHandler>(); return h && h->text; }},
      {"BlackHole", [](GameObject& g) { auto* h = g.GetComponent<BlackholeHandler>(); return h && h->sprite && h->rotate && h->effect && h->rotate->gameObject() == h->sprite->gameObject(); }},
      {"IceShine", [](GameObject& g) { return g.GetComponent<IceShineHandler>() != nullptr; }},
      {"Tail", [](GameObject& g) { auto* h = g.GetComponent<TailParticleHandler>(); return h && h->tr; }},
      {"GuideArea", [](GameObject& g) { auto* h = g.GetComponent<GuideArea>(); return h && h->guideArea && h->guideAreaEmpty && !h->guideArea->activeSelf() && !h->guideAreaEmpty->activeSelf(); }},
      {"ReadyBomb", [](GameObject& g) { return g.childCount() > 0; }},
      {"ReadyShock", [](GameObject& g) { return g.childCount() > 0; }},
      {"ReadyRainbow", [](GameObject& g) { return g.childCount() > 0; }},
      {"MagicIdle", [](GameObject& g) { return g.childCount() > 0; }},
      {"BubbleBeam", [](GameObject& g) { auto* a = g.GetComponent<engine::Animator>(); return a && a->HasState("idle") && a->HasState("play") && a->GetCurrentAnimatorStateInfo().IsName("idle"); }},
      {"DefaultBoard", [](GameObject& g) { return g.GetComponent<engine::SpriteRenderer>() != nullptr; }},
  };
  // Items are not given back between cases, so they all stay active together until the test ends.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* go = HFPool::GetItem(c.name);
    // A missing template stops the whole test here, since the checks below dereference the item;
    // the other checks let the loop go on to the next name.
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(go->activeInHierarchy());
    // The picture test relies on this component too: it takes the looks that have no handler by
    // their recycler.
    EXPECT_NE(go->GetComponent<Hollyfen::HFRecycler>(), nullptr);
    EXPECT_TRUE(c.fields(*go));
  }
  EXPECT_TRUE(Asserts().empty());
  // Goes through every name the catalogue lists, not just those of the effects taken above, so a
  // placeholder from another drawing fails here as well.
  for (const std::string& name : engine::SpriteCatalogue::Names()) EXPECT_FALSE(engine::SpriteCatalogue::Resolve(name).placeholder);
}

// ----- the picture -----

constexpr int kWidth = 640, kHeight = 960;
// The 24 slots match the picture exactly: a cell is 3.33 units or 160 pixels square, so four
// columns fill the 640 pixels of width and six rows the 960 of height. Changing one of these
// numbers means rechecking the others.
constexpr int kColumns = 4, kRows = 6;
constexpr float kCell = 20.0f / kRows;  // world units; the camera shows 20 units top to bottom

// Draws real pixels through an offscreen camera so that tests can judge what is seen. Put lays
// effects out on the grid, the test renders once, and the pixels are read back from the camera's
// target texture.
class EffectPictureTest : public puzzle_testing::EffectTest {
 protected:
  void SetUp() override {
    // The shared fixture is set up first, so the camera object is created in the state it leaves
    // behind.
    EffectTest::SetUp();
    engine::sdl::OffscreenRasteriser::Install();
    GameObject* eye = GameObject::Create("camera");
    eye->transform().SetPosition({0, 0, -100});
    camera_ = eye->AddComponent<engine::Camera>();
    // This is half the visible height, so the view spans y -10 to 10. With the 2:3 target it is
    // 13.33 units wide, at 48 pixels a unit.
    camera_->SetOrthographicSize(10);
    // The tests tell drawn pixels from empty ones by this colour, so it has to stay the one they
    // compare with.
    camera_->SetBackgroundColor(kGround);
    camera_->SetFarClipPlane(500);
    camera_->SetTargetTexture(std::make_shared<engine::RenderTexture>(kWidth, kHeight, 16));
    // The tests call Render themselves once the effects have reached the wanted moment, so the
    // camera is not left to draw on its own.
    camera_->SetEnabled(false);
  }
  // Slot i of the grid, left to right from the top.
  engine::Vector3 Slot(int i) const {
    // Slot 0 is centred at (-5, 8.33) and slot 23, in column 3 of row 5, at (5, -8.33). The grid
    // is centred on x 0, like the camera.
    const int col = i % kColumns, row = i / kColumns;
    const float w = kCell * kColumns;
    return {-w / 2 + kCell * (col + 0.5f), 10 - kCell * (row + 0.5f), 0};
  }
  // Takes the effect into slot i, scaled to fit, and starts it.
  // Under a holder of that scale, as the floating texts set their own.
  template <class T>
  T* Put(const char* name, int i, float scale, const std::function<void(T&)>& start = {}) {
    // The holder carries the slot's position and scale, which leaves the item's own transform free
    // for its handler to animate.
    GameObject* holder = GameObject::Create(name);
    holder->transform().SetPosition(Slot(i));
    holder->transform().SetLocalScale(scale);
    T* item = Take<T>(name, holder);
    // Clears any offset the item came with, so it sits on the centre of its slot.
    item->transform().SetLocalPosition({});
    // Starting comes after placing, so an effect that reads its position on start finds the final
    // one. Looks that run without a call pass no function.
    if (start) start(*item);
    // Keeps names_[i] in step with slot i, which holds only while callers pass i counting up from
    // 0 without gaps.
    names_.push_back(name);
    return item;
  }

  // Saves the picture when the variable names a file.
  static void Keep(const engine::RenderTexture& shot, const char* variable) {
    const char* path = std::getenv(variable);
    // Without the variable nothing is written, so an ordinary run leaves no files; with it, a
    // failed save fails the test.
    if (!path) return;
    engine::sdl::PngImage png(kWidth, kHeight);
    // The picture file counts rows from the top and the texture from the bottom, so row 0 of the
    // file reads texture row 959.
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) png.Set(x, y, shot.GetPixel32(x, kHeight - 1 - y));
    EXPECT_TRUE(png.Save(path));
  }

  // A pixel of exactly this colour counts as empty, so an effect painted in it would not be seen
  // by the test.
  static constexpr engine::Color kGround{0.07f, 0.09f, 0.16f, 1};
  // Belongs to the camera object made in SetUp; the fixture only points to it.
  engine::Camera* camera_ = nullptr;
  // The template name of each filled slot, for the failure messages.
  std::vector<std::string> names_;
};

// Starts all effects together, lets them run for the same time, renders one picture and compares
// its cells. Tail, BubbleBeam and DefaultBoard are left out, while MatchAnimation fills three
// slots, so its two numbered variants and the rainbow must differ from each other as well.
TEST_F(EffectPictureTest, EveryEffectIsVisibleMidWayAndLooksUnlikeTheOthers) {
  int i = 0;
  Put<MatchAnimationHandler>("MatchAnimation", i++, 1.6f, [](auto& h) { h.StartAnimation(0); });
  Put<MatchAnimationHandler>("MatchAnimation", i++, 1.6f, [](auto& h) { h.StartAnimation(5); });
  Put<MatchAnimationHandler>("MatchAnimation", i++, 1.6f, [](auto& h) { h.StartRainbowAnimation(); });
  Put<DropAnimationHandler>("DropAnimation", i++, 1.8f, [](auto& h) { h.StartAnimation(); });
  Put<IceCrackerHandler>("IceCracker", i++, 1.6f, [](auto& h) { h.Play(); });
  Put<IronCrashHandler>("IronCrash", i++, 1.6f, [](auto& h) { h.Play(); });
  Put<WoodCrashHandler>("WoodCrash", i++, 1.6f, [](auto& h) { h.Play(true); });
  Put<ChainCrackerHandler>("ChainCracker", i++, 1.6f, [](auto& h) { h.Play(); });
  Put<BurningSmallHandler>("BurningSmall", i++, 0.5f, [](auto& h) { h.Play(); });
  Put<BurningBigHandler>("BurningBig", i++, 0.42f, [](auto& h) { h.Play(); });
  Put<LightningFullHandler>("LightningFull", i++, 0.24f, [](auto& h) { h.Play(); });
  Put<MagicPangHandler>("MagicPang", i++, 0.8f, [](auto& h) { h.Play(); });
  Put<PaintChangeHandler>("PaintChange", i++, 1.6f, [](auto& h) { h.StartAnimation(); });
  Put<PlusMinusHandler>("PlusMinus", i++, 1, [](auto& h) { h.SetData(BubbleType::Minus); });
  Put<RemainPlusMinusHandler>("RemainPlusMinus", i++, 1, [](auto& h) { h.SetData(2); });
  Put<BubbleScoreHandler>("BubbleScore", i++, 1, [](auto& h) { h.SetData("500"); });
  Put<BubbleComboScoreHandler>("BubbleComboScore", i++, 0.5f, [](auto& h) { h.SetData("GREAT!"); });
  Put<BlackholeHandler>("BlackHole", i++, 2, [](auto& h) { h.SetSprite("bbl_switchspike", true); });
  // These four have no handler, so they are taken by their recycler and need no start call; what
  // they show comes from the template alone.
  Put<Hollyfen::HFRecycler>("ReadyBomb", i++, 2);
  Put<Hollyfen::HFRecycler>("ReadyShock", i++, 2);
  Put<Hollyfen::HFRecycler>("ReadyRainbow", i++, 2);
  Put<Hollyfen::HFRecycler>("MagicIdle", i++, 2);
  Put<IceShineHandler>("IceShine", i++, 3);
  Put<GuideArea>("GuideArea", i++, 2, [](auto& h) { h.ShowGuideArea(); });
  // A 25th effect would land below the camera's view. Making room means raising kRows to a number
  // that still divides 960 evenly, or the whole-pixel cells drift away from the slots.
  ASSERT_EQ(i, kColumns * kRows);

  Step(10);  // mid-way: bursts spread, flashes open, the floating texts still show
  ASSERT_TRUE(camera_->Render());
  const engine::RenderTexture& shot = *camera_->targetTexture();

  const int cellPx = kHeight / kRows;
  // The test for an empty pixel is an exact match, so the cleared background must have the very
  // bytes this conversion gives; otherwise bare ground would count as drawn.
  const Color32 ground = kGround.ToColor32();
  std::vector<std::vector<Color32>> cells(i);
  for (int c = 0; c < i; ++c) {
    // Slot 5, in column 1 of row 1, starts at x 160 and 160 pixels down. The left margin works out
    // as 0 at the present sizes.
    const int x0 = (kWidth - cellPx * kColumns) / 2 + (c % kColumns) * cellPx, top = (c / kColumns) * cellPx;
    int drawn = 0;
    for (int y = 0; y < cellPx; ++y)
      for (int x = 0; x < cellPx; ++x) {
        // Turns a row counted from the top into a texture row; slot 5 reads rows 799 down to 640.
        Color32 p = shot.GetPixel32(x0 + x, kHeight - 1 - (top + y));
        // Each cell is stored in the same order, so one index means the same place in any two
        // cells when they are compared.
        cells[c].push_back(p);
        if (p != ground) ++drawn;
      }
    // At least 2 percent of the cell must be drawn: more than 512 of its 25600 pixels.
    EXPECT_GT(drawn, cellPx * cellPx / 50) << names_[c] << " in slot " << c << " hardly shows";
  }
  for (int a = 0; a < i; ++a)
    for (int b = a + 1; b < i; ++b) {
      int differ = 0;
      // Adds one for each place where the two cells differ, by however little; more than 512 such
      // places make them unlike.
      for (size_t p = 0; p < cells[a].size(); ++p) differ += cells[a][p] != cells[b][p];
      EXPECT_GT(differ, static_cast<int>(cells[a].size() / 50)) << names_[a] << " looks like " << names_[b];
    }

  Keep(shot, "GW_EFFECTS_SHOT");
}

// Shows the score bar and two gauges in known states, then reads single pixels at places worked
// out from the objects' own positions, so a moved part is still sampled where it stands.
TEST_F(EffectPictureTest, TheScoreBarFillsToItsShareAndTheGaugesShowTheirStates) {
  GameObject* bar = GameObject::Instantiate("puzzle/BubbleProgress");
  bar->transform().SetPosition({0, 8.5f, 0});
  auto* progress = bar->GetComponent<BubbleProgress>();
  // The thresholds go in before the score, as the bar needs them to work out its share: 2500
  // against the last one, 3000, is 0.83 of the width.
  progress->Init({1000, 2000, 3000});
  ScoreInfo info;
  info.score = 2500;
  progress->SetProgress(info);
  GameObject* filling = GameObject::Instantiate("puzzle/ComboProgress");
  filling->transform().SetPosition({-3, -6, 0});
  filling->transform().SetLocalScale(2);
  auto* fire = filling->GetComponent<ComboProgress>();
  fire->InitGauge();
  // Three of seven, or 0.43 of the way up.
  fire->SetGauge(7, 3);
  GameObject* charged = GameObject::Instantiate("puzzle/ComboProgress");
  // Both gauges have the same height on screen and the same scale, so the positions of their lines
  // can be compared directly.
  charged->transform().SetPosition({3, -6, 0});
  charged->transform().SetLocalScale(2);
  auto* beam = charged->GetComponent<ComboProgress>();
  beam->InitGauge();
  // Seven of seven: the charged state.
  beam->SetGauge(7, 7);
  beam->SetArrow(true);
  Run(0.6f);  // the stars half-way to their marks, the label up
  ASSERT_TRUE(camera_->Render());
  const engine::RenderTexture& shot = *camera_->targetTexture();

  // Along the bar's middle: gold up to five sixths of its width, the dark back beyond.
  const float ppu = kHeight / 20.0f;
  // Taking half the local width as world units holds because the bar is unscaled, and the samples
  // below also assume that it is centred on x 0.
  const float half = progress->scoreProgress->LocalSize().x / 2;
  auto at = [&](engine::Vector3 world) {
    // World (0, 0) is the middle of the picture and a unit is 48 pixels, so (-3, 8.5) reads pixel
    // (176, 888). There is no bounds check here: points must lie within the camera's view.
    return shot.GetPixel32(static_cast<int>(kWidth / 2 + world.x * ppu), static_cast<int>(kHeight / 2 + world.y * ppu));
  };
  const float y = progress->scoreProgress->transform().position().y;
  // The two samples stand at 0.78 and 0.9 of the width, on either side of the expected edge at
  // 0.83, leaving some room for how that edge is drawn.
  const Color32 filled = at({-half + 2 * half * 0.78f, y, 0});
  const Color32 empty = at({-half + 2 * half * 0.9f, y, 0});
  EXPECT_GT(filled.r, 200);
  EXPECT_GT(filled.g, 150);
  // Gold is strong in red and the back is not, so red alone tells them apart.
  EXPECT_LT(empty.r, 100);
  // The charged gauge's line stands at the top, the other's a little under the middle.
  EXPECT_GT(at(fire->gaugeLine->transform().position()).r, 200);
  EXPECT_GT(at(beam->gaugeLine->transform().position()).r, 200);
  // One world unit is half a unit in the gauges' own measure, as both are scaled by 2.
  EXPECT_LT(fire->gaugeLine->transform().position().y, beam->gaugeLine->transform().position().y - 1);
  Keep(shot, "GW_DISPLAYS_SHOT");
}

}  // namespace
