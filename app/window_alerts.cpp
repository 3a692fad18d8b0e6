/*
 * Routes platform alerts to a message box; the handler passes the answer on before it returns.
 */
#include "app/window_alerts.h"

#include <optional>
#include <string>

#include "engine/log.h"
#include "engine/sdl/message_box.h"
#include "platform/alert_presenter.h"

namespace app {

void InstallWindowAlerts(SDL_Window* window) {
  using Hollyfen::AlertPresenter;
  if (!window) {
    AlertPresenter::SetShow(nullptr);
    return;
  }
  // The handler keeps the raw window pointer, so install another handler or null before the window
  // is destroyed.
  AlertPresenter::SetShow([window](const AlertPresenter::Alert& alert, AlertPresenter::Answer answer) {
    std::string why;
    std::optional<bool> chosen = engine::sdl::MessageBox::Ask(window, alert.title, alert.message,
                                                              alert.positiveButton, alert.negativeButton, &why);
    if (!chosen) engine::Log::Warning("SystemAlert could not be shown (" + why + "), answered no: " + alert.title);
    answer(chosen.value_or(false));
  });
}

}  // namespace app
