// The tutorial popup in the booted main scene, opened as the play screen opens it: what each kind of step
// shows and where, the arrow's turn and bounce, the finger driving the aiming guide every frame until
// the popup closes, the closes refused before the popup has finished opening, and a malformed parameter.
#include "screens/tutorial_popup.h"

#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/sprite_catalogue.h"
#include "engine/tween/tween_manager.h"
#include "platform/invariant_text.h"
#include "puzzle/puzzle_templates.h"
#include "scene/popup_animation.h"
#include "screens/play_scene_test_fixture.h"
#include "screens/tutorial_aim.h"
#include "screens/tutorial_info.h"

namespace screens_testing {
namespace {

using Arrow = TutorialInfo::ArrowDirection;
using engine::GameObject;
using engine::Vector3;

// Rounds to two decimals, so small float errors don't show up in the expected texts.
std::string F(float v) { return Hollyfen::InvariantText::Float(std::round(v * 100) / 100); }
std::string At(Vector3 p) { return "(" + F(p.x) + "," + F(p.y) + "," + F(p.z) + ")"; }
// Brings the angle into 0 to 359, so -45 reads as 315 and 360 as 0.
long Degrees(const GameObject& go) {
  const long d = std::lround(go.transform().localEulerAngles().z);
  return (d % 360 + 360) % 360;
}

// On the map, pointed at a target of the screen.
class TutorialPopupTest : public MapSceneTest {
 protected:
  void SetUp() override {
    MapSceneTest::SetUp();
    target = GameObject::Create("target", Scene::CurrentScene());
    target->transform().SetLocalPosition({2, -6, 0});  // (2, -6, 10) from the screen's camera
  }

  TutorialPopupHandler* H() { return Handler<TutorialPopupHandler>(TutorialPopupHandler::kName); }

  // Opens the step as the play screen does, pointed at `at` (none: no target).
  void Open(int num, int step, GameObject* at) {
    // A failed ASSERT returns from this helper only; the calling test goes on.
    const TutorialInfo::Tutorial* row = TutorialInfo::GetTutorial(num, step);
    ASSERT_NE(row, nullptr);
    // `at` goes in as a GameObject* even when it is null, so the handler gets a typed null
    // pointer, not an empty part. The callback notes each close and whether it brought a result.
    ASSERT_TRUE(Scene::ShowPopup(TutorialPopupHandler::kName,
                                 std::vector<std::any>{row, Scene::GetCamera(Scene::CurrentScene()), at},
                                 [this](const std::any& result) { closes.push_back(result.has_value() ? "value" : "none"); }));
  }

  // What the popup shows, in one line.
  std::string Views() {
    TutorialPopupHandler* h = H();
    std::ostringstream s;
    // Box and page are tested separately, so a step that wrongly left both on would print both.
    if (h->small->activeSelf())
      s << "box(" << F(h->smallBg->transform().localPosition().y) << ") '" << h->smallMessage->text() << "'"
        << (h->smallBtnDown->activeSelf() ? " down" : "") << (h->smallBtnClick->activeSelf() ? " click" : "");
    if (h->full->activeSelf())
      s << "page '" << h->fullTitle->text() << "' '" << h->fullMessage->text() << "' " << h->fullSprite->spriteName();
    // The mask's place is printed only while it shows, its scale in either case, which is how "no
    // mask x4" comes about.
    const Vector3 mask = h->maskRoot->transform().localPosition();
    s << " | " << (h->maskRoot->activeSelf() ? "mask(" + F(mask.x) + "," + F(mask.y) + ")" : std::string("no mask"))
      << " x" << F(h->mask->transform().localScale().x);
    s << " | " << (h->curtainBg->activeSelf() ? "bg" : "no bg");
    s << " | "
      << (h->arrow->activeSelf() ? "arrow" + At(h->arrow->transform().localPosition()) + " " + std::to_string(Degrees(*h->arrow))
                                 : std::string("no arrow"));
    s << " | " << (h->finger->activeSelf() ? "finger" + At(h->finger->transform().localPosition()) : std::string("no finger"));
    const bool up = h->popupAnimation->CloseDirection() == PopupAnimation::DIRECTION::UP;
    // The duration is set for each step but printed only when the popup slides up.
    s << " | close " << (up ? "UP " + F(h->popupAnimation->CloseDuration()) : std::string("NONE"));
    return s.str();
  }

