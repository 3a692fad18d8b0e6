// CPU time of one rendered frame offscreen through the SDL software renderer: a board of 200 bubble
// sprites, 20 text labels and one canvas panel, from the engine's step to the last pixel. Target
// (Release, the CI machine): under 4 ms a frame; a steady frame makes no texture and no heap
// allocation of ours.

#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/sdl/sdl_render_backend.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "puzzle/puzzle_templates.h"

namespace {

using namespace engine;

void BuildBoard() {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->transform().SetPosition({0, 0, -10});
  cam->AddComponent<Camera>()->SetOrthographicSize(10);
  // Eleven bubbles a row across the 640-pixel screen, odd rows shifted by half a bubble.
  RegisterBubbleSprites();
  const char* colours[] = {"bbl_red", "bbl_green", "bbl_blue", "bbl_orange", "bbl_pink", "bbl_sky"};
  const float step = 640.0f / 11 / 48;  // world units per bubble
  for (int i = 0; i < 200; ++i) {
    int row = i / 11, col = i % 11;
    GameObject* go = GameObject::Create("bubble");
    go->transform().SetPosition({-6.6667f + step * (col + 0.5f + (row % 2) * 0.5f), 9.5f - row * step * 0.87f, 0});
    go->transform().SetLocalScale({step, step, 1});  // a bubble is one unit across
    go->AddComponent<SpriteRenderer>(colours[(i * 7 + row) % 6]);
  }
  for (int i = 0; i < 20; ++i) {
    GameObject* go = GameObject::Create("score");
    go->transform().SetPosition({static_cast<float>(i % 4) * 3 - 4.5f, -4.0f - static_cast<float>(i / 4), -1});
    go->AddComponent<TextMesh>(i % 2 ? "+1,250" : "Combo x3")->SetCharacterSize(0.05f);
  }
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<RectTransform>();
  canvas->AddComponent<Canvas>();
  GameObject* panel = GameObject::Create("Panel", canvas);
  auto* rt = panel->AddComponent<RectTransform>();
  rt->SetAnchoredPosition({0, -360});
  rt->SetSizeDelta({560, 200});
  panel->AddComponent<Image>("panel")->SetType(Image::Type::Sliced);
}

void BM_SoftwareRenderedFrame(benchmark::State& state) {
  Log::SetEcho(false);
  Engine::Reset();
  auto renderer = sdl::SdlRenderer::CreateOffscreen(640, 960);
  if (!renderer) {
    state.SkipWithError("no software renderer");
    return;
  }
  Engine::Get().SetRenderBackend(std::make_unique<sdl::SdlRenderBackend>(*renderer));
  BuildBoard();
  Engine::Get().Step(1.0f / 60);  // every texture made once
  Engine::Get().Step(1.0f / 60);  // and every buffer grown
  int64_t madeBefore = renderer->stats().texturesCreated;
  long allocsBefore = bench::allocations.load();
  int64_t frames = 0;
  for (auto _ : state) {
    Engine::Get().Step(1.0f / 60);
    ++frames;
  }
  state.counters["items"] = renderer->stats().itemsDrawn;
  state.counters["allocs/frame"] = static_cast<double>(bench::allocations.load() - allocsBefore) / static_cast<double>(frames);
  state.counters["textures/frame"] =
      static_cast<double>(renderer->stats().texturesCreated - madeBefore) / static_cast<double>(frames);
  Engine::Get().SetRenderBackend(nullptr);
  Engine::Reset();
}
BENCHMARK(BM_SoftwareRenderedFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
