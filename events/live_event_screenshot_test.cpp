// Pictures of the live events' screens as the software renderer draws them, kept beside the test for
// a person to look at: the challenge screen ("challenge_scene.png"), its completion card
// ("challenge_complete.png") and the weekend quest's card with its three stages ("weekend_quest.png").
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/render/headless_render_backend.h"
#include "events/challenge_scene_handler.h"
#include "events/live_event_templates.h"
#include "events/testing/live_event_fakes.h"
#include "puzzle/puzzle_effect_templates.h"
#include "puzzle/puzzle_templates.h"
#include "puzzle/quest_helper.h"
#include "screens/challenge_helper.h"
#include "screens/challenge_popups.h"
#include "screens/picture_shot.h"
#include "screens/popup_test_fixture.h"
#include "screens/weekend_quest_popups.h"

namespace {

using engine::sdl::PngImage;
using picture_testing::kHeight;
using picture_testing::kWidth;

// Runs the real templates over fake events, so each picture depends on the slots and dates set in
// SetUp and not on stored progress.
class LiveEventScreenshotTest : public popup_testing::PopupTest {
 protected:
  // AddScreens instantiates the challenge screen by name, so its template has to be registered
  // before that.
  void BeforeContent() override {
    RegisterLiveEventTemplates();
    RegisterBubbleSprites();  // the quest's bubbles and its progress bar, as the game has them
    RegisterEffectSprites();
  }
  void AddScreens(engine::GameObject& screens) override {
    PopupTest::AddScreens(screens);
    engine::GameObject::Instantiate(ChallengeSceneHandler::kName, &screens);
  }
  void SetUp() override {
    PopupTest::SetUp();
    backend_ = engine::HeadlessRenderBackend::Install();
    auto challenge = std::make_unique<live_event_testing::FakeChallenge>(&journal);
    const CHALLENGELEVEL_STATE states[] = {CHALLENGELEVEL_STATE::CLEAR, CHALLENGELEVEL_STATE::CLEAR,
                                           CHALLENGELEVEL_STATE::UNLOCK, CHALLENGELEVEL_STATE::LOCK,
                                           CHALLENGELEVEL_STATE::LOCK};
    // Slots 0 to 4 take levels 2 to 6: two cleared, one open, two locked, so one picture shows all
    // three states. The map keeps the levels' addresses, not copies.
    for (int slot = 0; slot < 5; ++slot) challenge->map.push_back({&Level(2 + slot), states[slot]});
    // The anchor lies 115.5 hours back (52.5 less 168), which puts the moment one week after it
    // 52.5 hours ahead.
    challenge->saturday = engine::WallClock::Now().AddHours(52.5).AddDays(-7);
    ChallengeHelper::Install(std::move(challenge));
    auto quest = std::make_unique<live_event_testing::FakeQuest>();
    // Thirty hours after a Saturday midnight is Sunday morning, inside the quest's window from
    // Saturday 07:00 to Monday 19:00.
    quest->saturday = engine::WallClock::Now().AddHours(-30);
    QuestHelper::Install(std::move(quest));
  }
  // The fakes go first, because the challenge holds the addresses of the fixture's journal and
  // levels.
  void TearDown() override {
    ChallengeHelper::ResetForTests();
    QuestHelper::ResetForTests();
    PopupTest::TearDown();
  }
  // Steps once before saving, so that a change made just before the call can reach the picture.
  PngImage Shot(const std::string& file) {
    Step();
    return picture_testing::SaveShot(*backend_, file);
  }
  // Samples every eighth pixel in both directions and drops alpha. A blank picture gives 1, so the
  // tests' bound of more than 20 tells a drawn screen from an empty one without fixing its exact
  // look.
  static int DistinctColours(const PngImage& img) {
    std::set<uint32_t> seen;
    for (int y = 0; y < kHeight; y += 8)
      for (int x = 0; x < kWidth; x += 8) {
        const engine::Color32 c = img.At(x, y);
        seen.insert(static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b);
      }
    return static_cast<int>(seen.size());
  }

  // Set in SetUp after the base fixture's own set-up; Shot dereferences it unchecked.
  engine::HeadlessRenderBackend* backend_ = nullptr;
};

TEST_F(LiveEventScreenshotTest, ChallengeScreenItsCompletionCardAndTheWeekendQuestCard) {
  SetCoins(1250);
  Scene::ChangeTo(ChallengeSceneHandler::kName, false);
  Frame(8);
  EXPECT_GT(DistinctColours(Shot("challenge_scene.png")), 20);

  Open("ChallengeAlertPopup", CHALLENGE_ALERT_TYPE::COMPLETE);
  EXPECT_GT(DistinctColours(Shot("challenge_complete.png")), 20);
  // The completion card is dismissed through its own button and left to settle before the quest's
  // card opens for the next picture.
  Tap("ChallengeAlertPopup", "btn_playon");
  Settle();

  Open("WeekendQuestPopup", WEEKEND_QUEST_TYPE::ALL);
  EXPECT_GT(DistinctColours(Shot("weekend_quest.png")), 20);
}

}  // namespace
