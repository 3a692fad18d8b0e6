// A picture of the level map with its overlay as the software renderer draws it, kept beside the test
// for a person to look at ("level_map_overlay.png"): a Saturday with every button out (the coins and
// stars, the store, the settings, the leaderboard, the spin counting down, the weekend sale, the
// special offer, the weekend quest and the challenge in the left column) and the level button. The
// checks make sure each button is where the layout puts it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/player_prefs.h"
#include "engine/render/headless_render_backend.h"
#include "screens/picture_shot.h"
#include "screens/setting_overlay_test_fixture.h"

namespace {

using engine::Color32;
using engine::DateTime;
using engine::sdl::PngImage;
using screens_testing::OverlayTest;

using picture_testing::kHeight;
using picture_testing::kWidth;

class SettingOverlayScreenshotTest : public OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    backend_ = engine::HeadlessRenderBackend::Install();
  }
  PngImage Shot(const std::string& file) {
    Step();
    return picture_testing::SaveShot(*backend_, file);
  }
  // The pixel of an overlay item's centre, offset by (dx, dy) world units.
  static Color32 At(const PngImage& img, engine::GameObject* item, float dx = 0, float dy = 0) {
    const engine::Vector3 cam = Overlay()->cam->transform().position();
    const engine::Vector3 at = item->transform().position();
    return img.At(static_cast<int>(kWidth / 2 + (at.x - cam.x + dx) * 48), static_cast<int>(kHeight / 2 - (at.y - cam.y + dy) * 48));
  }
  engine::HeadlessRenderBackend* backend_ = nullptr;
};

TEST_F(SettingOverlayScreenshotTest, TheMapWithEveryButtonOfItsOverlay) {
  SetNow(DateTime(2024, 3, 9, 10, 0, 0));
  UseData(3, 30);
  Progress(0, 21);
  Root().userdata->record().isFirstCoinPoor = false;
  engine::PlayerPrefs::SetString("SPIN_REWARD_TIME", "2024/03/09 15:42:17");
  quest->saturday = DateTime(2024, 3, 9);
  quest->show = true;
  quest->event.collectBlocks.push_back({0, 0});
  quest->event.quests = {{0, 40, {}}};
  quest->collectCount = 17;
  challenge->saturday = DateTime(2024, 3, 9);
  challenge->show = challenge->open = true;
  BuildOverlayScene();
  SetCoins(1250);
  EnterMap();
  Drain();
  PngImage img = Shot("level_map_overlay.png");

  SettingOverlayHandler* o = Overlay();
  EXPECT_EQ(Label(o->coincount), "1,250");
  EXPECT_EQ(Label(o->luckySpinText), "05:42:17");
  EXPECT_EQ(Label(o->lvlBtnTxt), "Level 22");
  // The pictures of the buttons, each in its own colour.
  const Color32 spin = At(img, o->rightItem[2].get(), 0.46f, 0.19f);
  EXPECT_GT(spin.r, spin.b + 60) << "the wheel";
  const Color32 offer = At(img, o->specialOffer.get(), 0, 0.6f);
  EXPECT_GT(offer.r, offer.b + 100) << "the special offer";
  const Color32 challengeIcon = At(img, o->challenge.get(), 0, 0.55f);
  EXPECT_GT(challengeIcon.b, challengeIcon.g + 60) << "the challenge";
  const Color32 sale = At(img, o->weekendSale.get(), -0.8f, 0.42f);
  EXPECT_GT(sale.b, sale.r + 60) << "the weekend sale";
  // Every item within the view.
  for (const auto& item : o->rightItem) {
    const engine::Vector3 local = item->transform().position() - o->cam->transform().position();
    EXPECT_LT(std::abs(local.x), 6.67f) << item->name();
    EXPECT_LT(std::abs(local.y), 10) << item->name();
  }
  for (const auto& item : o->leftPopups) {
    const engine::Vector3 local = item->transform().position() - o->cam->transform().position();
    EXPECT_LT(std::abs(local.x), 6.67f) << item->name();
    EXPECT_LT(std::abs(local.y), 10) << item->name();
  }
  ExpectNoErrors();
}

}  // namespace
