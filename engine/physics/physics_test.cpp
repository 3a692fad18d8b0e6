/*
 * Tests ray casts through real scene objects: order of hits, range, layers, transforms and rays
 * made by a camera. The fixture builds boxes whose tag equals their name, so a hit can be
 * recognised by its tag. Most casts share one ray along +z, and the expected distances follow from
 * where the front faces lie.
 */
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/test_support.h"

namespace engine {
namespace {

class PhysicsTest : public testing::EngineTest {
 protected:
  BoxCollider* Box(const std::string& tag, Vector3 position, Vector3 size = {1, 1, 1}) {
    GameObject* go = GameObject::Create(tag);
    go->SetTag(tag);
    go->transform().SetPosition(position);
    return go->AddComponent<BoxCollider>(Vector3::zero(), size);
  }
  static std::vector<std::string> Tags(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> out;
    for (const RaycastHit& h : hits) out.push_back(h.gameObject()->tag() + "@" + std::to_string(h.distance));
    return out;
  }
  // A unit box centred at z has its front face at z - 0.5, so this ray meets it at distance z +
  // 9.5.
  const Ray forward_{{0, 0, -10}, {0, 0, 1}};
};

TEST_F(PhysicsTest, HitsAreNearestFirstAndSkipDisabledAndInactiveColliders) {
  Box("far", {0, 0, 10});
  Box("curtain", {0, 0, 0});
  Box("mid", {0, 0, 5});
  Box("disabled", {0, 0, -2})->SetEnabled(false);
  Box("inactive", {0, 0, -3})->gameObject()->SetActive(false);
  Box("aside", {3, 0, 0});

  // The boxes were made in the order far, curtain, mid, so the result shows sorting and not
  // creation order. "aside" covers x from 2.5 to 3.5 and is missed.
  EXPECT_EQ(Tags(Physics::RaycastAll(forward_)),
            (std::vector<std::string>{"curtain@9.500000", "mid@14.500000", "far@19.500000"}));
  // The limit of 15 keeps mid at 14.5 and drops far at 19.5.
  EXPECT_EQ(Tags(Physics::RaycastAll(forward_, 15)), (std::vector<std::string>{"curtain@9.500000", "mid@14.500000"}));

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(forward_, &hit));
  EXPECT_TRUE(hit.gameObject()->CompareTag("curtain"));
  EXPECT_EQ(hit.point, Vector3(0, 0, -0.5f));
  EXPECT_EQ(hit.normal, Vector3(0, 0, -1));

  // Switching the front one off uncovers the next; a ray that misses everything hits nothing.
  GameObject::FindWithTag("curtain")->GetComponent<BoxCollider>()->SetEnabled(false);
  ASSERT_TRUE(Physics::Raycast(forward_, &hit));
  EXPECT_TRUE(hit.gameObject()->CompareTag("mid"));
  EXPECT_FALSE(Physics::Raycast(Ray({0, 5, -10}, {0, 0, 1})));
}

TEST_F(PhysicsTest, CollidersTurnScaleAndOffsetWithTheirObject) {
  struct Case {
    const char* name;
    Vector3 scale, euler, center;
    Vector3 rayOrigin;
    bool hits;
    float distance;
  };
  // Scale 2 moves the side to x = 1 and the front to z = -1, hence a hit at 0.9 and distance 9.
  // Turned by 45 degrees, the unit box reaches x = 0.707, past 0.6. The offset box covers y from
  // 1.5 to 2.5.
  const Case cases[] = {
      {"scaled up reaches further", {2, 2, 2}, {}, {}, {0.9f, 0, -10}, true, 9},
      {"unscaled misses there", {1, 1, 1}, {}, {}, {0.9f, 0, -10}, false, 0},
      {"turned 45 degrees reaches its corner", {1, 1, 1}, {0, 0, 45}, {}, {0.6f, 0, -10}, true, 9.5f},
      {"centre offset moves the box", {1, 1, 1}, {}, {0, 2, 0}, {0, 2.2f, -10}, true, 9.5f},
      {"scaled to nothing is never hit", {0, 1, 1}, {}, {}, {0, 0, -10}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoxCollider* box = Box("box", {});
    box->transform().SetLocalScale(c.scale);
    box->transform().SetEulerAngles(c.euler);
    box->SetCenter(c.center);
    RaycastHit hit;
    EXPECT_EQ(Physics::Raycast(Ray(c.rayOrigin, {0, 0, 1}), &hit), c.hits);
    if (c.hits) {
      EXPECT_NEAR(hit.distance, c.distance, 1e-4);
    }
    // The box must go at once, or it would still stand in the way of the next case's ray.
    Object::DestroyImmediate(box->gameObject());
  }
}

TEST_F(PhysicsTest, ARayStartingInsideABoxDoesNotHitIt) {
  Box("around", {0, 0, 0}, {4, 4, 4});
  Box("ahead", {0, 0, 5});
  RaycastHit hit;
  // The surrounding box is entered at t = -2, which is refused, so the box ahead is met at 4.5.
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), &hit));
  EXPECT_TRUE(hit.gameObject()->CompareTag("ahead"));
}

TEST_F(PhysicsTest, LayerMasksFilterAndIgnoreRaycastIsSkippedByDefault) {
  Box("ignored", {0, 0, 0})->gameObject()->SetLayer(2);
  Box("ui", {0, 0, 5})->gameObject()->SetLayer(5);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(forward_, &hit));
  EXPECT_TRUE(hit.gameObject()->CompareTag("ui"));
  ASSERT_TRUE(Physics::Raycast(forward_, &hit, Physics::kInfinity, Physics::kAllLayers));
  EXPECT_TRUE(hit.gameObject()->CompareTag("ignored"));
  // Only layer 0 is in this mask, while the boxes are on layers 2 and 5.
  EXPECT_FALSE(Physics::Raycast(forward_, &hit, Physics::kInfinity, 1u << 0));
}

TEST_F(PhysicsTest, ATouchRayFromTheCameraMeetsTheBoxUnderTheFinger) {
  GameObject* camGo = GameObject::Create("Cam");
  camGo->transform().SetPosition({0, 0, -10});
  auto* cam = camGo->AddComponent<Camera>();
  // 960 pixels at 48 per unit show 20 world units, twice the size set here.
  cam->SetOrthographicSize(10);
  Box("button", {3, -4, 0});
  RaycastHit hit;
  // World (3, -4) is pixel (320 + 3 * 48, 480 - 4 * 48) on the 640 x 960 screen.
  EXPECT_TRUE(Physics::Raycast(cam->ScreenPointToRay({464, 288, 0}), &hit));
  // The screen centre is world (0, 0), outside the button's x range of 2.5 to 3.5.
  EXPECT_FALSE(Physics::Raycast(cam->ScreenPointToRay({320, 480, 0}), &hit));
}

}  // namespace
}  // namespace engine
