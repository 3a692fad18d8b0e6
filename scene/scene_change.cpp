// Scene: screen changes, their history and the choice of transition.
#include <optional>
#include <string>

#include "engine/player_prefs.h"
#include "engine/time.h"
#include "platform/debugger.h"
#include "platform/invariant_text.h"
#include "platform/vantlog_helper.h"
#include "platform/task_manager.h"
#include "scene/interstitial_transition.h"
#include "scene/scene.h"
#include "scene/scene_state.h"

using engine::GameObject;
using Hollyfen::Debugger;
using scene_detail::S;

namespace {

// A change in flight, or one whose first step is still running inside the call that started it.
bool ChangeRunning() {
  auto& s = S();
  // While StartChange is still inside StartRoutine, changeHandle belongs to an earlier change, so
  // the starting mark answers for the new one. A routine that stopped short of EndChange leaves
  // its id behind, but its handle no longer runs and the change counts as over.
  return s.changing != 0 && (s.starting == s.changing || s.changeHandle.IsRunning());
}

// Needed ahead of its body because the calls form a ring: it starts a change, and the end of that
// change calls it again.
void StartPendingChange();

void EndChange(int id) {
  // Cleared first because this runs inside the ending routine: with the id still set, the next
  // line would find a change running and start nothing.
  if (S().changing == id) S().changing = 0;
  StartPendingChange();
}

engine::Routine CoChangeScene(int id, std::string sceneName, std::any param) {
  Debugger::Log("=============== [ " + sceneName + " ] ===============");
  engine::Ref<GameObject> next = S().sceneCache.Find(sceneName);
  if (Debugger::Assert(next.get() != nullptr, "'" + sceneName + "' scene not found.")) {
    Transition* transition = Scene::CreateTransition(sceneName, true);
    if (S().currentScene) co_await transition->TranslateOut(S().sceneChangeTime * 0.5f, next);
    // Leaving can take several frames, so the target is tested again before it becomes current.
    if (next) {
      S().currentScene = next;
      co_await transition->TranslateIn(S().sceneChangeTime * 0.5f, param);
    }
  }
  EndChange(id);
}

void StartChange(std::string sceneName, std::any param) {
  auto& s = S();
  // Has to come before the routine, whose first step looks the name up in the cache.
  if (!s.currentScene) Scene::Init();
  int id = ++s.changeSerial;
  s.changing = id;
  s.starting = id;
  engine::RoutineHandle handle = Hollyfen::TaskManager::StartRoutine(CoChangeScene(id, std::move(sceneName), std::move(param)));
  // A change that completes in its first step may have started the next one before StartRoutine
  // returns. The id tests keep this outer call from overwriting the newer change's handle or mark.
  if (s.changing == id) s.changeHandle = handle;
  if (s.starting == id) s.starting = 0;
}

// Starts the oldest waiting change unless one runs; a change back whose history has emptied is dropped.
void StartPendingChange() {
  auto& s = S();
  while (!ChangeRunning() && !s.pendingChanges.empty()) {
    scene_detail::PendingChange next = std::move(s.pendingChanges.front());
    s.pendingChanges.pop_front();
    if (next.back) {
      if (s.sceneHistory.empty()) continue;
      // Popped when the change starts, not when it is asked for, so changes ahead of it record
      // first. With X in the history and A current, ChangeTo("B") and then Back leads from B to A,
      // not to X.
      next.sceneName = s.sceneHistory.Pop();
    }
    s.moveBackward = next.back;
    StartChange(std::move(next.sceneName), std::move(next.param));
  }
}

void Queue(scene_detail::PendingChange change) {
  if (ChangeRunning())
    Debugger::Log("Scene.ChangeTo : a change is running, the next one waits for it.");
  S().pendingChanges.push_back(std::move(change));
  StartPendingChange();
}

}  // namespace

void Scene::ChangeTo(const std::string& sceneName, std::any param) { Queue({sceneName, std::move(param), false}); }

bool Scene::Back(std::any param) {
  if (S().sceneHistory.empty()) return false;
  // The name stays open until the change starts, so true means the request was accepted, not that
  // a screen was picked.
  Queue({std::string(), std::move(param), true});
  return true;
}

bool Scene::IsChangingScene() { return ChangeRunning() || !S().pendingChanges.empty(); }

Transition* Scene::CreateTransition(const std::string& sceneName, bool isEnter) {
  auto& s = S();
  if (scene_detail::HoldsAdFree()) return s.transition;
  // The gate is asked about entering first whatever the direction: the question has effects of its own.
  const bool enterPossible = Gate().IsPossibleToShowInterstitial(sceneName, true);
  std::optional<std::string> zone;
  bool zoneIsEnter = false;
  if (enterPossible && isEnter) {
    zone = sceneName;
    zoneIsEnter = true;
  } else if (GameObject* current = s.currentScene.get()) {
    if (Gate().IsPossibleToShowInterstitial(current->name(), false)) zone = current->name();
  }
  if (!zone) return s.transition;
  auto* interstitial = static_cast<InterstitialTransition*>(FindTransition("Interstitial"));
  // The zone is the screen the gate said yes to: the target when entering, the current one when
  // leaving.
  interstitial->SetCond(*zone, zoneIsEnter);
  return interstitial;
}

void Scene::OnWillLeaveScene() {
  GameObject* current = S().currentScene.get();
  if (!current) return;
  SetCurtain(current, true);
  current->SendMessage("OnWillLeaveScene", {}, engine::SendMessageOptions::DontRequireReceiver);
}

void Scene::OnDidLeaveScene(engine::GameObject* nextScene) {
  auto& s = S();
  GameObject* current = s.currentScene.get();
  if (current) {
    current->SendMessage("OnLeaveScene");
    current->SetActive(false);
    // The same object as target counts as overlap: A changing to A is recorded only while
    // allowOverLap is on.
    if (!s.moveBackward && (s.allowOverLap || current != nextScene)) s.sceneHistory.Add(current->name());
  }
  onSceneLeaved.Invoke();
}

void Scene::OnWillEnterScene(const std::any& param) {
  GameObject* current = S().currentScene.get();
  if (current) {
    current->SetActive(true);
    current->SendMessage("DoDataExchange");
    // Without a parameter the screen receives its own object, so a handler always gets a value.
    current->SendMessage("OnEnterScene", param.has_value() ? param : std::any(current));
  }
  // Saved after the handlers have run and before the event, so listeners find their writes already
  // flushed.
  engine::PlayerPrefs::Save();
  onSceneEntered.Invoke();
}

void Scene::OnDidEnterScene() {
  auto& s = S();
  GameObject* current = s.currentScene.get();
  if (current) {
    current->SendMessage("OnDidEnterScene", {}, engine::SendMessageOptions::DontRequireReceiver);
    // A popup opened while the screen was entering keeps the screen beneath it covered.
    if (!s.currentPopup) SetCurtain(current, false);
  }
  if (!s.hasEnteredFirstScene) {
    const float seconds = engine::Time::realtimeSinceStartup();
    VantlogHelper::logEvent("BootTime", {Hollyfen::InvariantText::Float(seconds), ""});
    engine::PlayerPrefs::SetFloat("boottime", seconds);
    s.hasEnteredFirstScene = true;
  }
}