  GameObject* target = nullptr;
  std::vector<std::string> closes;
};

// The rows share one scene and run in order: 11/0 has no target and relies on the place the rows
// before it left. The expected places follow from (2, -6, 10): the finger of 1/0 starts 3 left, 3
// up and 10 nearer, at (-1, -3, 0), and that of 4/0 starts 1 right and 2 up, at (3, -4, 0).
TEST_F(TutorialPopupTest, EachKindOfStepShowsItsViewsAtTheTarget) {
  const struct {
    int num, step;
    bool withTarget;
    const char* views;
  } rows[] = {
      {2, 1, true,
       "box(2) 'If you dropped 20+ bubbles,\nyou can get the bomb!' click | mask(2,-6) x4 | bg | arrow(2,-6,-10) 180 | "
       "no finger | close UP 0.3"},
      {2, 2, true, "box(2) 'The bomb explodes\nnearby bubbles!' click | mask(2,-6) x4 | bg | no arrow | no finger | close UP 0.3"},
      {1, 0, true, "box(5.5) 'Tap to pop bubbles!' down | no mask x4 | no bg | no arrow | finger(-1,-3,0) | close NONE"},
      {4, 0, true,
       "box(5.5) 'Bounce off walls\nto pop the bubbles!' click | no mask x4 | no bg | no arrow | finger(3,-4,0) | close NONE"},
      {11, 0, false,
       "page 'Check It!' 'Metal Bubbles can't be popped.\nTry to drop it!' img_tuto_metal | no mask x2 | bg | no arrow | no "
       "finger | close UP 0.3"},
      {19, 5, true,
       "page 'New item!' 'Lightning Bubbles remove\na row of bubbles when popped!' img_tuto_lightning | no mask x2 | bg | no "
       "arrow | no finger | close UP 0.3"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::to_string(r.num) + "/" + std::to_string(r.step));
    Open(r.num, r.step, r.withTarget ? target : nullptr);
    // Read before the test runs a frame, while the finger is still at the start of its sweep.
    EXPECT_EQ(Views(), r.views);
    EXPECT_EQ(H()->tutorialPosition, (Vector3{2, -6, 10})) << "a step without a target keeps the last place";
    // The popup refuses Escape until it has finished opening, so it must settle first; the second
    // Settle lets the close run out.
    Settle();
    Scene::Escape();
    Settle();
    EXPECT_FALSE(Scene::IsPopupOpen(TutorialPopupHandler::kName));
  }
  // One callback for each row, so no step closes twice or fails to report.
  EXPECT_EQ(closes.size(), std::size(rows));
  EXPECT_EQ(closes.front(), "none");
}

// Calls StartArrow directly on an open popup, each call replacing the arrow before it. None comes
// last, so the check after the loop sees that it also ended the bounce.
TEST_F(TutorialPopupTest, TheArrowTurnsByItsDirectionAndBouncesTowardsTheTarget) {
  Open(2, 1, target);
  Settle();
  TutorialPopupHandler* h = H();
  std::vector<std::string> turns;
  for (Arrow d : {Arrow::Up, Arrow::Down, Arrow::RightUp, Arrow::RightDown, Arrow::Left, Arrow::None}) {
    h->StartArrow(d);
    turns.push_back(h->arrow->activeSelf() ? std::to_string(Degrees(*h->arrow)) : "hidden");
  }
  EXPECT_EQ(turns, (std::vector<std::string>{"0", "180", "315", "215", "90", "hidden"}));
  EXPECT_FALSE(engine::TweenManager::IsTweeningId(TutorialPopupHandler::kArrowAnimationId));

  // Up: below the target, the image running 1 unit up its own axis and back, every half second.
  h->StartArrow(Arrow::Up);
  // Both start outside the run of -2.5 to -1.5, so the first sample replaces them.
  float low = 0, high = -10;
  // Sampled frame by frame; some samples must land within 0.01 of each end of the run for the
  // checks below to hold.
  for (int i = 0; i < 12; ++i) {
    Frames(1);
    const float y = h->arrowImg->transform().localPosition().y;
    low = std::min(low, y);
    high = std::max(high, y);
  }
  EXPECT_NEAR(low, -2.5f, 0.01f);
  EXPECT_NEAR(high, -1.5f, 0.01f);
  // The turn is on the parent, so the image moves along its own y axis only.
  EXPECT_EQ(h->arrowImg->transform().localPosition().x, 0);
}

TEST_F(TutorialPopupTest, TheFingerDrivesTheAimingGuideEveryFrameUntilThePopupCloses) {
  std::vector<std::string> calls;
  std::vector<Vector3> aims;
  // Stands in for the aiming guide, recording each show or hide and each aimed point.
  TutorialAim::InstallForTests({[&](bool on) { calls.push_back(on ? "guide shown" : "guide hidden"); },
                                [&](Vector3 p) { aims.push_back(p); }});
  Open(1, 0, target);
  // This one comes from the clean start in Show, which hides the guide for each step before the
  // finger takes it over.
  EXPECT_EQ(calls, std::vector<std::string>{"guide hidden"});
  const int frames = 70;  // the show and more than a whole sweep of 6 s
  for (int i = 0; i < frames; ++i) {
    Frames(1);
    // The count must match from the very first frame, so the guide already follows while the popup
    // is opening.
    ASSERT_EQ(aims.size(), static_cast<size_t>(i + 1)) << "once a frame";
    // Exact equality holds because LateUpdate reads the finger after the frame's tweens have moved
    // it.
    ASSERT_EQ(aims.back(), H()->finger->transform().localPosition()) << "where the finger is drawn";
  }
  // Over the shooter at (2, -6): from 3 left to 3 right, 3 to 4 units above it, at the finger's depth.
  float left = 99, right = -99, top = -99;
  for (Vector3 p : aims) {
    left = std::min(left, p.x), right = std::max(right, p.x), top = std::max(top, p.y);
    // The target's depth of 10 plus the pointer depth of -10.
    EXPECT_EQ(p.z, 0);
  }
  // The sweep runs from 2 - 3 to 2 + 3 across and peaks at -6 + 4.
  EXPECT_NEAR(left, -1, 0.05f);
  EXPECT_NEAR(right, 5, 0.05f);
  EXPECT_NEAR(top, -2, 0.05f);

  Tap(TutorialPopupHandler::kName, "small");  // anywhere on the screen
  Settle();
  Frames(5);
  // The second call comes from CloseNow. There is no third, since isGuide is already false by
  // then.
  EXPECT_EQ(calls, (std::vector<std::string>{"guide hidden", "guide hidden"}));
  // The closing frames add no aims either, because CloseNow clears isGuide before the popup slides
  // out.
  EXPECT_EQ(aims.size(), static_cast<size_t>(frames)) << "nothing more once closed";
  EXPECT_FALSE(H()->isGuide);
  EXPECT_FALSE(engine::TweenManager::IsTweeningId(TutorialPopupHandler::kFingerAnimationId));
  EXPECT_EQ(closes, std::vector<std::string>{"none"});
}

// Sends each closing message twice, once while the popup is opening and once after. The first must
// be dropped, not queued, so the popup is still open after settling; the second closes it.
TEST_F(TutorialPopupTest, NothingClosesThePopupBeforeItHasFinishedOpening) {
  for (const char* how : {"Close", "Close2", "OnEscape"}) {
    SCOPED_TRACE(how);
    // Emptied for each pass, so the check at the end counts this pass's close alone.
    closes.clear();
    Open(3, 0, target);
    ASSERT_TRUE(Scene::IsPopupShowing());
    GameObject* popup = Scene::FindPopup(TutorialPopupHandler::kName);
    popup->SendMessage(how);
    EXPECT_FALSE(H()->isCloseable);
    Settle();
    EXPECT_TRUE(Scene::IsPopupOpen(TutorialPopupHandler::kName)) << "the early tap is not kept for later";
    EXPECT_TRUE(H()->isCloseable);
    popup->SendMessage(how);
    Settle();
    EXPECT_FALSE(Scene::IsPopupOpen(TutorialPopupHandler::kName));
    EXPECT_EQ(closes, std::vector<std::string>{"none"});
  }
}

// The button sends "Close2", the closing path with the click sound, where the speech box's tap
// area sends "Close".
TEST_F(TutorialPopupTest, APageClosesWithItsButton) {
  Open(12, 5, nullptr);
  Settle();
  Tap(TutorialPopupHandler::kName, "tutorial_ok");
  Settle();
  EXPECT_EQ(closes, std::vector<std::string>{"none"});
}

// A string isn't the expected vector, so the handler finds no row, logs the error and shows
// nothing. OnDidEnterPopup then closes the popup, which is why one Settle without a tap is enough.
TEST_F(TutorialPopupTest, AParameterThatIsNotTheThreePartsIsReportedAndThePopupGoesAgain) {
  ASSERT_TRUE(Scene::ShowPopup(TutorialPopupHandler::kName, std::string("level 1"),
                               [this](const std::any&) { closes.push_back("closed"); }));
  Settle();
  EXPECT_FALSE(Scene::IsPopupOpen(TutorialPopupHandler::kName));
  EXPECT_EQ(closes, std::vector<std::string>{"closed"});
  // The full list of errors is compared, so a second message would fail too.
  EXPECT_EQ(logs->Messages(engine::LogType::Error),
            std::vector<std::string>{"TutorialPopup : the parameter must be [tutorial, camera, target]"});
}

// Each page shows the bubble it is about as the board draws it, so no two pages share a picture.
TEST(TutorialPicturesTest, EveryPageHasAPictureOfItsOwnDrawnFromTheBoardsBubbles) {
  engine::Engine::Reset();
  // The puzzle's drawings must be registered first: the page pictures are copies of them, and a
  // picture whose bubble drawing isn't found is not registered at all.
  RegisterPuzzleTemplates();
  RegisterScreensTemplates();
  std::vector<const engine::SpriteDrawing*> pictures;
  for (const TutorialInfo::Tutorial& t : TutorialInfo::tutorials()) {
    // Speech box rows have no picture.
    if (t.popupType != TutorialInfo::kFull) continue;
    SCOPED_TRACE(t.spriteName);
    const engine::SpriteDrawing* picture = engine::SpriteCatalogue::Find(t.spriteName);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->shape, engine::SpriteShape::Circle) << "a bubble, not the engine's plain panel";
    // Compares only fill and marks, since each copy has its own name anyway. Checking against the
    // pictures gathered so far covers each pair once.
    for (const engine::SpriteDrawing* other : pictures)
      EXPECT_FALSE(other->fill == picture->fill && other->marks == picture->marks) << other->name;
    pictures.push_back(picture);
  }
  // The table has 13 full pages; the count keeps the loop from passing with pages skipped.
  EXPECT_EQ(pictures.size(), 13u);
  engine::Engine::Reset();
}

}  // namespace
}  // namespace screens_testing
