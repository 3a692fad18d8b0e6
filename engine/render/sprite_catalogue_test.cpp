/*
 * Tests the catalogue both alone and through sprites rendered into a headless backend, where the
 * draw items show which drawing each sprite ended up with. Warnings are counted with a log
 * capture, since warning once per name depends on the placeholder being kept in the catalogue.
 */
#include "engine/render/sprite_catalogue.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/headless_render_backend.h"
#include "engine/render/sprite_renderer.h"
#include "engine/test_support.h"

namespace engine {
namespace {

class SpriteCatalogueTest : public testing::EngineTest {};

TEST_F(SpriteCatalogueTest, AnUnknownNameWarnsOnceAndDrawsThePlaceholder) {
  auto* backend = HeadlessRenderBackend::Install();
  GameObject* cam = GameObject::Create("Cam");
  cam->transform().SetPosition({0, 0, -10});
  cam->AddComponent<Camera>()->SetClearFlags(CameraClearFlags::Nothing);
  LogCapture log;
  // Each of these three lines resolves the same unknown name. The first logs and stores a
  // placeholder; the other two find it stored and stay silent.
  auto* a = GameObject::Create("A")->AddComponent<SpriteRenderer>("bbl_nothing");
  GameObject::Create("B")->AddComponent<SpriteRenderer>("bbl_nothing");
  a->SetSprite("bbl_nothing");
  Step();

  EXPECT_EQ(log.Messages(LogType::Warning),
            std::vector<std::string>{"Sprite \"bbl_nothing\" is not in the sprite catalogue; drawing a placeholder"});
  const auto& items = backend->lastFrame().items();
  ASSERT_EQ(items.size(), 2u);
  for (const DrawItem& item : items) {
    ASSERT_NE(item.sprite, nullptr);
    EXPECT_TRUE(item.sprite->placeholder);
    EXPECT_EQ(item.sprite->shape, SpriteShape::Placeholder);
    EXPECT_EQ(item.sprite->name, "bbl_nothing");
  }
  // Find() hides placeholders, so having been resolved does not make a name count as registered.
  EXPECT_FALSE(SpriteCatalogue::Has("bbl_nothing"));

  // Registering the name later gives the sprites already showing it their real look.
  SpriteDrawing real;
  real.name = "bbl_nothing";
  real.shape = SpriteShape::Circle;
  // This overwrites the map entry both renderers already point at, so the next frame changes
  // without another SetSprite() call.
  SpriteCatalogue::Register(real);
  Step();
  EXPECT_FALSE(backend->lastFrame().items()[0].sprite->placeholder);
  EXPECT_EQ(log.Count(LogType::Warning), 1);
}

TEST_F(SpriteCatalogueTest, ResetForgetsRegisteredNamesAndWarnings) {
  SpriteDrawing extra;
  extra.name = "my_icon";
  SpriteCatalogue::Register(extra);
  LogCapture log;
  // Stores a placeholder that the reset must drop; if it survived, the second Resolve() would be
  // silent and the count would be 1.
  SpriteCatalogue::Resolve("gone");
  Engine::Reset();
  EXPECT_FALSE(SpriteCatalogue::Has("my_icon"));
  SpriteCatalogue::Resolve("gone");
  EXPECT_EQ(log.Count(LogType::Warning), 2);
  // The reset only clears the loaded flag, and the lookups after it bring the built-in set back.
  EXPECT_TRUE(SpriteCatalogue::Has("panel"));
}

TEST_F(SpriteCatalogueTest, EverySpriteTheGameNamesHasADrawing) {
  const char* colours[] = {"red", "green", "blue", "orange", "pink", "sky"};
  std::vector<std::string> names = {
      "white", "particle", "panel", "button",
      "bbl_plus_2", "bbl_minus_2", "icon_bomb", "obj_guideline", "obj_guideline_beam", "obj_guideline_bomb", "obj_guideline_lightning",
      "obj_guideline_rainbow", "img_star_s_empty", "particle_line01", "particle_line04", "img_coin_s", "img_coin_15",
      "img_coin_90", "img_coin_200", "icon_bgm_on", "icon_bgm_off", "icon_sfx_on", "icon_sfx_off", "icon_noti_on",
      "icon_noti_off", "icon_haptic_on", "icon_haptic_off", "on", "off", "img_tuto_cloud", "img_tuto_wood",
      "img_xmaspack", "img_valentinepack", "btn_xmaspack", "btn_valentinepack", "obj_questbox_top",
      "obj_questbox_bottom", "obj_questbox_white_top", "obj_questbox_gold_bottom"};
  // Six colours times two patterns add twelve names, such as obj_guideline_red and
  // obj_levelball_red. The longest has 20 characters, well within the buffer.
  for (const char* c : colours)
    for (const char* pattern : {"obj_guideline_%s", "obj_levelball_%s"}) {
      char buf[64];
      std::snprintf(buf, sizeof buf, pattern, c);
      names.emplace_back(buf);
    }
  // Streaming the name into the expectation identifies each missing sprite, and the loop goes on
  // to report the others.
  for (const std::string& n : names) EXPECT_TRUE(SpriteCatalogue::Has(n)) << n;
  EXPECT_TRUE(SpriteCatalogue::Find("obj_levelball_red")->shaded);
  // The bubbles are drawn by the puzzle, which registers them at start-up.
  EXPECT_FALSE(SpriteCatalogue::Has("bbl_red"));
}

}  // namespace
}  // namespace engine
