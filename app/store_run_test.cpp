// The coin store in the game as a player reaches it: the game's own content boots, a tap on the
// stand-in screen's "Store" opens the store, a tap on a pack's price brings up the demo card, and a
// tap on its Buy grants the coins, saves the wallet and counts the store's coin label up. Pictures of
// the store, the card and an offer are kept in $GW_SHOT_DIR when it is set.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "app/data_folders.h"
#include "app/game_input.h"
#include "app/game_loop.h"
#include "data/data_container.h"
#include "data/root.h"
#include "engine/application.h"
#include "engine/engine.h"
#include "engine/engine_scene.h"
#include "engine/game_object.h"
#include "engine/input/input.h"
#include "engine/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/render/headless_render_backend.h"
#include "engine/render/text_mesh.h"
#include "engine/sdl/offscreen_rasteriser.h"
#include "engine/sdl/png_image.h"
#include "engine/sdl/screenshot.h"
#include "platform/wallet.h"
#include "scene/scene.h"
#include "scene/scene_params.h"
#include "scene/scene_templates.h"
#include "screens/demo_purchase_card.h"
#include "screens/offer_times.h"

namespace app {
namespace {

namespace fs = std::filesystem;

class StoreRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("gw-store-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::Engine::Reset();
    engine::WallClock::SetLocalNow(engine::DateTime(2024, 3, 9, 10, 0, 0));
    ASSERT_TRUE(engine::PlayerPrefs::Open((dir / "prefs.sqlite").string()));
    engine::Application::SetHeadless(true);
    SetUpScreen(640, 960);
    DataFolders::ForThisGame(dir.string()).Use();
    engine::sdl::OffscreenRasteriser::Install();
    engine::HeadlessRenderBackend::Install();
    RegisterContent();
    DemoPurchaseCard::Install();
    engine::SceneManager::LoadScene(kLoadingSceneName);
    InstallGameInput();
  }
  void TearDown() override {
    engine::Engine::Reset();
    engine::PlayerPrefs::CloseWithoutSaving();
    engine::WallClock::UseSystemClock();
    fs::remove_all(dir);
  }

  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Get().Step(1.0f / 60);
  }
  // A finger on the object, as a player's tap.
  static void Tap(engine::GameObject* target) {
    ASSERT_NE(target, nullptr);
    // The camera of the member (or card) the object belongs to.
    engine::GameObject* cams = target->root()->FindDescendant("cam");
    engine::Camera* cam = Scene::FindCameraForObject(target);
    if (!cam && cams) cam = cams->GetComponent<engine::Camera>();
    ASSERT_NE(cam, nullptr);
    const engine::Vector3 at = cam->WorldToScreenPoint(target->transform().position());
    engine::Input::PushTap({at.x, at.y});
    Frames(4);
  }
  static engine::GameObject* InPopup(const char* popup, const char* name) {
    engine::GameObject* root = Scene::FindPopup(popup);
    return root ? root->FindDescendant(name) : nullptr;
  }
  static std::string Text(engine::GameObject* go) {
    const engine::TextMesh* text = go ? go->GetComponent<engine::TextMesh>() : nullptr;
    return text ? text->text() : "<none>";
  }
  // The picture of the frame just drawn, checked not to be blank.
  void Shot(const std::string& name) {
    const char* keep = std::getenv("GW_SHOT_DIR");
    const fs::path path = (keep && *keep ? fs::path(keep) : dir) / name;
    std::string error;
    ASSERT_TRUE(engine::sdl::Screenshot::SaveLastFrame(path.string(), &error)) << error;
    auto img = engine::sdl::PngImage::Load(path.string());
    ASSERT_TRUE(img);
    std::set<uint32_t> colours;
    for (int y = 0; y < img->height(); y += 4)
      for (int x = 0; x < img->width(); x += 4) colours.insert(img->At(x, y).ToRGBA());
    EXPECT_GT(colours.size(), 8u) << name;
  }

  fs::path dir;
};

TEST_F(StoreRun, APlayerBuysCoinsThroughTheDemoCardAndTheCoinLabelCountsUp) {
  for (int i = 0; i < 600 && !Scene::CurrentScene(); ++i) Frames(1);
  ASSERT_NE(Scene::CurrentScene(), nullptr);
  // A fresh install starts in a level; the store is reached from the map.
  Scene::ChangeTo("LevelScene", LevelSceneParam{false, false});
  Frames(90);
  ASSERT_EQ(Scene::CurrentScene(), Scene::FindScene("LevelScene"));
  Tap(Scene::CurrentScene()->FindDescendant("btn_store"));
  Frames(60);
  ASSERT_TRUE(Scene::IsPopupOpen("StorePopup"));
  EXPECT_EQ(Text(InPopup("StorePopup", "coincount")), "300");
  engine::GameObject* buy = InPopup("StorePopup", "btn_buy_coin15");
  ASSERT_NE(buy, nullptr);
  EXPECT_EQ(Text(buy->FindDescendant("label")), "USD 0.99");
  Shot("store.png");

  Tap(buy);
  DemoPurchaseCard* card = DemoPurchaseCard::Instance();
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(card->IsShowing());
  EXPECT_EQ(Text(card->gameObject()->FindDescendant("price")), "USD 0.99");
  Shot("demo_card.png");

  Tap(card->gameObject()->FindDescendant("btn_demo_buy"));
  EXPECT_FALSE(card->IsShowing());
  Frames(40);
  Shot("store_flight.png");
  Frames(120);
  EXPECT_EQ(Hollyfen::Wallet::GetItemCount("coin"), 1300);
  EXPECT_EQ(Text(InPopup("StorePopup", "coincount")), "1,300");
  EXPECT_EQ(engine::PlayerPrefs::GetString("wallet_inventory"),
            R"(["coin", 1300, "fire", 1, "lightning", 1, "rainbow", 1, "beam", 1])");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("BUY_coin1"), 1);
  EXPECT_FALSE(engine::PlayerPrefs::HasUnsavedChanges());

  // A cancelled card buys nothing.
  Tap(buy);
  Tap(card->gameObject()->FindDescendant("btn_demo_cancel"));
  Frames(120);
  EXPECT_EQ(Hollyfen::Wallet::GetItemCount("coin"), 1300);
  EXPECT_FALSE(Scene::IsLocked());

  Tap(InPopup("StorePopup", "btn_close"));
  Frames(60);
  EXPECT_FALSE(Scene::IsPopupOpen("StorePopup"));

  // No screen opens the offers yet (the map's schedule does); shown here for their picture.
  Data::DataContainer<Data::Root>::Data()->userdata->record().specialOfferImpressionTime =
      OfferTimes::Format(engine::WallClock::Now().AddDays(3));
  ASSERT_TRUE(Scene::ShowPopup("SpecialOfferPopup"));
  Frames(90);
  EXPECT_EQ(Text(InPopup("SpecialOfferPopup", "timerText")), "72:00:00");  // the clock stands still here
  Shot("special_offer.png");
}

}  // namespace
}  // namespace app
