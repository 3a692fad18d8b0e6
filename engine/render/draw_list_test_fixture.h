#pragma once
// Shared by the draw-list tests: a fresh world drawing into the headless backend, with helpers that
// make cameras, sprites and immediate-mode layers.

#include <string>

#include "engine/render/camera.h"
#include "engine/render/gui.h"
#include "engine/render/headless_render_backend.h"
#include "engine/render/sprite_renderer.h"
#include "engine/test_support.h"

namespace engine::testing {

class DrawListFixture : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    backend_ = HeadlessRenderBackend::Install();
  }
  Camera* MakeCamera(const std::string& name, float depth, unsigned mask) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition({0, 0, -10});
    auto* cam = go->AddComponent<Camera>();
    cam->SetOrthographicSize(10);
    cam->SetDepth(depth);
    cam->SetCullingMask(mask);
    return cam;
  }
  SpriteRenderer* Sprite(const std::string& name, Vector3 pos, int order = 0, int layer = 0) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->transform().SetPosition(pos);
    auto* s = go->AddComponent<SpriteRenderer>("white");
    s->SetSortingOrder(order);
    return s;
  }
  const DrawList& Frame() const { return backend_->lastFrame(); }
  HeadlessRenderBackend* backend_ = nullptr;
};

// A full-screen half-black label at a GUI depth.
class Fader : public Component {
 public:
  Fader(int depth, std::string label) : depth_(depth), label_(std::move(label)) {}
  void OnGUI() override {
    GUI::SetDepth(depth_);
    GUI::SetColor(Color(0, 0, 0, 0.5f));
    GUI::Label(Rect(0, 0, 640, 960), label_);
  }

 private:
  int depth_;
  std::string label_;
};

}  // namespace engine::testing
