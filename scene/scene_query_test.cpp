// The manager's set-up and its lookups over the scene tree.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/toolkit_camera.h"
#include "scene/scene_test_fixture.h"

namespace scene_testing {
namespace {

using ::testing::ElementsAre;

// The second A is added to the same root, so it is found after the first and takes its place in
// the cache. The popup base is not reset between calls: the first Init gives 3, the second 4.
TEST_F(SceneTest, InitKeepsTheLaterOfTwoNamesakesAndRaisesThePopupBaseEachTime) {
  engine::GameObject* later = AddMember<ScreenRecorder>(engine::GameObject::FindWithTag("GameScene"), "A", 0);
  Scene::Init();
  EXPECT_EQ(Scene::FindScene("A"), later);
  // Init leaves the screens it finds inactive until they are entered.
  EXPECT_FALSE(later->activeSelf());
  EXPECT_EQ(Scene::popupBaseDepth(), 3);  // the overlay's camera at 2, plus one
  Scene::Init();
  EXPECT_EQ(Scene::popupBaseDepth(), 4);
}

// The upward search starts at the object and passes over parents without a handler, such as "mid".
// It looks for a handler of the wanted kind, so an object inside a popup has no screen root.
TEST_F(SceneTest, LookupsWalkUpToTheNearestHandler) {
  Scene::Init();
  journal.clear();
  engine::GameObject* a = Scene::FindScene("A");
  engine::GameObject* p1 = Scene::FindPopup("P1");
  engine::GameObject* deep = engine::GameObject::Create("deep", engine::GameObject::Create("mid", a));
  engine::GameObject* inPopup = engine::GameObject::Create("button", p1);

  EXPECT_EQ(Scene::FindSceneRoot(deep), a);
  EXPECT_EQ(Scene::FindSceneRoot(inPopup), nullptr);
  EXPECT_EQ(Scene::FindHandler<IPopupWnd>(inPopup), p1);
  EXPECT_TRUE(Scene::IsSceneRoot(a));
  EXPECT_FALSE(Scene::IsSceneRoot(deep));
  EXPECT_EQ(Scene::GetHandler(a), handlers["A"]);
  // GetHandler looks at the object itself and does not walk up, unlike FindSceneRoot above.
  EXPECT_EQ(Scene::GetHandler(deep), nullptr);
  EXPECT_EQ(Scene::FindCameraForObject(deep), a->FindChild("cam")->GetComponent<engine::Camera>());
  // The search downward includes its starting object.
  EXPECT_EQ(Scene::FindInChildren(a, "A"), a);
  EXPECT_EQ(Scene::FindInChildren(a, "deep"), deep);
  EXPECT_EQ(Scene::FindInChildren(a, "nothing"), nullptr);
  EXPECT_EQ(Scene::GetCamera(p1), p1->FindChild("cam")->GetComponent<engine::Camera>());
  // The lookups that found nothing also wrote nothing, so callers can use them as plain tests.
  EXPECT_TRUE(journal.empty());
}

// Init is not called, so no screen or popup is current. The five reports come from four calls,
// because the bare object is reported twice: for its handler and for its camera.
TEST_F(SceneTest, MissingPartsAreReportedAndYieldNone) {
  engine::GameObject* bare = engine::GameObject::Create("Bare");
  EXPECT_EQ(Scene::GetCamera(nullptr), nullptr);
  EXPECT_EQ(Scene::GetCamera(bare), nullptr);
  EXPECT_EQ(Scene::SceneCamera(), nullptr);
  EXPECT_EQ(Scene::PopupCamera(), nullptr);
  EXPECT_THAT(journal, ElementsAre("assert:Scene.GetCamera_sceneMember_is_null", "assert:'Bare'_has_no_handler.",
                                   "assert:cam_is_null", "assert:Scene.SceneCamera_:_no_screen_is_current.",
                                   "assert:Scene.PopupCamera_:_no_popup_is_current."));
}

TEST_F(SceneTest, BoundsStartAtTheObjectAndGrowOverRenderersAndColliders) {
  engine::GameObject* thing = engine::GameObject::Create("Thing");
  thing->transform().SetPosition({1, 1, 0});
  engine::GameObject* box = engine::GameObject::Create("box", thing);
  box->transform().SetLocalPosition({2, 0, 0});
  // The box has a collider but no renderer, so it counts in GetBound and not in GetRenderBound.
  box->AddComponent<engine::BoxCollider>(engine::Vector3::zero(), engine::Vector3{2, 2, 2});
  engine::GameObject* shape = engine::GameObject::Create("shape", thing);
  shape->transform().SetLocalPosition({0, 3, 0});
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->SetVertices({{-1, -1, 0}, {1, 1, 0}, {1, -1, 0}});
  mesh->SetTriangles({0, 1, 2});
  shape->AddComponent<engine::MeshFilter>(mesh);
  shape->AddComponent<engine::MeshRenderer>();

  // The minimum y is 1, not 3, because the bounds start from the position of Thing itself.
  engine::Bounds render = Scene::GetRenderBound(thing);  // (1,1,0) and the mesh over (0..2, 3..5)
  EXPECT_EQ(render.min(), (engine::Vector3{0, 1, 0}));
  EXPECT_EQ(render.max(), (engine::Vector3{2, 5, 0}));
  // The union in world space is (0..4, 0..5, -1..1), so the size is (4, 5, 2) and the middle (2,
  // 2.5, 0). The centre comes back relative to Thing at (1, 1, 0), which gives (1, 1.5, 0).
  engine::Bounds all = Scene::GetBound(thing);  // also the box over (2..4, 0..2, -1..1), centred on Thing
  EXPECT_EQ(all.center, (engine::Vector3{1, 1.5f, 0}));
  EXPECT_EQ(all.size(), (engine::Vector3{4, 5, 2}));
}

TEST_F(SceneTest, CameraSizesAndTheTopOverlayCamera) {
  Scene::Init();
  // The orthographic size is half the height: 5 gives a height of 10, and the aspect of 0.5 gives
  // a width of 5.
  EXPECT_EQ(Scene::GetCameraSizeInWorldSpace(Scene::GetCamera(Scene::FindScene("A"))), (engine::Vector2{5, 10}));
  auto* toolkit = engine::GameObject::Create("tk")->AddComponent<engine::ToolkitCamera>();
  engine::Rect extents = toolkit->ScreenExtents();
  // A toolkit camera is measured by its own screen extents instead of by orthographic size and
  // aspect.
  EXPECT_EQ(Scene::GetCameraSizeInWorldSpace(toolkit), (engine::Vector2{extents.width, extents.height}));

  // O is registered but not yet shown, and its camera does not count until it is.
  EXPECT_EQ(Scene::TopOverlayCamera(), nullptr);
  Scene::ShowOverlay("O");
  engine::Camera* overlayCam = Scene::GetCamera(Scene::FindOverlay("O"));
  EXPECT_EQ(Scene::TopOverlayCamera(), overlayCam);
  overlayCam->SetDepth(0);  // only depths above 0 count
  EXPECT_EQ(Scene::TopOverlayCamera(), nullptr);
}

TEST_F(SceneTest, TurningACameraOffAlsoUncoversTheMember) {
  EnterFirst("A");
  // The curtain is put on first, so that finding it off below can be credited to TurnOnCamera.
  Scene::SetCurtain(Scene::FindScene("A"), true);
  Scene::TurnOnCamera(Scene::FindScene("A"), false);
  EXPECT_FALSE(Scene::SceneCamera()->enabled());
  EXPECT_FALSE(CurtainOn("A"));
}

// The name is matched anywhere in the text and without regard to case, and an empty name counts as
// fast.
TEST_F(SceneTest, FastBlurIsOffOnlyForAdrenoDevices) {
  const std::vector<std::pair<std::string, bool>> rows = {
      {"", true}, {"Mali-G78", true}, {"Adreno (TM) 640", false}, {"QUALCOMM ADRENO 530", false}};
  for (const auto& [device, fast] : rows) {
    Scene::SetGraphicsDeviceName(device);
    EXPECT_EQ(Scene::SupportsFastBlur(), fast) << device;
  }
}

TEST_F(SceneTest, RegisteringAPopupTwiceIsRefused) {
  Scene::Init();
  journal.clear();
  engine::GameObject* extra = engine::GameObject::Create("Extra");
  // Registering adds the popup to the lookup and deactivates it, as the next two checks show.
  EXPECT_TRUE(Scene::RegistPopup(extra));
  EXPECT_EQ(Scene::FindPopup("Extra"), extra);
  EXPECT_FALSE(extra->activeSelf());
  // The name decides, not the object: this is a new object, refused because P1 is taken.
  EXPECT_FALSE(Scene::RegistPopup(engine::GameObject::Create("P1")));
  EXPECT_THAT(journal, ElementsAre("error:'P1' is already registered."));
  EXPECT_NE(Scene::FindPopup("P1"), extra);
}

}  // namespace
}  // namespace scene_testing
