/*
 * Checks what a Stretcher does to sliced and tiled sprites, simple sprites, plain meshes and
 * objects with no renderer, and that BGStretch leaves a sprite alone. Each stretching case builds
 * a camera and an object, then Stretch attaches the component and steps the engine so that Start
 * runs. The results are read from the dimensions or scales afterwards.
 */
#include "scene/stretcher.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/test_support.h"
#include "scene/bg_stretch.h"

namespace {

using engine::AutoScaleMode;
using engine::GameObject;
using engine::SpriteDrawMode;
using engine::Vector2;
using engine::Vector3;

class StretcherTest : public engine::testing::EngineTest {
 protected:
  engine::ToolkitCamera* Camera(AutoScaleMode mode) {
    auto* cam = GameObject::Create("cam")->AddComponent<engine::ToolkitCamera>();
    cam->SetAutoScaleMode(mode);
    return cam;
  }
  // The fields are filled in before the step because Start reads them then; setting them later
  // would not change the result.
  Stretcher* Stretch(GameObject* go, engine::ToolkitCamera* cam, STRETCH_SIDE side, bool rateMaintain) {
    auto* s = go->AddComponent<Stretcher>();
    s->cam = cam;
    s->side = side;
    s->rateMaintain = rateMaintain;
    Step();  // it acts when it starts
    return s;
  }
};

// On 1080 x 1920 against the native 640 x 960: fit height gives f = 540, fit width f = 1137.78.
TEST_F(StretcherTest, SlicedAndTiledSpritesTakeDimensionsByModeSideAndProportion) {
  struct Row {
    AutoScaleMode mode;
    STRETCH_SIDE side;
    bool rateMaintain;
    Vector2 expected;
  };
  const float fw = 1920.0f * 640 / 1080;
  // Every row starts from 200 x 100. Keeping proportion scales the height with the width: 100 *
  // 540 / 200 = 270 for fit height, 100 * 640 / 200 = 320 for fit width. The FitVisible row takes
  // the default branch, which returns the dimensions unchanged.
  const Row rows[] = {
      {AutoScaleMode::FitHeight, STRETCH_SIDE::BOTH, true, {540, 960}},
      {AutoScaleMode::FitHeight, STRETCH_SIDE::HORIZONTAL, true, {540, 270}},
      {AutoScaleMode::FitHeight, STRETCH_SIDE::HORIZONTAL, false, {540, 100}},
      {AutoScaleMode::FitHeight, STRETCH_SIDE::VIRTICAL, false, {200, 960}},
      {AutoScaleMode::FitWidth, STRETCH_SIDE::BOTH, true, {640, fw}},
      {AutoScaleMode::FitWidth, STRETCH_SIDE::HORIZONTAL, true, {640, 320}},
      {AutoScaleMode::FitWidth, STRETCH_SIDE::HORIZONTAL, false, {640, 100}},
      {AutoScaleMode::FitWidth, STRETCH_SIDE::VIRTICAL, true, {200, fw}},
      {AutoScaleMode::FitWidth, STRETCH_SIDE::VIRTICAL, false, {200, 100}},
      {AutoScaleMode::FitVisible, STRETCH_SIDE::BOTH, true, {200, 100}},
  };
  // Both modes must give the same numbers, since Start only asks whether the mode is Simple.
  for (SpriteDrawMode drawMode : {SpriteDrawMode::Sliced, SpriteDrawMode::Tiled})
    for (const Row& r : rows) {
      SCOPED_TRACE(::testing::Message() << "draw " << static_cast<int>(drawMode) << " mode " << static_cast<int>(r.mode)
                                        << " side " << static_cast<int>(r.side) << " keep " << r.rateMaintain);
      // Each row starts from a reset engine, so cameras and sprites of earlier rows play no part;
      // the resolution is set after the reset for the same reason.
      engine::Engine::Reset();
      engine::Screen::SetResolution(1080, 1920);
      GameObject* go = GameObject::Create("bg");
      auto* sprite = go->AddComponent<engine::SpriteRenderer>("white");
      sprite->SetDrawMode(drawMode);
      sprite->SetDimensions({200, 100});
      Stretch(go, Camera(r.mode), r.side, r.rateMaintain);
      EXPECT_NEAR(sprite->dimensions().x, r.expected.x, 1e-2);
      EXPECT_NEAR(sprite->dimensions().y, r.expected.y, 1e-2);
    }
}

// The two cameras disagree on purpose: the camera's own fit width would give 640 x 1137.78, while
// the settings camera's fit height gives the expected 540 x 960.
TEST_F(StretcherTest, ACameraThatInheritsSettingsStretchesByTheSettingsCamera) {
  engine::Screen::SetResolution(1080, 1920);
  auto* settings = Camera(AutoScaleMode::FitHeight);
  auto* cam = Camera(AutoScaleMode::FitWidth);
  cam->SetInheritSettings(settings);
  GameObject* go = GameObject::Create("bg");
  auto* sprite = go->AddComponent<engine::SpriteRenderer>("white");
  sprite->SetDrawMode(SpriteDrawMode::Sliced);
  sprite->SetDimensions({200, 100});
  Stretch(go, cam, STRETCH_SIDE::BOTH, true);
  EXPECT_NEAR(sprite->dimensions().x, 540, 1e-2);
  EXPECT_NEAR(sprite->dimensions().y, 960, 1e-2);
}

// A simple sprite (8 x 8 pixels, 1/6 unit) is scaled on its sprite scale to the 13.33 x 20 view, a
// plain mesh (1 x 2 units) on its object's scale; neither side nor proportion matters.
TEST_F(StretcherTest, OtherRenderersAreStretchedByScaleOverTheScreen) {
  auto* cam = Camera(AutoScaleMode::FitVisible);
  GameObject* simple = GameObject::Create("simple");
  // This scale and the sprite scale below start away from one to show that both are reset before
  // measuring. The expected values are 13.33 / (1/6) = 80 and 20 / (1/6) = 120; measured with 5 *
  // 2 still applied, they would come out ten times smaller.
  simple->transform().SetLocalScale({5, 5, 5});
  auto* sprite = simple->AddComponent<engine::SpriteRenderer>("white");
  sprite->SetScale({2, 2, 1});
  Stretch(simple, cam, STRETCH_SIDE::VIRTICAL, false);
  EXPECT_EQ(simple->transform().localScale(), Vector3::one());
  EXPECT_NEAR(sprite->scale().x, 80, 1e-3);
  EXPECT_NEAR(sprite->scale().y, 120, 1e-3);

  GameObject* plain = GameObject::Create("plain");
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->SetVertices({{-0.5f, -1, 0}, {0.5f, -1, 0}, {-0.5f, 1, 0}, {0.5f, 1, 0}});
  mesh->SetTriangles({0, 2, 1, 2, 3, 1});
  plain->AddComponent<engine::MeshFilter>(mesh);
  plain->AddComponent<engine::MeshRenderer>();
  // With the 3 reset first, the mesh measures 1 x 2, so the scales are 13.33 / 1 and 20 / 2 = 10.
  // The old z of 3 is not restored: the stretch always sets z to 1.
  plain->transform().SetLocalScale({3, 3, 3});
  Stretch(plain, cam, STRETCH_SIDE::BOTH, true);
  EXPECT_NEAR(plain->transform().localScale().x, 13.3333f, 1e-3);
  EXPECT_NEAR(plain->transform().localScale().y, 10, 1e-3);
  EXPECT_EQ(plain->transform().localScale().z, 1);

  // With no renderer, Start returns before it resets the scale, so the 3 on each axis survives.
  GameObject* nothing = GameObject::Create("nothing");
  nothing->transform().SetLocalScale({3, 3, 3});
  Stretch(nothing, cam, STRETCH_SIDE::BOTH, true);
  EXPECT_EQ(nothing->transform().localScale(), Vector3(3, 3, 3));
}

// Neither the frame step nor the direct call to StretchScale may touch the dimensions, even with a
// fit-height camera and a sliced sprite, a pair that a Stretcher would resize.
TEST_F(StretcherTest, TheBackgroundStretcherLeavesItsSpriteAsAuthored) {
  GameObject* go = GameObject::Create("bg");
  auto* sprite = go->AddComponent<engine::SpriteRenderer>("white");
  sprite->SetDrawMode(SpriteDrawMode::Sliced);
  sprite->SetDimensions({200, 100});
  auto* bg = go->AddComponent<BGStretch>();
  bg->cam = Camera(AutoScaleMode::FitHeight);
  Step();
  bg->StretchScale();
  EXPECT_EQ(sprite->dimensions(), Vector2(200, 100));
}

}  // namespace
