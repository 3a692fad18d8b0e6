// The authored spotlight: its cover hides the whole view while the hole is shut and leaves the hole's
// shape open while it grows, for every shape of hole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/headless_render_backend.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "scene/gui_scene_spotlight.h"
#include "scene/scene_templates.h"
#include "scene/scene_test_fixture.h"

namespace scene_testing {
namespace {

using engine::Vector2;
using engine::Vector3;

class SpotlightMaskTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    RegisterSpotlightTemplate();
    RegisterSpotImgTemplate();
  }

  // Whether the cover is drawn over a point of the spotlight's own space (its view is centred on 0).
  static bool Covered(Vector2 p) {
    engine::GameObject* plane = GUISceneSpotlight::plane();
    const Vector3 at = plane->transform().localPosition(), scale = plane->transform().localScale();
    const Vector2 q{(p.x - at.x) / scale.x, (p.y - at.y) / scale.y};
    const engine::Mesh& mesh = *plane->GetComponent<engine::MeshFilter>()->sharedMesh();
    const std::vector<int> tris = mesh.triangles();
    auto side = [](Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
      const Vector3 a = mesh.vertices()[tris[t]], b = mesh.vertices()[tris[t + 1]], c = mesh.vertices()[tris[t + 2]];
      const Vector2 A{a.x, a.y}, B{b.x, b.y}, C{c.x, c.y};
      const float d1 = side(A, B, q), d2 = side(B, C, q), d3 = side(C, A, q);
      const bool negative = d1 < 0 || d2 < 0 || d3 < 0, positive = d1 > 0 || d2 > 0 || d3 > 0;
      if (!(negative && positive)) return true;
    }
    return false;
  }

  // The view's centre and corners (20 units high at 2:3), and a point just off the centre.
  static std::string Coverage() {
    const float w = 20.0f / 3 - 0.01f, h = 10 - 0.01f;
    std::string out;
    for (Vector2 p : {Vector2{0, 0}, Vector2{w, h}, Vector2{-w, h}, Vector2{w, -h}, Vector2{-w, -h}, Vector2{0, 2}})
      out += Covered(p) ? "#" : ".";
    return out;
  }
};

TEST_F(SpotlightMaskTest, TheCoverLeavesOnlyTheHoleOpenForEveryShape) {
  for (const char* mode : {"Spotlight", "StarSpotlight", "HexagonSpotlight", "Custom"}) {
    SCOPED_TRACE(mode);
    Restart();
    RegisterSpotlightTemplate();
    RegisterSpotImgTemplate();
    GUISceneSpotlight::Show(0.5f, mode);
    Step(1, kStep);
    EXPECT_EQ(Coverage(), "......");  // closing from past the whole view (out-quad: fast at first)
    Step(2, kStep);
    EXPECT_EQ(Coverage(), ".####.");  // only the middle is still open
    Step(3, kStep);
    EXPECT_EQ(Coverage(), "######");  // shut

    GUISceneSpotlight::Hide(0.5f, mode);
    Step(1, kStep);  // in-quad: a small hole in the middle first
    EXPECT_EQ(Coverage(), ".#####");
    Step(3, kStep);
    EXPECT_EQ(Coverage(), "......");
  }
}

TEST_F(SpotlightMaskTest, TheCoverIsDrawnByTheSpotlightsCameraInFrontOfTheScreens) {
  auto* backend = engine::HeadlessRenderBackend::Install();
  EnterFirst("A");
  GUISceneSpotlight::Show(0.5f, "Spotlight");
  Step(6, kStep);
  const engine::GameObject* plane = GUISceneSpotlight::plane();
  int covers = 0;
  for (const auto& item : backend->lastFrame().items())
    if (item.kind == engine::DrawKind::Mesh && item.sourceId == plane->GetInstanceID()) ++covers;
  EXPECT_EQ(covers, 1);
}

}  // namespace
}  // namespace scene_testing
