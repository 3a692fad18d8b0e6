// The play screen's booster bar in the booted game: which boosters each level opens, how the buttons
// are drawn, which taps are refused, and what an accepted tap does (the charged booster, one from the
// wallet, or the booster store and the booster bought there).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/input/ui_item.h"
#include "engine/render/headless_render_backend.h"
#include "engine/sdl/png_image.h"
#include "engine/sdl/screenshot.h"
#include "puzzle/bubble_type.h"
#include "screens/item.h"
#include "screens/play_driver_test_fixture.h"
#include "screens/player_record.h"

namespace screens_testing {
namespace {

class BoosterBarTest : public PlayDriverTest {
 protected:
  // Plays a level of the last package as the level numbered `n` from 1, for the levels the small data
  // does not reach; the bar only asks the level's number. No special offer comes first. The free
  // booster the tutorials of levels 19 and 12 load (their gifts already had) is taken back, so every
  // level starts with the bare bar.
  void PlayAs(int n) {
    PlayerRecord::Get()->isOpendSpecialOffer = true;
    PlayerRecord::Get()->isUnlockLightningItem = PlayerRecord::Get()->isUnlockRainbowItem = true;
    LevelAt(2, 0)->levelNumber = n - 1;
    Play(2, 0);
    if (Pc()->CurrentItemType() == static_cast<int>(BubbleType::Normal)) return;
    Pc()->ItemCancel();
    ASSERT_TRUE(StepUntil([] { return Pc()->ballChangeState == BallChangeState::None; }));
  }
  // A first gain of an item the wallet lacks also brings the catalogue's starting count: hence twice.
  static void SetCount(const char* id, int count) {
    for (int i = 0; i < 2; ++i) {
      const int now = Hollyfen::Wallet::GetItemCount(id);
      if (count > now) Hollyfen::Wallet::Gain(id, count - now);
      if (count < now) Hollyfen::Wallet::Use(id, now - count);
    }
  }
  static void ClearWallet() {
    for (const char* id : {"fire", "lightning", "rainbow", "beam"}) SetCount(id, 0);
  }
  // One button as the player sees it: dimmed or lit, then the badges shown ("count 3", "plus",
  // "unlimited", "lock").
  static std::string Look(const Item* button) {
    if (!button) return "<none>";
    std::string out = button->item->color().a == 1 ? "lit" : button->item->color().a == Item::kDimmedAlpha ? "dim" : "?";
    if (button->itemCountBg->gameObject()->activeSelf()) out += " count " + button->itemCount->text();
    if (button->itemPlus->gameObject()->activeSelf()) out += " plus";
    if (button->itemUnlimit->gameObject()->activeSelf()) out += " unlimited";
    if (button->itemLock->activeSelf()) out += " lock";
    return out;
  }
  static std::vector<std::string> Bar() {
    PlaySceneHandler* h = Handler();
    return {Look(h->fire.get()), Look(h->lightning.get()), Look(h->rainbow.get()), Look(h->beam.get())};
  }
  static std::vector<std::string> Sounds() {
    std::vector<std::string> out;
    if (!engine::Audio::Recorder()) return out;
    for (const std::string& call : engine::Audio::Recorder()->calls()) {
      if (!call.starts_with("play ")) continue;
      const size_t name = call.find(' ', 5) + 1;
      out.push_back(call.substr(name, call.find(" loop=") - name));
    }
    return out;
  }
  static void ForgetSounds() {
    if (engine::Audio::Recorder()) engine::Audio::Recorder()->ClearCalls();
  }
  // A tap on the bar's button, through its click as the player's finger gives it.
  static void Tap(const Item* button) {
    ASSERT_NE(button, nullptr);
    button->gameObject()->GetComponent<engine::UIItem>()->SimulateClick();
    Frames(1);
  }
  static int Pending() { return Pc()->CurrentItemType(); }
  static int Code(BubbleType t) { return static_cast<int>(t); }
};

TEST_F(BoosterBarTest, EachBoosterOpensAfterItsLevelAndAllOpenInAPlayTest) {
  struct Row {
    int n;
    bool fire, lightning, rainbow, beam;
  };
  const Row rows[] = {{1, false, false, false, false}, {2, true, false, false, false}, {5, true, false, false, false},
                      {6, true, false, false, true},   {11, true, false, false, true}, {12, true, false, true, true},
                      {18, true, false, true, true},   {19, true, true, true, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE("level " + std::to_string(r.n));
    PlayAs(r.n);
    const PuzzleCtrl* pc = Pc();
    EXPECT_EQ(std::vector<bool>({pc->isUnlockFire, pc->isUnlockLightning, pc->isUnlockRainbow, pc->isUnlockBeam}),
              std::vector<bool>({r.fire, r.lightning, r.rainbow, r.beam}));
  }
  PlayAs(1);
  Handler()->isEdit = true;
  Handler()->CheckUnlockItem();
  const PuzzleCtrl* pc = Pc();
  EXPECT_TRUE(pc->isUnlockFire && pc->isUnlockLightning && pc->isUnlockRainbow && pc->isUnlockBeam);
}

TEST_F(BoosterBarTest, TheBarShowsLocksCountsPlusesPendingChargedAndFreeBoosters) {
  struct Row {
    const char* what;
    int n;
    int fire, lightning, rainbow, beam;  // in the wallet
    void (PuzzleCtrl::*pending)(bool);   // an item taken into the launcher, or none
    bool fireCharged, beamCharged;
    std::vector<std::string> bar;  // fire, lightning, rainbow, beam
  };
  const Row rows[] = {
      {"level 1: all locked", 1, 0, 0, 0, 0, nullptr, false, false,
       {"dim plus lock", "dim plus lock", "dim plus lock", "dim plus lock"}},
      {"locked with a count", 1, 2, 0, 0, 0, nullptr, false, false,
       {"dim count 2 lock", "dim plus lock", "dim plus lock", "dim plus lock"}},
      {"level 12: rainbow free", 12, 3, 4, 0, 1, nullptr, false, false,
       {"lit count 3", "dim count 4 lock", "lit unlimited", "lit count 1"}},
      {"level 19: lightning free", 19, 0, 0, 5, 0, nullptr, false, false,
       {"lit plus", "lit unlimited", "lit count 5", "lit plus"}},
      {"lightning pending", 20, 0, 2, 0, 0, &PuzzleCtrl::BallLightning, false, false,
       {"lit plus", "dim count 2", "lit plus", "lit plus"}},
      {"fire pending", 20, 1, 0, 0, 0, &PuzzleCtrl::BallFire, false, false,
       {"dim count 1", "lit plus", "lit plus", "lit plus"}},
      {"both gauges full", 20, 0, 0, 0, 2, nullptr, true, true, {"lit", "lit plus", "lit plus", "lit"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    ClearWallet();
    PlayAs(r.n);
    SetCount("fire", r.fire);
    SetCount("lightning", r.lightning);
    SetCount("rainbow", r.rainbow);
    SetCount("beam", r.beam);
    if (r.pending) (Pc()->*r.pending)(true);
    Pc()->hasFireBubble = r.fireCharged;
    Pc()->hasBeamBubble = r.beamCharged;
    Handler()->SetItemActive();
    EXPECT_EQ(Bar(), r.bar);
  }
}

// A refused tap is silent: no sound, no popup, no item.
TEST_F(BoosterBarTest, ATapIsRefusedWhileLockedNotInPlayTheLauncherBusyOrAnItemPending) {
  struct Row {
    const char* what;
    int n;
    void (*prepare)();
    engine::Ref<Item> PlaySceneHandler::*button;
    int pendingAfter;
  };
  const int normal = Code(BubbleType::Normal), lightning = Code(BubbleType::Lightning);
  const Row rows[] = {
      {"locked", 18, [] {}, &PlaySceneHandler::lightning, normal},
      {"launcher held", 20, [] { Pc()->shooterState = ShooterState::None; }, &PlaySceneHandler::fire, normal},
      {"level over", 20, [] { Fail(); }, &PlaySceneHandler::beam, normal},
      {"lightning pending", 20, [] { Pc()->BallLightning(true); }, &PlaySceneHandler::lightning, lightning},
      {"another item pending", 20, [] { Pc()->BallLightning(true); }, &PlaySceneHandler::fire, lightning},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    ClearWallet();
    PlayAs(r.n);
    SetCount("fire", 3);
    SetCount("lightning", 3);
    SetCount("beam", 3);
    r.prepare();
    Frames(2);
    ForgetSounds();
    Take();
    (Handler()->*r.button)->gameObject()->GetComponent<engine::UIItem>()->SimulateClick();
    Frames(2);
    EXPECT_EQ(Sounds(), std::vector<std::string>{});
    EXPECT_EQ(Take(), Journal{});
    EXPECT_EQ(Pending(), r.pendingAfter);
  }
}

TEST_F(BoosterBarTest, ATapTakesTheChargedBoosterThenOneFromTheWalletThenOffersTheStore) {
  struct Row {
    const char* what;
    int n;
    engine::Ref<Item> PlaySceneHandler::*button;
    int count;
    bool charged;
    const char* store;  // the store's answer when it opens ("" when it must not)
    std::string sound;
    int pending;
    bool cancel;  // the item cancel button comes with it
  };
  const int normal = Code(BubbleType::Normal);
  const int fire = Code(BubbleType::Fire), beam = Code(BubbleType::Beam);
  const int lightning = Code(BubbleType::Lightning), rainbow = Code(BubbleType::Rainbow);
  const Row rows[] = {
      {"charged fire", 20, &PlaySceneHandler::fire, 0, true, "", "item_fire", fire, false},
      {"charged beam", 20, &PlaySceneHandler::beam, 2, true, "", "item_firecracker", beam, false},
      {"fire from the wallet", 20, &PlaySceneHandler::fire, 1, false, "", "item_fire", fire, true},
      {"rainbow from the wallet", 20, &PlaySceneHandler::rainbow, 1, false, "", "item_rainbow", rainbow, true},
      {"free lightning on 19", 19, &PlaySceneHandler::lightning, 0, false, "", "item_lightning", lightning, true},
      {"free rainbow on 12", 12, &PlaySceneHandler::rainbow, 0, false, "", "item_rainbow", rainbow, true},
      {"no fire: bought", 20, &PlaySceneHandler::fire, 0, false, "true", "item_fire", fire, true},
      {"no beam: not bought", 20, &PlaySceneHandler::beam, 0, false, "false", "item_firecracker", normal, false},
      {"no lightning: bought", 20, &PlaySceneHandler::lightning, 0, false, "true", "item_lightning", lightning, true},
      {"no rainbow on 13: bought", 13, &PlaySceneHandler::rainbow, 0, false, "true", "item_rainbow", rainbow, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    ClearWallet();
    PlayAs(r.n);
    const std::string id = r.button == &PlaySceneHandler::fire ? "fire" : r.button == &PlaySceneHandler::beam ? "beam"
                           : r.button == &PlaySceneHandler::lightning ? "lightning" : "rainbow";
    SetCount(id.c_str(), r.count);
    Pc()->hasFireBubble = r.charged && id == "fire";
    Pc()->hasBeamBubble = r.charged && id == "beam";
    ForgetSounds();
    Take();
    Tap((Handler()->*r.button).get());
    EXPECT_EQ(Sounds(), std::vector<std::string>{r.sound});
    if (*r.store) {
      const int kind = id == "fire" ? 2 : id == "beam" ? 5 : id == "lightning" ? 3 : 1;
      ASSERT_TRUE(StepUntil([] { return Scene::IsPopupOpen("ItemStorePopup"); }));
      EXPECT_EQ(Take(), Journal{"ItemStorePopup(" + std::to_string(kind) + ")"});
      if (std::string(r.store) == "true") SetCount(id.c_str(), 3);  // what the store adds
      Answer("ItemStorePopup", std::string(r.store) == "true");
    } else {
      EXPECT_EQ(Take(), Journal{});
    }
    Frames(2);
    EXPECT_EQ(Pending(), r.pending);
    EXPECT_EQ(Shown(Pc()->btnCancel), r.cancel);
    EXPECT_EQ(Hollyfen::Wallet::GetItemCount(id), r.store == std::string("true") ? 3 : r.count) << "a tap spends nothing";
  }
}

// The first tap on a full gauge clears the player's first-booster flag and saves it; the second tap
// on a later full gauge finds it cleared.
TEST_F(BoosterBarTest, TakingAChargedBoosterClearsItsFirstTimeFlagForGood) {
  PlayAs(20);
  ASSERT_TRUE(PlayerRecord::Get()->isFirstFireBooster);
  ASSERT_TRUE(PlayerRecord::Get()->isFirstBeamBooster);
  Pc()->hasFireBubble = true;
  Tap(Handler()->fire.get());
  EXPECT_FALSE(PlayerRecord::Get()->isFirstFireBooster);
  EXPECT_TRUE(PlayerRecord::Get()->isFirstBeamBooster);
  const std::string stored = engine::PlayerPrefs::GetString(*PlayerRecord::Holder()->key);
  EXPECT_NE(stored.find("\"isFirstFireBooster\":false"), std::string::npos) << stored;
  EXPECT_EQ(Pc()->shooterState, ShooterState::Stay) << "the tutorial step after it releases the launcher";
}

TEST_F(BoosterBarTest, TheCancelButtonBringsTheNormalShooterBackAtNoCost) {
  PlayAs(20);
  SetCount("rainbow", 2);
  Tap(Handler()->rainbow.get());
  Frames(30);
  ASSERT_EQ(Pending(), Code(BubbleType::Rainbow));
  Pc()->btnCancel->GetComponent<engine::UIItem>()->SimulateClick();
  Frames(30);
  EXPECT_EQ(Pending(), Code(BubbleType::Normal));
  EXPECT_EQ(Hollyfen::Wallet::GetItemCount("rainbow"), 2);
}

// Pictures of the bar for a person to look at, kept beside the test: "booster_bar.png" with a count,
// the unlimited mark, a plus and a lock; "booster_bar_charged.png" with both gauges full and the
// free lightning still marked unlimited.
TEST_F(BoosterBarTest, PicturesOfTheBarWithEachBadge) {
  engine::HeadlessRenderBackend* backend = engine::HeadlessRenderBackend::Install();
  auto shot = [backend](const std::string& file) { SavePicture(backend, file); };
  ClearWallet();
  PlayAs(19);
  SetCount("fire", 3);
  Pc()->isUnlockBeam = false;
  Handler()->SetItemActive();
  ASSERT_EQ(Bar(), std::vector<std::string>({"lit count 3", "lit unlimited", "lit plus", "dim plus lock"}));
  shot("booster_bar.png");
  Pc()->isUnlockBeam = true;
  SetCount("lightning", 2);
  Pc()->hasFireBubble = Pc()->hasBeamBubble = true;
  Handler()->SetItemActive();
  ASSERT_EQ(Bar(), std::vector<std::string>({"lit", "lit unlimited", "lit plus", "lit"}));
  shot("booster_bar_charged.png");
}

}  // namespace
}  // namespace screens_testing
