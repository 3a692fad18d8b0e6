/*
 * Runs the object tweens frame by frame and compares colour, angles, scale and position with
 * values worked out for chosen times. StepTo takes times counted from the start of a test and
 * turns them into frames still to step, so a test that resets the engine must set frames_ back to
 * 0 as well. Expected angles are written in the signed form that Euler returns. Where a call
 * should report a problem, a LogCapture made before it collects the messages.
 */
#include "platform/scene_object_ext2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/test_support.h"
#include "engine/tween/tween_manager.h"
#include "platform/scene_object_ext.h"

namespace Hollyfen {
namespace {

using engine::Color;
using engine::GameObject;
using engine::LogCapture;
using engine::LogType;
using engine::Mathf;
using engine::TweenManager;
using engine::Vector3;

// Euler angles as signed degrees in (-180, 180].
Vector3 Signed(Vector3 e) { return {Mathf::DeltaAngle(0, e.x), Mathf::DeltaAngle(0, e.y), Mathf::DeltaAngle(0, e.z)}; }

::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 0.05f) {
  // The tolerance holds for each axis alone, not for the distance between the two vectors.
  for (int i = 0; i < 3; ++i)
    if (std::fabs(actual[i] - expected[i]) > tolerance)
      return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") != ("
                                           << expected.x << ", " << expected.y << ", " << expected.z << ")";
  return ::testing::AssertionSuccess();
}

class SceneObjectExt2Test : public engine::testing::EngineTest {
 protected:
  // Steps to `seconds` since the test began, at 60 frames per second.
  void StepTo(float seconds) {
    // Rounding keeps a float product just under a whole number from losing a frame: 59 / 60.0f
    // gives 59 frames and 0.3f gives 18.
    int target = static_cast<int>(std::lround(seconds * 60.0f));
    // Only the difference is stepped, so StepTo(0.5f) and then StepTo(0.75f) run 30 and 15 frames.
    // Times within a test must not go backwards.
    Step(target - frames_);
    frames_ = target;
  }
  Vector3 Euler(GameObject* go) { return Signed(go->transform().localEulerAngles()); }
  engine::SpriteRenderer* Sprite(const std::string& name, float alpha = 1) {
    auto* s = GameObject::Create(name)->AddComponent<engine::SpriteRenderer>();
    // The three channels differ, so a fade that changed or swapped anything besides alpha would
    // show in the comparisons.
    s->SetColor({0.2f, 0.4f, 0.6f, alpha});
    return s;
  }
  // Frames stepped so far, counted from the last engine reset.
  int frames_ = 0;
};

TEST_F(SceneObjectExt2Test, TheColourIsFoundOnTheSpriteTheTextOrTheRenderersOwnMaterial) {
  auto* sprite = Sprite("Sprite");
  auto* text = GameObject::Create("Text")->AddComponent<engine::TextMesh>();
  // The second argument decides whether the material has "_Color"; the Plain one below is made
  // without it.
  auto tinted = std::make_shared<engine::Material>("Tinted", true);
  auto* meshA = GameObject::Create("MeshA")->AddComponent<engine::MeshRenderer>();
  auto* meshB = GameObject::Create("MeshB")->AddComponent<engine::MeshRenderer>();
  meshA->SetSharedMaterial(tinted);
  meshB->SetSharedMaterial(tinted);
  auto* plain = GameObject::Create("Plain")->AddComponent<engine::MeshRenderer>();
  plain->SetSharedMaterial(std::make_shared<engine::Material>("Plain", false));
  GameObject* bare = GameObject::Create("Bare");
  auto* noMaterial = GameObject::Create("NoMaterial")->AddComponent<engine::MeshRenderer>();

  LogCapture logs;
  EXPECT_EQ(SceneObjectExt2::FindColoredObject(sprite->gameObject()).key(), sprite);
  EXPECT_EQ(SceneObjectExt2::FindColoredObject(text->gameObject()).key(), text);
  // The lookup gives MeshA its own copy of the material, so the red set next must show through
  // meshA but not in tinted.
  auto colored = SceneObjectExt2::FindColoredObject(meshA->gameObject());
  ASSERT_TRUE(colored);
  colored.SetColor(Color::red());
  EXPECT_EQ(meshA->sharedMaterial()->color(), Color::red());
  EXPECT_EQ(tinted->color(), Color::white());  // the other renderer keeps the shared material's colour
  EXPECT_EQ(meshB->sharedMaterial(), tinted);
  EXPECT_FALSE(SceneObjectExt2::FindColoredObject(bare));
  EXPECT_FALSE(SceneObjectExt2::FindColoredObject(noMaterial->gameObject()));
  EXPECT_FALSE(SceneObjectExt2::FindColoredObject(plain->gameObject()));
  // Plain alone is logged: Bare has no renderer and NoMaterial no material, and both lookups
  // return empty before the error.
  EXPECT_EQ(logs.Messages(LogType::Error), std::vector<std::string>{"FindColoredObject Fail : Plain"});
}

TEST_F(SceneObjectExt2Test, ColourIsANamedMemberOfEveryColourableKind) {
  auto* sprite = Sprite("Sprite");
  auto* text = GameObject::Create("Text")->AddComponent<engine::TextMesh>();
  engine::Material material;
  // No test step registers the members first, since each access does so itself. The calls mix both
  // classes because SceneObjectExt forwards to SceneObjectExt2.
  SceneObjectExt2::SetPropValue(*sprite, "color", Color::green());
  SceneObjectExt::SetPropValue(*text, "color", Color::blue());
  SceneObjectExt2::SetPropValue(material, "color", Color::red());
  EXPECT_EQ(SceneObjectExt::GetPropValue<Color>(*sprite, "color"), Color::green());
  EXPECT_EQ(SceneObjectExt2::GetPropValue<Color>(*text, "color"), Color::blue());
  EXPECT_EQ(SceneObjectExt2::GetPropValue<Color>(material, "color"), Color::red());
}

TEST_F(SceneObjectExt2Test, FadeInShowsAtAlphaZeroAndActivatesWhenTheTweenStarts) {
  auto* sprite = Sprite("Sprite");
  GameObject* go = sprite->gameObject();
  go->SetActive(false);
  int done = 0;
  SceneObjectExt2::FadeIn(go, 1, 0.5f, [&] { ++done; });
  EXPECT_EQ(sprite->color(), Color(0.2f, 0.4f, 0.6f, 0));
  EXPECT_FALSE(go->activeSelf());
  // One frame is enough to start the tween, and its OnStart activates the object.
  StepTo(1 / 60.0f);
  EXPECT_TRUE(go->activeSelf());
  // Frame 59 of 60 is the last one before the end, so the callback must still be waiting.
  StepTo(59 / 60.0f);
  EXPECT_EQ(done, 0);
  StepTo(1);
  EXPECT_EQ(sprite->color(), Color(0.2f, 0.4f, 0.6f, 0.5f));
  EXPECT_EQ(done, 1);
}

TEST_F(SceneObjectExt2Test, FadeOutPutsTheObjectAwayThenCallsBack) {
  struct Row {
    bool deActivate;
    bool activeAfter, rendererAfter;
  };
  // With deActivate false only the renderer goes off; with true the object goes inactive and its
  // renderer stays enabled.
  for (const Row& row : {Row{false, true, false}, Row{true, false, true}}) {
    // Each row gets a fresh engine. The first row ends at frame 18, so without the reset of
    // frames_ the second row's StepTo(0.25f) would ask for 15 - 18 = -3 frames.
    engine::Engine::Reset();
    frames_ = 0;
    auto* sprite = Sprite("Sprite");
    std::vector<std::string> log;
    SceneObjectExt2::FadeOut(sprite->gameObject(), 0.3f, row.deActivate, [&] {
      // The state is recorded inside the callback, which shows that the object was put away before
      // the call and not merely by the end of the frame.
      log.push_back("cb active=" + std::to_string(sprite->gameObject()->activeSelf()) +
                    " renderer=" + std::to_string(sprite->enabled()));
    });
    StepTo(0.25f);
    EXPECT_TRUE(log.empty());
    StepTo(0.3f);
    EXPECT_EQ(sprite->color().a, 0);
    EXPECT_EQ(log, std::vector<std::string>{"cb active=" + std::to_string(row.activeAfter) +
                                            " renderer=" + std::to_string(row.rendererAfter)});
  }
}

TEST_F(SceneObjectExt2Test, AFadeCompletesTheFadeBeforeIt) {
  auto* sprite = Sprite("Sprite");
  std::vector<std::string> log;
  SceneObjectExt2::FadeIn(sprite->gameObject(), 1, 0.8f, [&] { log.push_back("in done"); });
  StepTo(0.1f);
  SceneObjectExt2::FadeOut(sprite->gameObject(), 1, false, [&] { log.push_back("out done"); });
  // No frame was stepped since the FadeOut call, so the first fade's callback ran inside it.
  EXPECT_EQ(log, std::vector<std::string>{"in done"});
  EXPECT_FLOAT_EQ(sprite->color().a, 0.8f);  // the fade-out starts from where the fade-in ends
  // The fade-out began at 0.1 s and lasts 1 s, so this is its last frame.
  StepTo(1.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"in done", "out done"}));
  EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(SceneObjectExt2Test, FadingAnObjectWithoutColourWarnsAndStartsNothing) {
  GameObject* bare = GameObject::Create("Bare");
  LogCapture logs;
  EXPECT_FALSE(SceneObjectExt2::FadeIn(bare, 1, 1));
  EXPECT_FALSE(SceneObjectExt2::FadeOut(bare, 1, true));
  EXPECT_FALSE(SceneObjectExt2::FadeIn(nullptr, 1, 1));
  // The call with null adds no third message, because ColoredForFade returns before it looks for a
  // colour.
  EXPECT_EQ(logs.Messages(LogType::Warning),
            (std::vector<std::string>{"SceneObjectExt2.FadeIn : [Bare] has no color property",
                                      "SceneObjectExt2.FadeOut : [Bare] has no color property"}));
  EXPECT_TRUE(bare->activeSelf());
  EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(SceneObjectExt2Test, RoundSpinsWholeTurnsAndANegativeDurationLoops) {
  GameObject* once = GameObject::Create("Once");
  GameObject* endless = GameObject::Create("Endless");
  SceneObjectExt2::Round(once, 1, 2, false);       // counter-clockwise: positive angles
  SceneObjectExt2::Round(endless, 2, -5, true);    // twice clockwise every 5 s, without end
  StepTo(0.5f);
  // A quarter of the 2 s has passed, and a quarter of 360 is 90.
  EXPECT_TRUE(Near(Euler(once), {0, 0, 90}));
  StepTo(0.75f);
  // The loop lasts 5 s and covers -720 degrees, so at 0.75 s it stands at 0.15 * -720 = -108.
  EXPECT_TRUE(Near(Euler(endless), {0, 0, -108}));
  StepTo(2);
  EXPECT_TRUE(Near(Euler(once), {0, 0, 0}));
  StepTo(5.75f);
  // This is 0.75 s into the second loop, so the angle matches the one at 0.75 s in the first.
  EXPECT_TRUE(Near(Euler(endless), {0, 0, -108}));
  EXPECT_TRUE(TweenManager::IsTweeningTarget(&endless->transform()));
  EXPECT_FALSE(TweenManager::IsTweeningTarget(&once->transform()));
}

TEST_F(SceneObjectExt2Test, TurnsShakesAndTheirEndPlacements) {
  struct Row {
    const char* name;
    void (*start)(GameObject*);
    Vector3 mid;  // at 0.5 s, or NAN to skip
    Vector3 endEuler, endPosition;
  };
  const float skip = NAN;
  // Angles are signed: Rotate by 270 has reached 0.75 * 270 = 202.5 at half time, which reads as
  // -157.5, and it ends at 270, which reads as -90. RoundX and RoundY are linear, so they are
  // exactly half way, at 45 of 90 and -30 of -60.
  const Row rows[] = {
      {"RoundX the short way", [](GameObject* g) { SceneObjectExt2::RoundX(g, 90, 1, true); }, {45, 0, 0}, {90, 0, 0}, {}},
      {"RoundY", [](GameObject* g) { SceneObjectExt2::RoundY(g, -60, 1, false); }, {0, -30, 0}, {0, -60, 0}, {}},
      // The default ease reaches 0.75 of the way at half time; through the angles, not the short way.
      {"Rotate by 270", [](GameObject* g) { SceneObjectExt2::Rotate(g, 270, 1); }, {0, 0, -157.5f}, {0, 0, -90}, {}},
      {"RotateY by 40", [](GameObject* g) { SceneObjectExt2::RotateY(g, 40, 1); }, {0, 30, 0}, {0, 40, 0}, {}},
      {"ShakeRot springs back", [](GameObject* g) { SceneObjectExt2::ShakeRot(g, 1, 30); }, {skip, 0, 0}, {}, {}},
      {"Shake stays at the offset", [](GameObject* g) { SceneObjectExt2::Shake(g, 1, {1, -2}); }, {skip, 0, 0}, {},
       {1, -2, 0}},
  };
  for (const Row& row : rows) {
    engine::Engine::Reset();
    frames_ = 0;
    GameObject* go = GameObject::Create("Go");
    row.start(go);
    StepTo(0.5f);
    // The mark sits in x alone, so the whole comparison has to be skipped: Near would still hold z
    // against 0, and ShakeRot turns about z.
    if (!std::isnan(row.mid.x)) {
      EXPECT_TRUE(Near(Euler(go), row.mid)) << row.name << " at half time";
    }
    StepTo(1);
    EXPECT_TRUE(Near(Euler(go), row.endEuler)) << row.name;
    EXPECT_TRUE(Near(go->transform().localPosition(), row.endPosition)) << row.name;
    EXPECT_EQ(TweenManager::ActiveCount(), 0) << row.name;
  }
}

TEST_F(SceneObjectExt2Test, ATweenOperationCompletesWhatRunsOnTheTransformFirst) {
  GameObject* go = GameObject::Create("Go");
  engine::Tween::MoveLocal(go->transform(), {10, 0, 0}, 1);
  StepTo(0.1f);
  // Shake first completes the move, which puts the object at (10, 0, 0), and its relative offset
  // of (1, 1) then leads to (11, 1, 0).
  SceneObjectExt2::Shake(go, 0.5f, {1, 1});
  StepTo(0.6f);
  EXPECT_TRUE(Near(go->transform().localPosition(), {11, 1, 0}));
}

TEST_F(SceneObjectExt2Test, PopRotateTwiceNeverGrowsPastOnePointTwo) {
  GameObject* go = GameObject::Create("Popper");
  // A starting scale other than 1 shows that the pop works relative to it: it should peak at 2 *
  // 1.2 = 2.4 and return to 2.
  go->transform().SetLocalScale(2);
  SceneObjectExt2::PopRotate(go);
  EXPECT_TRUE(TweenManager::IsTweeningId("Popper"));
  StepTo(0.1f);
  // The first pop is still growing here. Completing it brings the scale back to 2 before the
  // second pop reads its start; otherwise that start would lie above 2 and the peak above 2.4.
  SceneObjectExt2::PopRotate(go);
  float largest = 0;
  // These 120 frames are 2 s, enough for the whole pop, whose last part runs from 1.3 s to 1.5 s.
  for (int f = 0; f < 120; ++f) {
    Step();
    largest = std::max(largest, go->transform().localScale().x);
    // By now 42 frames, or 0.7 s, have been stepped since the second call: 0.2 s of growing and
    // 0.5 s of the turn that lasts 1 s.
    if (f == 41) {  // 0.8 s into the second pop: grown and half way round
      EXPECT_TRUE(Near(go->transform().localScale(), {2.4f, 2.4f, 2.4f}));
      EXPECT_TRUE(Near(Euler(go), {0, 0, 180}, 1.0f));
    }
  }
  EXPECT_NEAR(largest, 2.4f, 1e-4f);
  EXPECT_TRUE(Near(go->transform().localScale(), {2, 2, 2}));
  EXPECT_TRUE(Near(Euler(go), {0, 0, 0}));
  EXPECT_FALSE(TweenManager::IsTweeningId("Popper"));
}

TEST_F(SceneObjectExt2Test, ActivateAndDeactivate) {
  auto* sprite = Sprite("Sprite");
  GameObject* go = sprite->gameObject();
  sprite->SetEnabled(false);
  go->SetActive(false);
  SceneObjectExt2::Activate(go);
  EXPECT_TRUE(go->activeSelf());
  EXPECT_TRUE(sprite->enabled());
  SceneObjectExt2::Activate(nullptr);

  GameObject* bare = GameObject::Create("Bare");
  std::vector<std::string> calls;
  LogCapture logs;
  SceneObjectExt2::Deactivate(go, false, [&] { calls.push_back("renderer off"); });
  // Bare has no renderer to disable, so this call logs the warning and leaves the object active,
  // yet still calls back.
  SceneObjectExt2::Deactivate(bare, false, [&] { calls.push_back("empty"); });
  SceneObjectExt2::Deactivate(bare, true, [&] { calls.push_back("object off"); });
  // Null returns before the callback, which is why "nothing" is absent from the expected calls.
  SceneObjectExt2::Deactivate(nullptr, true, [&] { calls.push_back("nothing"); });
  EXPECT_EQ(calls, (std::vector<std::string>{"renderer off", "empty", "object off"}));
  EXPECT_TRUE(go->activeSelf());
  EXPECT_FALSE(sprite->enabled());
  EXPECT_FALSE(bare->activeSelf());
  EXPECT_EQ(logs.Messages(LogType::Warning),
            std::vector<std::string>{"SceneObjectExt2.Deactivate : [Bare] is an empty object to deactivate"});
}

TEST_F(SceneObjectExt2Test, PositionFromBottomCountsScreenPixelsAboveTheViewsBottom) {
  GameObject* camObject = GameObject::Create("Main");
  // The tag is what lets Camera::main() find this camera.
  camObject->SetTag("MainCamera");
  camObject->AddComponent<engine::Camera>()->SetOrthographicSize(10);
  GameObject* go = GameObject::Create("Bar");
  // The odd x and z show that only y is replaced. The object has no renderer, so no half height is
  // added to the result.
  go->transform().SetLocalPosition({3, 7, 5});
  SceneObjectExt2::PositionFromBottom(go, 48);  // 48 of 960 pixels over a 20-unit view is 1 unit
  EXPECT_TRUE(Near(go->transform().localPosition(), {3, -9, 5}, 1e-4f));
}

}  // namespace
}  // namespace Hollyfen
