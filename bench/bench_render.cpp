// One frame of the headless render walk: two cameras over 2,000 sprites and 200 text meshes, a
// canvas of 300 images and labels, and an OnGUI fader; then the canvas hit test under a point.
// The scene is about ten times what a screen of the game draws. Targets (Release): a frame under
// 3 ms, a hit test under 0.15 ms, no heap allocation per frame in steady state.

#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/gui.h"
#include "engine/render/headless_render_backend.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "puzzle/puzzle_templates.h"

namespace {

using namespace engine;

// Draws a translucent black label over 640 x 960 on each GUI pass. The texture is made once with
// the component, since creating it in OnGUI would add allocations to the frames being counted.
class Fader : public Component {
 public:
  void OnGUI() override {
    GUI::SetColor(Color(0, 0, 0, 0.3f));
    GUI::Label(Rect(0, 0, 640, 960), texture);
  }
  std::shared_ptr<Texture2D> texture = Texture2D::Create(4, 4);
};

// Google Benchmark may call a benchmark function several times while it settles the iteration
// count, so the scene starts from a Reset instead of piling up on an earlier one.
HeadlessRenderBackend* BuildScene() {
  Log::SetEcho(false);
  Engine::Reset();
  auto* backend = HeadlessRenderBackend::Install();
  for (int c = 0; c < 2; ++c) {
    GameObject* cam = GameObject::Create(c ? "PopupCam" : "SceneCam");
    cam->transform().SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<Camera>();
    camera->SetOrthographicSize(10);
    camera->SetDepth(static_cast<float>(c));
    // One layer per camera: SceneCam gets mask 1 for layer 0, PopupCam mask 2 for layer 1.
    camera->SetCullingMask(1u << c);
  }
  RegisterBubbleSprites();
  const char* colours[] = {"bbl_red", "bbl_green", "bbl_blue", "bbl_orange", "bbl_pink", "bbl_sky"};
  for (int i = 0; i < 2000; ++i) {
    GameObject* go = GameObject::Create("bubble");
    // Every tenth bubble goes to PopupCam's layer, 200 of the 2,000.
    go->SetLayer(i % 10 == 0 ? 1 : 0);
    // Bubble 100 lands at x 1 - 5 = -4, y 9 - 8 = 1 and z 0.02. There are only 11 x 16 places, so
    // about 11 bubbles share each one.
    go->transform().SetPosition({static_cast<float>(i % 11) - 5, static_cast<float>(i / 11 % 16) - 8, 0.01f * (i % 7)});
    go->AddComponent<SpriteRenderer>(colours[i % 6]);
  }
  for (int i = 0; i < 200; ++i) {
    GameObject* go = GameObject::Create("score");
    go->transform().SetPosition({static_cast<float>(i % 10) - 5, static_cast<float>(i / 10) - 10, -1});
    go->AddComponent<TextMesh>("+1,250");
  }
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<RectTransform>();
  canvas->AddComponent<Canvas>();
  for (int i = 0; i < 150; ++i) {
    GameObject* row = GameObject::Create("Row", canvas);
    auto* rt = row->AddComponent<RectTransform>();
    // Rows run from -450 to 444, 6 apart but 40 high, so a point well inside the stack is covered
    // by six or seven of them.
    rt->SetAnchoredPosition({0, static_cast<float>(i * 6 - 450)});
    rt->SetSizeDelta({600, 40});
    row->AddComponent<Image>("panel");
    GameObject* label = GameObject::Create("Name", row);
    label->AddComponent<RectTransform>()->StretchToParent();
    auto* text = label->AddComponent<Text>("Player name");
    text->SetResizeTextForBestFit(true);
  }
  GameObject::Create("Fader")->AddComponent<Fader>();
  Engine::Get().Step(1.0f / 60);
  Engine::Get().Step(1.0f / 60);  // warm every buffer
  return backend;
}

void BM_RenderFrame(benchmark::State& state) {
  HeadlessRenderBackend* backend = BuildScene();
  // Read after BuildScene, so building and warming the scene stay out of the count.
  long before = bench::allocations.load();
  int64_t frames = 0;
  for (auto _ : state) {
    Engine::Get().Step(1.0f / 60);
    ++frames;
  }
  state.counters["items"] = static_cast<double>(backend->lastFrame().items().size());
  // Divided as doubles, so one allocation in 100 frames shows as 0.01 instead of vanishing.
  state.counters["allocs/frame"] = static_cast<double>(bench::allocations.load() - before) / static_cast<double>(frames);
  Engine::Reset();
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);

// No frame runs inside the loop: each pass queries the layout left by BuildScene's two steps, at
// the middle of a 640 x 960 area.
void BM_CanvasHitTest(benchmark::State& state) {
  BuildScene();
  for (auto _ : state) benchmark::DoNotOptimize(EventSystem::Raycast({320, 480}));
  Engine::Reset();
}
BENCHMARK(BM_CanvasHitTest)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
