/*
 * Owns a single TaskRunner, built on first use and bound to a RunnerTask component on the object
 * named "TaskRunner". Plain and managed routines go to that component once it is found usable, and
 * pause, resume and stop do nothing without it. RunSync needs no instance. Destroy removes object
 * and instance together, so the next Instance call builds a new pair.
 */
#include "platform/task_runner.h"

#include "engine/engine.h"
#include "platform/debugger.h"

namespace Hollyfen {
namespace {

// The slot owns the instance, so a reference from Instance() is no longer valid after Destroy or a
// reset.
std::unique_ptr<TaskRunner>& InstanceSlot() {
  static std::unique_ptr<TaskRunner> instance;
  return instance;
}

const bool resetHooked = (engine::Engine::AddResetHook([] { TaskRunner::ResetForTests(); }), true);

}  // namespace

TaskRunner& TaskRunner::Instance() {
  if (!InstanceSlot()) InitInstance();
  return *InstanceSlot();
}

void TaskRunner::InitInstance() {
  // The runner may have been deactivated, so inactive objects count too.
  engine::GameObject* go = engine::GameObject::FindIncludingInactive("TaskRunner");
  if (!go) {
    go = engine::GameObject::Create("TaskRunner");
    // Keeps a newly made runner across scene loads; an adopted object keeps whatever setting it
    // had.
    if (engine::Engine::Get().isPlaying()) go->DontDestroyOnLoad();
  }
  auto runner = std::make_unique<TaskRunner>();
  runner->object_ = go;
  runner->runner_ = go->AddComponent<RunnerTask>();
  InstanceSlot() = std::move(runner);
}

engine::RoutineHandle TaskRunner::Run(engine::Routine routine) {
  if (!Usable()) return {};
  // The object may have been adopted while inactive.
  runner_->gameObject()->SetActive(true);
  return runner_->StartRoutine(std::move(routine));
}

engine::RoutineHandle TaskRunner::Run(const Sequence& sequence) {
  // Checked before the sequence is called, so its code is not entered when nothing could run the
  // routine.
  if (!Usable() || !sequence) return {};
  return Run(sequence());
}

void TaskRunner::RunSync(engine::Routine routine) { engine::ManualRoutine::RunSync(std::move(routine)); }

void TaskRunner::RunSync(const Sequence& sequence) {
  if (sequence) RunSync(sequence());
}

void TaskRunner::RunManaged(engine::Routine routine) {
  if (!Usable()) return;
  runner_->gameObject()->SetActive(true);
  runner_->StartRoutineManaged(std::move(routine));
}

void TaskRunner::RunManaged(const Sequence& sequence) {
  if (Usable() && sequence) RunManaged(sequence());
}

void TaskRunner::PauseManaged() {
  if (runner_) runner_->SetPaused(true);
}

void TaskRunner::ResumeManaged() {
  if (runner_) runner_->SetPaused(false);
}

void TaskRunner::Stop() {
  if (runner_) runner_->StopAllRoutines();
}

void TaskRunner::Destroy() {
  auto& slot = InstanceSlot();
  if (!slot) return;
  // Routines are stopped first, while the slot still leads to the component.
  slot->Stop();
  // Null when the object is already gone; then only the slot needs clearing.
  if (engine::GameObject* go = slot->object_.get()) {
    if (engine::Engine::Get().isPlaying())
      engine::Object::Destroy(go);
    else
      engine::Object::DestroyImmediate(go);
  }
  slot.reset();
}

void TaskRunner::ExecuteOnMainThread(std::function<void()> act) {
  RunnerTask* r = runner_.get();
  if (!Debugger::Assert(r != nullptr, "TaskRunner.ExecuteOnMainThread: no runner component")) return;
  r->ExecuteOnMainThread(std::move(act));
}

// Drops the instance alone and, unlike Destroy, leaves the game object untouched.
void TaskRunner::ResetForTests() { InstanceSlot().reset(); }

}  // namespace Hollyfen
