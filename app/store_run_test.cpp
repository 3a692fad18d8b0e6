// The coin store in the game as a player reaches it: the game's own content boots, a tap on the
// stand-in screen's "Store" opens the store, a tap on a pack's price brings up the demo card, and a
// tap on its Buy grants the coins, saves the wallet and counts the store's coin label up. Pictures of
// the store, the card and an offer are kept in $GW_SHOT_DIR when it is set.
#include "app/game_run_fixture.h"
#include "data/data_container.h"
#include "data/root.h"
#include "engine/player_prefs.h"
#include "platform/wallet.h"
#include "scene/scene.h"
#include "scene/scene_params.h"
#include "screens/demo_purchase_card.h"
#include "screens/timed_offer_schedule.h"

namespace app {
namespace {

using StoreRun = GameRun;

TEST_F(StoreRun, APlayerBuysCoinsThroughTheDemoCardAndTheCoinLabelCountsUp) {
  Boot();
  for (int i = 0; i < 600 && !Scene::CurrentScene(); ++i) Frames(1);
  ASSERT_NE(Scene::CurrentScene(), nullptr);
  // A fresh install starts in a level; the store is reached from the map, by its overlay's "+".
  Scene::ChangeTo("LevelScene", LevelSceneParam{false, false});
  Frames(90);
  ASSERT_EQ(Scene::CurrentScene(), Scene::FindScene("LevelScene"));
  Shot("map_overlay.png");
  engine::GameObject* overlay = Scene::FindOverlay("SettingOverlay");
  ASSERT_NE(overlay, nullptr);
  Tap(overlay->FindDescendant("btn_store"));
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
      TimedOfferSchedule::Format(engine::WallClock::Now().AddDays(3));
  ASSERT_TRUE(Scene::ShowPopup("SpecialOfferPopup"));
  Frames(90);
  EXPECT_EQ(Text(InPopup("SpecialOfferPopup", "timerText")), "72:00:00");  // the clock stands still here
  Shot("special_offer.png");
}

}  // namespace
}  // namespace app
