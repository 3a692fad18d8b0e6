// The shooter queue: dealing, advancing and recolouring, the swap and its refusals, item bubbles paid
// when fired, cancelling, and the charged boosters pushed into the queue with their tutorials.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/player_prefs.h"
#include "platform/hf_pool.h"
#include "platform/wallet_instance.h"
#include "puzzle/puzzle_ctrl.h"
#include "puzzle/puzzle_ctrl_test_fixture.h"

namespace {

using puzzle_testing::Journal;
using puzzle_testing::PuzzleCtrlTest;

// Neighbours in this row never share a colour, and all three colours of the levels below are on
// the board from the start. Colour codes 0, 1 and 2 print as R, G and B.
constexpr const char* kRow = "R G B R G B R G B R G";

class ShooterTest : public PuzzleCtrlTest {
 protected:
  // Pushes a charged booster into the queue and lets its animation end.
  void Push(bool beam) {
    if (beam) {
      pc->SetBeamShooter();
    } else {
      pc->StartRoutine(pc->CoCreateComboShooter(false, true));
    }
    // The next call must meet a queue at rest, since a second push or a swap starts from where the
    // first one left the bubbles.
    Settle();
  }
  // Counts the recorded audio calls that mention the switch sound. Without a recorder the result
  // is 0, so the swap tests that expect exactly 1 are what show that recording works.
  int SwitchSounds() const {
    int n = 0;
    if (engine::NullAudioBackend* rec = engine::Audio::Recorder())
      for (const std::string& call : rec->calls()) n += call.find("bubble_switch") != std::string::npos;
    return n;
  }
  // Whether the queue's shown views stand exactly on their anchors at their slot scales.
  void ExpectOnAnchors() {
    // The members are references to the controller's own handles, so a slot must not outlive the
    // loop that uses it.
    struct Slot {
      const engine::Ref<BubbleHandler>& view;
      const engine::Ref<engine::GameObject>& anchor;
      float scale;
    };
    for (const Slot& s : {Slot{pc->shooter, pc->currentPosition, 1}, Slot{pc->nextShooter, pc->nextPosition, pc->nextScale},
                          Slot{pc->thirdShooter, pc->thirdPosition, pc->thirdScale},
                          Slot{pc->fourthShooter, pc->fourthPosition, pc->fourthScale}}) {
      // Empty and hidden slots are passed over, so this helper says nothing about which slots are
      // filled. Callers check that through Queue().
      if (!s.view || !s.view->gameObject()->activeSelf()) continue;
      const engine::Vector3 d = s.view->transform().position() - s.anchor->transform().position();
      EXPECT_LT(d.magnitude(), 1e-4f) << s.anchor->name();
      // The view's scale is the bubble size times the slot's factor, which is 1 for the front.
      EXPECT_NEAR(s.view->transform().localScale().x, Coordinate::sizeX * s.scale, 1e-4f) << s.anchor->name();
    }
  }
};

// ----- dealing -----

TEST_F(ShooterTest, StartColoursAreDealtFirstAndStayOutOfTheRandomHistory) {
  // Three start colours are given: 2 and 2 fill the queue as B B, and 0 comes in as R after the
  // first shot. The colour history must still be empty then, and the second shot draws its first
  // entry.
  Start(MakeLevel("R B R B", 10, {0, 2}, 3, {2, 2, 0}));
  // Queue() prints the four slots from the front. A dash is an empty slot, brackets mark a hidden
  // bubble, and 7:0 and 12:0 are the charged fire and beam.
  EXPECT_EQ(Queue(), "B B - -");
  ShootAt({0, 1});
  EXPECT_EQ(Queue(), "B R - -");
  EXPECT_TRUE(pc->colorList.empty());
  ShootAt({1, 1});
  EXPECT_EQ(pc->colorList.size(), 1u) << "the fourth bubble is the first random one";
}

TEST_F(ShooterTest, NoColourIsDealtThreeTimesInARowWhileAnotherIsOffered) {
  engine::Random::SetSource([] { return 0u; });  // every draw takes the first colour offered
  struct Row {
    const char* board;
    const char* queueAfterShot;
  };
  // With G G already dealt, the first board still offers B, so a third G is barred and B is drawn.
  // The second board has no B left, and G is dealt a third time because nothing else is offered.
  for (Row r : {Row{"G B G B", "G B - -"}, Row{"G G G G", "G G - -"}}) {
    SCOPED_TRACE(r.board);
    Start(MakeLevel(r.board, 10, {1, 2}));
    ASSERT_EQ(Queue(), "G G - -");
    // No start colours are given here, so both opening bubbles are random draws and enter the
    // history.
    ASSERT_EQ(pc->colorList, (std::vector<int32_t>{1, 1}));
    ShootAt({5, 1});  // beside no bubble: nothing pops, the board keeps its colours
    EXPECT_EQ(Queue(), r.queueAfterShot);
    // Each row gets a fresh controller by running the fixture's own steps by hand. The SetUp after
    // the last row is matched by the TearDown that GoogleTest runs itself.
    TearDown();
    SetUp();
    // Set again after the rebuild, so the next row's draws do not depend on what the fixture
    // leaves in place.
    engine::Random::SetSource([] { return 0u; });
  }
}

TEST_F(ShooterTest, WaitingOrdinaryBubblesWhoseColourLeftTheBoardAreRecoloured) {
  Start(MakeLevel("R G R G", 10, {0, 1}, 3, {0, 0}));
  Push(false);  // a charged fire in front: the front red goes second, the second red fourth
  ASSERT_EQ(Queue(), "7:0 R - R");
  // Red leaves the board.
  for (int x : {0, 2}) {
    // Fetched before the cell is destroyed, because the bubble's game object is still needed to
    // hand it back to the pool.
    BubbleHandler* red = pc->grid->Get(x, 0);
    pc->grid->Destroy({x, 0});
    Hollyfen::HFPool::Abandon(red->gameObject());
  }
  pc->CheckRemainShooter();
  EXPECT_EQ(Queue(), "7:0 G - G") << "only ordinary bubbles of a colour no longer offered change";
}

// ----- the swap -----

struct SwapCase {
  const char* name;
  // The beam pushes R G to 12:0 R - G, with the old second bubble going to the fourth slot. The
  // fire then moves the beam to second and R to the empty third, giving 7:0 12:0 R G.
  int pushes;  // charged boosters pushed in first: a beam, then a fire
  const char* before;
  const char* after;
};

class SwapTest : public ShooterTest, public ::testing::WithParamInterface<SwapCase> {};

TEST_P(SwapTest, TheSwapRotatesTheShownBubbles) {
  const SwapCase& c = GetParam();
  Start(MakeLevel(kRow, 10, {0, 1, 2}, 3, {0, 1}));
  if (c.pushes > 0) Push(true);
  if (c.pushes > 1) Push(false);
  ASSERT_EQ(Queue(), c.before);
  // Empties the journal of dealing and pushing, so the last check sees the swap's entries alone.
  Take();
  pc->BallChange();
  EXPECT_EQ(pc->ballChangeState, BallChangeState::Change);
  // The slots are reassigned at once, while the state is still Change. The frames stepped next
  // just carry the views to their anchors.
  EXPECT_EQ(Queue(), c.after);
  // The cast rounds the frame count down, so two more frames make sure the move has ended.
  Step(static_cast<int>(PuzzleCtrl::kQueueMoveSeconds / kDt) + 2);
  EXPECT_EQ(pc->ballChangeState, BallChangeState::None);
  ExpectOnAnchors();
  EXPECT_EQ(SwitchSounds(), 1);
  EXPECT_EQ(Take(), (Journal{"DOScale"}));
}

// With all four slots filled, each bubble moves one place forward and the front goes to the back.
// The names become test name suffixes, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Queues, SwapTest,
                         ::testing::Values(SwapCase{"two", 0, "R G - -", "G R - -"},
                                           // the old front goes to the fourth slot, the third stays empty
                                           SwapCase{"fourth", 1, "12:0 R - G", "R G - 12:0"},
                                           SwapCase{"thirdAndFourth", 2, "7:0 12:0 R G", "12:0 R G 7:0"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ShooterTest, TheSwapIsRefusedWhileTheQueueMovesOutsidePlayWithAnItemOrWithoutASecondBubble) {
  struct Row {
    const char* why;
    void (*arrange)(PuzzleCtrl&);
  };
  // Each row breaks one condition of the swap and leaves the rest as a started level has them.
  const Row rows[] = {
      {"queue moving", [](PuzzleCtrl& c) { c.ballChangeState = BallChangeState::Change; }},
      {"not in play", [](PuzzleCtrl& c) { c.SetState(GAMESTATE::PENDING); }},
      {"launcher busy", [](PuzzleCtrl& c) { c.shooterState = ShooterState::None; }},
      {"item waiting", [](PuzzleCtrl& c) { c.BallFire(true); }},
      {"second hidden", [](PuzzleCtrl& c) { c.nextShooter->gameObject()->SetActive(false); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.why);
    Start(MakeLevel(kRow, 10, {0, 1, 2}, 3, {0, 1}));
    r.arrange(*pc);
    Settle();
    // Read after the arrangement, since a waiting item or a hidden bubble already changes how the
    // queue prints.
    const std::string queue = Queue();
    // Change is set once more after settling, so the swap is sure to meet a moving queue even if
    // the settling ended it.
    pc->ballChangeState = r.why == std::string("queue moving") ? BallChangeState::Change : pc->ballChangeState;
    pc->BallChange();
    EXPECT_EQ(Queue(), queue);
    EXPECT_EQ(SwitchSounds(), 0);
    TearDown();
    SetUp();
  }
}

// ----- items -----

struct ItemCase {
  const char* name;
  BubbleType kind;
  // Level 18 makes lightning free and level 11 makes rainbow free. Lightning on level 11 still
  // costs 1, so the gift is tied to the kind as well as the level.
  int levelNumber;
  bool charged;  // a charged fire or beam is pending
  // Number of items the shot takes from the wallet, 0 for a charged booster or a level's free
  // item.
  int cost;
};

class ItemTest : public ShooterTest, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(ItemTest, AnItemIsPaidWhenFiredNotWhenChosen) {
  const ItemCase& c = GetParam();
  Start(MakeLevel(kRow, 10, {0, 1, 2}, c.levelNumber, {0, 1}));
  // The charge flags are set directly instead of pushing a booster, so the queue stays R G and the
  // charge affects just the price.
  pc->hasFireBubble = c.charged && c.kind == BubbleType::Fire;
  pc->hasBeamBubble = c.charged && c.kind == BubbleType::Beam;
  // Starts above zero so that the reset after a charged fire shot can be seen.
  pc->scoreInfo->dropCount = 5;
  const std::string id(BubbleKind::Name(Code(c.kind)));
  std::string wallet = id;
  // The wallet is asked with the lower-case name, while the event carries the name as it is. The
  // cast to unsigned char is needed because tolower is undefined for negative values other than
  // EOF.
  for (char& ch : wallet) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  // The saved record is compared as raw text, before choosing and after firing, so a free shot
  // must leave it unchanged.
  const std::string stored = engine::PlayerPrefs::GetString(Hollyfen::WalletInstance::recordKey, "");

  switch (c.kind) {
    case BubbleType::Fire: pc->BallFire(true); break;
    case BubbleType::Lightning: pc->BallLightning(true); break;
    case BubbleType::Rainbow: pc->BallRainbow(true); break;
    default: pc->BallBeam(true); break;
  }
  Settle();
  EXPECT_EQ(pc->CurrentItemType(), Code(c.kind));
  EXPECT_EQ(pc->shooterState, ShooterState::Stay);
  EXPECT_TRUE(pc->btnCancel->activeSelf());
  EXPECT_FALSE(pc->itemForm->activeSelf());
  EXPECT_EQ(Queue(), "(R) (G) - -");
  EXPECT_EQ(Items(wallet), kItems) << "choosing is free";
  Take();

  ShootAt({0, 1});
  EXPECT_EQ(Items(wallet), kItems - c.cost);
  const std::string now = engine::PlayerPrefs::GetString(Hollyfen::WalletInstance::recordKey, "");
  EXPECT_EQ(now != stored, c.cost > 0) << "a spend is saved at once";
  if (c.charged && c.kind == BubbleType::Fire) {
    EXPECT_EQ(pc->scoreInfo->dropCount, 0) << "the charge is spent";
  }
  EXPECT_EQ(Only(Take(), {"onUseItem"}), (Journal{"onUseItem(" + id + ",false)"}));
  EXPECT_FALSE(pc->btnCancel->activeSelf());
  EXPECT_TRUE(pc->itemForm->activeSelf());
  EXPECT_EQ(Queue(), "R G - -") << "an item shot leaves the queue as it was";
}

INSTANTIATE_TEST_SUITE_P(Items, ItemTest,
                         ::testing::Values(ItemCase{"fire", BubbleType::Fire, 3, false, 1},
                                           ItemCase{"chargedFire", BubbleType::Fire, 3, true, 0},
                                           ItemCase{"lightning", BubbleType::Lightning, 3, false, 1},
                                           ItemCase{"lightningOnItsLevel", BubbleType::Lightning, 18, false, 0},
                                           ItemCase{"lightningOnTheRainbowLevel", BubbleType::Lightning, 11, false, 1},
                                           ItemCase{"rainbow", BubbleType::Rainbow, 18, false, 1},
                                           ItemCase{"rainbowOnItsLevel", BubbleType::Rainbow, 11, false, 0},
                                           ItemCase{"beam", BubbleType::Beam, 3, false, 1},
                                           ItemCase{"chargedBeam", BubbleType::Beam, 3, true, 0}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ShooterTest, CancellingAnItemRestoresTheFourBubbles) {
  Start(MakeLevel(kRow, 10, {0, 1, 2}, 3, {0, 1}));
  Push(true);
  Push(false);
  const std::string queue = Queue();
  ASSERT_EQ(queue, "7:0 12:0 R G");
  pc->BallRainbow(true);
  Settle();
  EXPECT_EQ(Queue(), "(7:0) (12:0) (R) (G)");
  // Held in a separate handle, so the item can still be checked in the pool after the cancel.
  engine::Ref<BubbleHandler> item = pc->itemShooter;
  ASSERT_TRUE(item);

  pc->ItemCancel();
  Settle();
  EXPECT_EQ(Queue(), queue);
  ExpectOnAnchors();
  EXPECT_EQ(pc->CurrentItemType(), Code(BubbleType::Normal));
  EXPECT_FALSE(Hollyfen::HFPool::IsOccupied(item->gameObject())) << "the item went back to the pool";
  EXPECT_FALSE(pc->btnCancel->activeSelf());
  EXPECT_TRUE(pc->itemForm->activeSelf());
  EXPECT_EQ(Items("rainbow"), kItems);
}

TEST_F(ShooterTest, ASecondItemChosenWhileOneWaitsTakesItsPlaceAndKeepsTheQueue) {
  Start(MakeLevel(kRow, 10, {0, 1, 2}, 3, {0, 1}));
  pc->BallFire(true);
  Settle();
  pc->BallLightning(false);
  Settle();
  EXPECT_EQ(pc->CurrentItemType(), Code(BubbleType::Lightning));
  EXPECT_EQ(Queue(), "(R) (G) - -");
  // Cancelling the second item must bring back R G, not the fire it replaced, and the bubbles must
  // be shown again.
  pc->ItemCancel();
  Settle();
  EXPECT_EQ(Queue(), "R G - -");
}

TEST_F(ShooterTest, ItemsAreChosenOnlyWhileTheLauncherIsFree) {
  Start(MakeLevel(kRow, 10, {0, 1, 2}, 3, {0, 1}));
  pc->shooterState = ShooterState::None;
  pc->BallFire(true);
  pc->BallBeam(true);
  EXPECT_EQ(pc->CurrentItemType(), Code(BubbleType::Normal));
  EXPECT_EQ(pc->shooterState, ShooterState::None);
  EXPECT_EQ(Queue(), "R G - -");
}

// ----- charged boosters -----

TEST_F(ShooterTest, AChargedBoosterPushedInSendsItsTutorialAndEvent) {
  struct Row {
    bool beam;
    bool challenge;
    // The whole journal in order. In a challenge the event is still sent, but no tutorial is
    // shown.
    Journal events;
  };
  for (const Row& r : {Row{true, false, {"onBoosterBeam", "ShowTutorial(4)", "DOScale"}},
                       Row{false, false, {"onBoosterFire", "ShowTutorial(2)", "DOScale"}},
                       Row{true, true, {"onBoosterBeam", "DOScale"}}}) {
    SCOPED_TRACE(std::to_string(r.beam) + std::to_string(r.challenge));
    Start(MakeLevel(kRow, 10, {0, 1, 2}, 3, {0, 1}), false, r.challenge);
    Take();
    Push(r.beam);
    EXPECT_EQ(Take(), r.events);
    EXPECT_EQ(Queue(), r.beam ? "12:0 R - G" : "7:0 R - G");
    EXPECT_EQ(pc->hasBeamBubble, r.beam);
    ExpectOnAnchors();
    TearDown();
    SetUp();
  }
}

TEST_F(ShooterTest, ABeamRewardWhileABeamIsChargedGoesToTheWallet) {
  Start(MakeLevel(kRow, 10, {0, 1, 2}, 3, {0, 1}));
  Push(true);
  const std::string queue = Queue();
  const std::string stored = engine::PlayerPrefs::GetString(Hollyfen::WalletInstance::recordKey, "");
  // The queue keeps its one charged beam, and the second becomes a wallet item that is saved at
  // once.
  pc->SetBeamShooter();
  Settle();
  EXPECT_EQ(Items("beam"), kItems + 1);
  EXPECT_NE(engine::PlayerPrefs::GetString(Hollyfen::WalletInstance::recordKey, ""), stored) << "saved";
  EXPECT_EQ(Queue(), queue);
}

TEST_F(ShooterTest, WithOneMoveLeftTheSecondBubbleWaitsHiddenAndWithNoneTheFrontToo) {
  // Two moves are given. After the first shot G is the last playable bubble and B waits hidden.
  // After the second, the queue still advances to B R, with both hidden.
  Start(MakeLevel(kRow, 2, {0, 1, 2}, 3, {0, 1, 2, 0}));
  EXPECT_EQ(Queue(), "R G - -");
  ShootAt({0, 1});
  EXPECT_EQ(Queue(), "G (B) - -");
  ShootAt({1, 1});
  EXPECT_EQ(Queue(), "(B) (R) - -");
}

}  // namespace
