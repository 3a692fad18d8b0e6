#include "app/window_alerts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/sdl/game_window.h"
#include "engine/test_support.h"
#include "platform/alert_presenter.h"
#include "platform/platform.h"

namespace app {
namespace {

using Hollyfen::AlertPresenter;

// SDL's dummy video driver has a window but no dialogs: the alert goes through the message box, which
// says it cannot be shown, and the caller still gets its answer at once.
TEST(WindowAlerts, AnAlertThatNoBoxCanShowIsAnsweredNoAtOnce) {
  for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* d = std::getenv(display); d && *d) GTEST_SKIP() << "a real dialog would wait for a person";
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  engine::Engine::Reset();
  engine::sdl::WindowSettings settings;
  settings.audio = false;
  std::string error;
  auto window = engine::sdl::GameWindow::Open(settings, &error);
  ASSERT_TRUE(window) << error;
  InstallWindowAlerts(window->window());

  engine::LogCapture logs;
  std::vector<bool> answers;
  Hollyfen::Platform::SystemAlert("Leave?", "Unsaved changes", "Leave", "Stay", [&](bool yes) { answers.push_back(yes); });
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_FALSE(AlertPresenter::IsShowing());
  EXPECT_EQ(AlertPresenter::Recorded(), (std::vector<AlertPresenter::Alert>{{"Leave?", "Unsaved changes", "Leave", "Stay"}}));
  ASSERT_EQ(logs.Messages(engine::LogType::Warning).size(), 1u);
  EXPECT_EQ(logs.Messages(engine::LogType::Warning)[0].rfind("SystemAlert could not be shown (", 0), 0u);

  InstallWindowAlerts(nullptr);
  window.reset();
  engine::Engine::Reset();
}

}  // namespace
}  // namespace app
