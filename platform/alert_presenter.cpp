#include "platform/alert_presenter.h"

#include <memory>
#include <optional>

#include "engine/engine.h"
#include "engine/time.h"
#include "platform/debugger.h"

namespace Hollyfen {
namespace {

struct Pending {
  AlertPresenter::Alert alert;
  AlertPresenter::Answer callback;
};

// A headless answer and the frame its alert was shown in.
struct Due {
  AlertPresenter::Answer answer;
  int frame;
};

struct State {
  AlertPresenter::Show show;
  std::optional<Pending> current;
  std::deque<Pending> waiting;
  int generation = 0;  // answers for an alert no longer showing are ignored
  std::vector<AlertPresenter::Alert> recorded;
  std::vector<Due> due;
  bool hooked = false;  // the current world's input phase answers `due`
};

State& S() {
  static State s;
  return s;
}

void ShowNext();

void Answer(int generation, bool positive) {
  State& s = S();
  if (!s.current || generation != s.generation) return;
  AlertPresenter::Answer cb = std::move(s.current->callback);
  s.current.reset();
  if (cb) cb(positive);
  if (!s.current) ShowNext();
}

// Once a frame, before anything else runs: answers the alerts of earlier frames. An answer that shows
// the next alert leaves it for the frame after, so an alert asked again on "no" cannot spin.
void AnswerDue() {
  State& s = S();
  if (s.due.empty()) return;
  const int frame = engine::Time::frameCount();
  std::vector<Due> now;
  std::erase_if(s.due, [&](Due& d) {
    if (d.frame >= frame) return false;
    now.push_back(std::move(d));
    return true;
  });
  for (Due& d : now) d.answer(false);
}

void DefaultShow(const AlertPresenter::Alert& alert, AlertPresenter::Answer answer) {
  // Nobody can see it: say so and answer the way a dismissed dialog would.
  Debugger::LogWarning("SystemAlert (no presenter, answered no): " + alert.title + " : " + alert.message);
  State& s = S();
  s.due.push_back({std::move(answer), engine::Time::frameCount()});
  if (!s.hooked) {
    s.hooked = true;
    engine::Engine::Get().AddPhaseHook(engine::FramePhase::Input, AnswerDue);
  }
}

void ShowNext() {
  State& s = S();
  if (s.current || s.waiting.empty()) return;
  s.current = std::move(s.waiting.front());
  s.waiting.pop_front();
  int generation = ++s.generation;
  AlertPresenter::Answer answer = [generation](bool positive) { Answer(generation, positive); };
  // A copy: a presenter that answers at once ends the current alert while it is being shown.
  const AlertPresenter::Alert alert = s.current->alert;
  AlertPresenter::ShowNow(alert, std::move(answer));
}

const bool resetHooked = (engine::Engine::AddResetHook([] { AlertPresenter::ResetForTests(); }), true);

}  // namespace

void AlertPresenter::Present(Alert alert, Answer callback) {
  S().waiting.push_back({std::move(alert), std::move(callback)});
  ShowNext();
}

void AlertPresenter::ShowNow(const Alert& alert, Answer answer) {
  S().recorded.push_back(alert);
  if (S().show)
    S().show(alert, std::move(answer));
  else
    DefaultShow(alert, std::move(answer));
}

void AlertPresenter::SetShow(Show show) { S().show = std::move(show); }
bool AlertPresenter::IsShowing() { return S().current.has_value(); }
int AlertPresenter::Waiting() { return static_cast<int>(S().waiting.size()); }
const std::vector<AlertPresenter::Alert>& AlertPresenter::Recorded() { return S().recorded; }

void AlertPresenter::ResetForTests() {
  State& s = S();
  s.show = nullptr;
  s.current.reset();
  s.waiting.clear();
  ++s.generation;
  s.recorded.clear();
  s.due.clear();
  s.hooked = false;  // the hook went with the old world
}

}  // namespace Hollyfen
