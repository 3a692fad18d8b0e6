/*
 * Feeds hand-made SDL mouse and key events through a window event handler into the running engine,
 * and checks what the game's input manager announces. The fixture's listeners write each
 * announcement to a journal in order, and the test compares that journal as a whole, so an extra,
 * missing or reordered event fails it.
 */
#include "app/game_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/sdl/window_events.h"
#include "engine/test_support.h"
#include "scene/input_manager.h"

namespace app {
namespace {

SDL_Event Button(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  return e;
}

// The window's own events, as SDL delivers them, reach the game through InputManager.
class GameInputTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Every size is 640x960, so window pixels map one to one and only the y direction changes.
    window.SetLetterbox(engine::sdl::Letterbox::Fit(640, 960, 640, 960, 640, 960));
    InstallGameInput();
    InputManager::onMouseDown.AddListener([this](engine::Vector3 p) { Add("down", p); });
    InputManager::onMouseUp.AddListener([this](engine::Vector3 p) { Add("up", p); });
    InputManager::onEscape.AddListener([this] { journal.push_back("escape"); });
  }
  void Add(const char* what, engine::Vector3 p) {
    // The casts drop fractions, which keeps the entries exact text such as "down 100,800".
    journal.push_back(std::string(what) + " " + std::to_string(static_cast<int>(p.x)) + "," +
                      std::to_string(static_cast<int>(p.y)));
  }
  void Frame(const SDL_Event& e, float dt = kDt) {
    // The event goes in before the step, so that this frame's update can see it.
    window.Handle(e);
    Step(1, dt);
  }
  engine::sdl::WindowEvents window;
  std::vector<std::string> journal;
};

TEST_F(GameInputTest, TheMouseIsTheFingerAndEscapeTheBackKey) {
  EXPECT_EQ(InstallGameInput(), InstallGameInput());  // one for the run
  Frame(Button(SDL_MOUSEBUTTONDOWN, 100, 160));  // window pixels from the top left
  Frame(Button(SDL_MOUSEBUTTONUP, 100, 160));
  Step(60);  // more than the back key's 0.6 s
  Frame(Key(SDL_KEYDOWN, SDLK_ESCAPE));
  Frame(Key(SDL_KEYUP, SDLK_ESCAPE));
  // y counts from the bottom here: 960 - 160 = 800. Escape's press and release together give one
  // entry.
  EXPECT_EQ(journal, (std::vector<std::string>{"down 100,800", "up 100,800", "escape"}));
}

}  // namespace
}  // namespace app
