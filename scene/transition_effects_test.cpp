// The visual transitions: the colour fader, the spotlight mask and its holes, and changes through them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/draw_list_backend.h"
#include "engine/render/headless_render_backend.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/screen.h"
#include "engine/resources.h"
#include "engine/tween/ease.h"
#include "scene/gui_scene_fader.h"
#include "scene/gui_scene_spotlight.h"
#include "scene/scene_test_fixture.h"

namespace scene_testing {
namespace {

using ::testing::ElementsAre;
using engine::Vector3;

constexpr float kPi = 3.14159265f;

// The authored spotlight: a plane, a spot with a mesh filter and a camera 20 units high at a 2:3 aspect;
// and the custom hole.
void RegisterSpotlightTemplates() {
  // The spotlight tests call this before their first SInit or Show.
  // AMissingSpotlightIsReportedAndTheChangeGoesOn leaves it out on purpose, to get the failed
  // load.
  engine::Resources::RegisterTemplate("Spotlight", [](engine::GameObject& root) {
    engine::GameObject::Create("plane", &root);
    engine::GameObject* spot = engine::GameObject::Create("spot", &root);
    spot->AddComponent<engine::MeshFilter>();
    spot->transform().SetLocalScale(Vector3::zero());
    auto* cam = engine::GameObject::Create("cam", &root)->AddComponent<engine::Camera>();
    // The size is half the view's height, so the view is 20 high and, at 2:3, 20 x 2 / 3 = 13.33
    // wide. The size test expects this as 40/3 by 20.
    cam->SetOrthographicSize(10);
    cam->SetAspect(2.0f / 3.0f);
  });
  engine::Resources::RegisterTemplate("transition/spotImg", [](engine::GameObject& root) {
    root.AddComponent<engine::MeshFilter>();
  });
}

// An object without a filter, or a filter without a mesh, gives an empty name, so a hole that was
// never shaped fails as a name mismatch and not as a crash. The object itself must not be null.
std::string MeshName(engine::GameObject* go) {
  auto* filter = go->GetComponent<engine::MeshFilter>();
  return filter && filter->sharedMesh() ? filter->sharedMesh()->name() : "";
}

// Null when the last frame drew nothing in the Gui pass, which is how a fully clear fader shows.
// The item belongs to the backend's last frame, so fetch it again after stepping.
const engine::DrawItem* GuiItem(const engine::DrawListBackend* backend) {
  for (const auto& item : backend->lastFrame().items())
    if (item.pass == engine::DrawPass::Gui) return &item;
  return nullptr;
}

TEST_F(SceneTest, FaderDrawsItsColourInFrontOfEverythingWhileItHasAlpha) {
  auto* backend = engine::HeadlessRenderBackend::Install();
  GUISceneFader::ValidateInstance();
  GUISceneFader* fader = GUISceneFader::Instance();
  EXPECT_TRUE(fader->gameObject()->keepAlive());
  // The fader reaches the backend only when a frame is drawn, so one step has to run before there
  // is an item to look at.
  Step(1, kStep);
  const engine::DrawItem* item = GuiItem(backend);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->color, (engine::Color{0, 0, 0, 0.3f}));  // before any fade
  EXPECT_EQ(item->sortingOrder, -1000);
  EXPECT_EQ(item->rect, (engine::Rect(-10, -10, engine::Screen::width() + 10, engine::Screen::height() + 10)));
  ASSERT_TRUE(item->texture);
  EXPECT_EQ(item->texture->width(), 32);
  EXPECT_EQ(item->texture->GetPixel(5, 5), engine::Color::black());

