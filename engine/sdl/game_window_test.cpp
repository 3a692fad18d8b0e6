/*
 * Opens a real GameWindow under SDL's dummy video driver and checks what the engine draws into it.
 * The fixture attaches the window to the engine and sets up a camera and one green ball, so Step
 * renders frames through the window's backend and ReadContent gives back the pixels. A resized or
 * exposed window takes effect only once PumpEvents has run, so the tests that change the window
 * pump before they step or compare. The backend's counters of presented and kept frames show
 * whether a picture was drawn again.
 */
#include "engine/sdl/game_window.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/sdl/sdl_render_backend.h"
#include "engine/test_support.h"

namespace engine::sdl {
namespace {

constexpr Color kGreen{0.30f, 0.80f, 0.25f, 1};

// SDL's dummy video driver: a real window and renderer with no display behind them.
class GameWindowTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    // SDL reads the driver's name when its video starts, so this must come before
    // GameWindow::Open.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    EngineTest::SetUp();
    WindowSettings settings;
    // Shrinking to the display would change the 640 x 960 that the tests' sizes and pixel
    // positions rest on.
    settings.fitToDisplay = false;
    settings.audio = false;
    std::string error;
    window_ = GameWindow::Open(settings, &error);
    ASSERT_TRUE(window_) << error;
    window_->AttachTo(Engine::Get());
    GameObject* cam = GameObject::Create("Main Camera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->SetOrthographicSize(10);
    // The ball sits in the middle of the view, which is content pixel (320, 480), the one the
    // tests read.
    GameObject::Create("Ball")->AddComponent<SpriteRenderer>("particle")->SetColor(kGreen);
  }
  void TearDown() override {
    // The window goes before the engine's own teardown, since its destructor still asks
    // Engine::Get() for the backend it attached and takes it out.
    window_.reset();
    EngineTest::TearDown();
  }
  std::unique_ptr<GameWindow> window_;
};

TEST_F(GameWindowTest, OpensTitledPortraitAndResizable) {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_->window(), &w, &h);
  EXPECT_EQ(std::string(SDL_GetWindowTitle(window_->window())), "Gleamwhirl");
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 960);
  EXPECT_NE(SDL_GetWindowFlags(window_->window()) & SDL_WINDOW_RESIZABLE, 0u);
}

TEST_F(GameWindowTest, EachFrameIsDrawnIntoTheWindow) {
  Step(2);
  auto img = window_->renderer().ReadContent();
  ASSERT_TRUE(img);
  EXPECT_EQ(img->width(), 640);
  EXPECT_EQ(img->At(320, 480), kGreen.ToColor32());
}

TEST_F(GameWindowTest, AWiderWindowLetterboxesTheContent) {
  SDL_SetWindowSize(window_->window(), 800, 960);
  window_->PumpEvents();
  // The height limits the scale, min(800 / 640, 960 / 960) = 1, which leaves (800 - 640) / 2 = 80
  // pixels for each side bar.
  EXPECT_FLOAT_EQ(window_->letterbox().offsetX, 80);
  EXPECT_FLOAT_EQ(window_->letterbox().scale, 1);
  Step();
  auto img = window_->renderer().ReadContent();
  ASSERT_TRUE(img);
  EXPECT_EQ(img->width(), 640);
  EXPECT_EQ(img->At(320, 480), kGreen.ToColor32());
}

// A window made wider than high is a phone turned sideways: the screen turns with it while the game
// lets it rotate, and the content takes the screen's new size; otherwise the portrait content stays.
TEST_F(GameWindowTest, TurningTheWindowTurnsTheScreenWhereAutoRotationAllows) {
  for (ScreenOrientation requested : {ScreenOrientation::AutoRotation, ScreenOrientation::Portrait}) {
    const bool turns = requested == ScreenOrientation::AutoRotation;
    SCOPED_TRACE(turns ? "auto-rotation" : "fixed portrait");
    // Back to portrait on each pass: a window still at 1200 x 800 from the pass before would
    // report no new shape.
    SDL_SetWindowSize(window_->window(), 640, 960);
    window_->PumpEvents();
    Screen::SetOrientation(requested);
    SDL_SetWindowSize(window_->window(), 1200, 800);
    window_->PumpEvents();
    EXPECT_EQ(Screen::orientation(), turns ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::width(), turns ? 960 : 640);
    EXPECT_EQ(window_->letterbox().contentWidth, turns ? 960 : 640);
    EXPECT_EQ(window_->letterbox().contentHeight, turns ? 640 : 960);
    Step();
    auto img = window_->renderer().ReadContent();
    ASSERT_TRUE(img);
    // Turned, 960 x 640 content fills 1200 x 800 at scale 1.25. Upright, 640 x 960 content gets
    // 800 / 960, and 640 times that is 533 whole pixels.
    EXPECT_EQ(img->width(), turns ? 1200 : 533);  // the content scaled to the window's height
    EXPECT_EQ(img->height(), 800);
    Screen::SetOrientation(ScreenOrientation::Portrait);  // the game holds it upright again
    window_->PumpEvents();
    EXPECT_EQ(window_->letterbox().contentWidth, 640);
  }
}

// The same picture is not drawn twice; a change, a new window size or an exposed window is drawn.
TEST_F(GameWindowTest, AStillFrameIsLeftOnScreenUntilThePictureOrTheWindowChanges) {
  const SdlRenderBackend* backend = window_->backend();
  ASSERT_NE(backend, nullptr);
  EXPECT_EQ(window_->rendererName(), "software");
  Step(3);
  // Of three equal frames the first is presented and two are kept.
  EXPECT_EQ(backend->framesPresented(), 1);
  EXPECT_EQ(backend->framesKept(), 2);
  auto img = window_->renderer().ReadContent();
  ASSERT_TRUE(img);
  EXPECT_EQ(img->At(320, 480), kGreen.ToColor32()) << "the kept picture is still there";

  GameObject::Find("Ball")->transform().SetPosition({0.5f, 0, 0});
  Step(2);
  EXPECT_EQ(backend->framesPresented(), 2);

  SDL_SetWindowSize(window_->window(), 700, 960);
  window_->PumpEvents();
  Step();
  EXPECT_EQ(backend->framesPresented(), 3);

  SDL_Event exposed{};
  exposed.type = SDL_WINDOWEVENT;
  exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
  exposed.window.windowID = SDL_GetWindowID(window_->window());
  SDL_PushEvent(&exposed);
  window_->PumpEvents();
  Step(2);
  // The exposed window costs one more drawing and the second step is kept, so the eight frames
  // stepped in this test come to 4 presented and 4 kept.
  EXPECT_EQ(backend->framesPresented(), 4);
  EXPECT_EQ(backend->framesKept(), 4);
}

TEST_F(GameWindowTest, TheQuitEventEndsTheGameAndClosingDetachesTheBackend) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  window_->PumpEvents();
  EXPECT_TRUE(Engine::Get().quitRequested());
  // The destructor detaches the backend here, and the reset in TearDown then finds nothing left to
  // close.
  window_.reset();
  EXPECT_EQ(Engine::Get().renderBackend(), nullptr);
  Step();  // nothing draws into a closed window
}

}  // namespace
}  // namespace engine::sdl