  // From where it stands, on the default ease.
  GUISceneFader::FadeOut(1.0f, 1);
  Step(5, kStep);
  // The fade to alpha 1 starts from the 0.3 already there, so it covers only the remaining 0.7.
  // Five steps are half of the 1 s fade; a linear ease would give 0.3 + 0.35 = 0.65 here.
  const float halfway = 0.3f + 0.7f * engine::Easing::Evaluate(engine::Easing::kDefault, 0.5f);
  EXPECT_NEAR(fader->fadeColor.a, halfway, 0.03f);
  // Eleven steps in all, one more than the fade's 1 s needs, so the end colour can be compared
  // exactly. The fade back in gets seven steps for 0.5 s for the same reason.
  Step(6, kStep);
  EXPECT_EQ(fader->fadeColor, (engine::Color{0, 0, 0, 1}));
  GUISceneFader::FadeIn(0.5f);
  Step(7, kStep);
  EXPECT_EQ(fader->fadeColor, (engine::Color{0, 0, 0, 0}));
  EXPECT_EQ(GuiItem(backend), nullptr);  // clear: nothing drawn
}

TEST_F(SceneTest, SpotlightHolesAreFansAroundTheOrigin) {
  struct Row {
    std::shared_ptr<engine::Mesh> mesh;
    std::string name;
    int rim;
    float step;       // degrees between rim points, clockwise
    float notch;      // radius of the even rim points
  };
  // In each row rim x step is one full turn: 30 x 12, 6 x 60 and 10 x 36 are all 360. Only the
  // star has a notch below 1, which pulls in every second rim point and leaves five tips.
  const std::vector<Row> rows = {
      {GUISceneSpotlight::GetCircleMesh(), "Circle Mesh", 30, 12, 1},
      {GUISceneSpotlight::GetHexagonMesh(), "Hexagon Mesh", 6, 60, 1},
      {GUISceneSpotlight::GetStarMesh(), "Star Mesh", 10, 36, 0.5f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.mesh->name(), row.name);
    // The centre is vertex 0, hence one vertex more than the rim. These counts are asserted, not
    // just expected, because the loop below indexes both lists by them.
    ASSERT_EQ(row.mesh->vertexCount(), row.rim + 1);
    const std::vector<int> indices = row.mesh->triangles();
    ASSERT_EQ(indices.size(), static_cast<size_t>(3 * row.rim));
    EXPECT_EQ(row.mesh->vertices()[0], Vector3::zero());
    for (int j = 1; j <= row.rim; ++j) {
      // Sine on x and cosine on y start the rim at the top and run it clockwise. Point 1 is at (0,
      // 1); the star's point 2 is at 36 degrees and radius 0.5, so about (0.294, 0.405).
      const float angle = (j - 1) * row.step * kPi / 180;
      const float r = j % 2 == 1 ? 1 : row.notch;
      EXPECT_NEAR(row.mesh->vertices()[j].x, r * std::sin(angle), 1e-5f) << j;
      EXPECT_NEAR(row.mesh->vertices()[j].y, r * std::cos(angle), 1e-5f) << j;
      // Triangle j joins the centre, point j and the next point. The last one wraps to point 1 to
      // close the fan: the hexagon's sixth triangle is 0, 6, 1.
      EXPECT_THAT(std::vector<int>(indices.begin() + 3 * (j - 1), indices.begin() + 3 * j),
                  ElementsAre(0, j, j == row.rim ? 1 : j + 1));
    }
  }
}

TEST_F(SceneTest, SpotlightIsMadeOnceAndSizedToItsView) {
  RegisterSpotlightTemplates();
  ASSERT_TRUE(GUISceneSpotlight::SInit());
  engine::GameObject* spotlight = GUISceneSpotlight::spotlight();
  EXPECT_EQ(spotlight->name(), "spotlightTransition");
  EXPECT_EQ(spotlight->transform().localPosition(), (Vector3{0, 0, -150}));
  EXPECT_EQ(GUISceneSpotlight::GetScreenSize(), (engine::Vector2{40.0f / 3, 20}));
  EXPECT_EQ(GUISceneSpotlight::plane()->transform().localScale(), (Vector3{40.0f / 3, 20, 0.1f}));
  // The full-open scale is twice the view's diagonal: sqrt(177.8 + 400) = 24.04, so about 48.07.
  EXPECT_FLOAT_EQ(GUISceneSpotlight::amount(), 2 * std::sqrt(40.0f / 3 * 40.0f / 3 + 400));
  // A second SInit also succeeds but must keep the object of the first, or pointers taken earlier
  // would go stale.
  EXPECT_TRUE(GUISceneSpotlight::SInit());
  EXPECT_EQ(GUISceneSpotlight::spotlight(), spotlight);
}

TEST_F(SceneTest, SpotlightClosesFromTheWholeViewAndOpensBackToIt) {
  RegisterSpotlightTemplates();
  GUISceneSpotlight::Show(0.5f, "Spotlight");
  engine::GameObject* spot = GUISceneSpotlight::spot();
  const float amount = GUISceneSpotlight::amount();
  EXPECT_TRUE(GUISceneSpotlight::spotlight()->activeSelf());
  EXPECT_EQ(MeshName(spot), "Circle Mesh");
  Step(1, kStep);
  // One step is a fifth of the 0.5 s closing, so the hole must still be wider than half. This
  // tells a start at the full amount from a start at the template's zero scale.
  EXPECT_GT(spot->transform().localScale().x, amount / 2);
  Step(5, kStep);
  EXPECT_EQ(spot->transform().localScale(), Vector3::zero());

  GUISceneSpotlight::Hide(0.5f, "Spotlight");
  // Three of five steps on in-quad give (3/5) squared = 0.36 of the amount, below half, where a
  // linear opening would already be at 0.6.
  Step(3, kStep);  // in-quad: slow at first
  EXPECT_LT(spot->transform().localScale().x, amount / 2);
  EXPECT_TRUE(GUISceneSpotlight::spotlight()->activeSelf());
  Step(3, kStep);
  EXPECT_FALSE(GUISceneSpotlight::spotlight()->activeSelf());
  // The hole ends the opening at zero scale, not at the full amount; the mask is switched off by
  // then.
  EXPECT_EQ(spot->transform().localScale(), Vector3::zero());
}

// Modes change the hole for good: the hexagon's turn stays, and after "Custom" every mode acts on the
// custom image.
TEST_F(SceneTest, SpotlightModesReshapeTheHole) {
  RegisterSpotlightTemplates();
  // With a duration of 0 the shape can be checked right after the call, without stepping the
  // clock.
  GUISceneSpotlight::Show(0, "HexagonSpotlight");
  engine::GameObject* spot = GUISceneSpotlight::spot();
  EXPECT_EQ(MeshName(spot), "Hexagon Mesh");
  GUISceneSpotlight::Show(0, "StarSpotlight");
  EXPECT_EQ(MeshName(spot), "Star Mesh");
  // The 30 degrees were set by the hexagon mode; the star mode swaps the mesh and leaves the
  // rotation alone.
  EXPECT_NEAR(spot->transform().localEulerAngles().z, 30, 1e-3f);
  GUISceneSpotlight::Show(0, "Sparkle");  // unknown: the hole stays
  EXPECT_EQ(MeshName(spot), "Star Mesh");

  GUISceneSpotlight::Show(0, "Custom");
  engine::GameObject* custom = GUISceneSpotlight::spot();
  EXPECT_NE(custom, spot);
  EXPECT_EQ(custom->parent(), GUISceneSpotlight::spotlight());
  EXPECT_EQ(custom->transform().localPosition(), (Vector3{0, 0, 5}));
  GUISceneSpotlight::Hide(0, "Spotlight");
  EXPECT_EQ(MeshName(custom), "Circle Mesh");
  // The first hole still exists and keeps its star: spot() now leads to the custom image, so the
  // later mode wrote only there.
  EXPECT_EQ(MeshName(spot), "Star Mesh");
}

TEST_F(SceneTest, ChangesRunThroughTheFadeAndTheSpotlight) {
  RegisterSpotlightTemplates();
  struct Row {
    const char* transition;
    int framesToEnter;  // leaving 0.5 s, entering 0.5 s (the spotlight pauses 0.2 s first)
  };
  for (const Row& row : {Row{"Fade", 10}, Row{"Spotlight", 12}, Row{"Custom", 12}}) {
    SCOPED_TRACE(row.transition);
    // Each row starts over, so the templates, the first screen, the transition and the change time
    // are all set again.
    Restart();
    RegisterSpotlightTemplates();
    EnterFirst("A");
    Scene::SetTransitionName(row.transition);
    Scene::SetSceneChangeTime(1);
    Scene::ChangeTo("B");
    // Stopping one frame early pins the entry to an exact frame. A change time of 1 is 0.5 s out
    // and 0.5 s in, so ten frames; the spotlight's 0.2 s pause adds two.
    Step(row.framesToEnter - 1, kStep);
    EXPECT_THAT(Only(journal, {"B:OnDidEnterScene"}), ElementsAre());
    Step(1, kStep);
    EXPECT_THAT(Only(journal, {"B:OnDidEnterScene"}), ElementsAre("B:OnDidEnterScene"));
    Step(2, kStep);
    if (std::string(row.transition) == "Fade") {
      EXPECT_EQ(GUISceneFader::Instance()->fadeColor.a, 0);
    } else {
      EXPECT_FALSE(GUISceneSpotlight::spotlight()->activeSelf());
    }
  }
}

TEST_F(SceneTest, AMissingSpotlightIsReportedAndTheChangeGoesOn) {
  EnterFirst("A");
  Scene::SetTransitionName("Spotlight");
  Scene::ChangeTo("B");
  Step(15, kStep);
  // No template is registered here. The leave step and the enter step each try to load the
  // spotlight, hence two reports, and B is still entered after them.
  EXPECT_THAT(Only(journal, {"assert:", "B:OnDidEnterScene"}),
              ElementsAre("assert:Not_Find_Resource_\"Spotlight\"", "assert:Not_Find_Resource_\"Spotlight\"",
                          "B:OnDidEnterScene"));
  EXPECT_EQ(Scene::CurrentScene(), Scene::FindScene("B"));
}

}  // namespace
}  // namespace scene_testing
