#pragma once
// The manager's state, shared by the sources of Scene; nothing outside scene/ includes this.

#include <any>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "scene/circular_quene.h"
#include "scene/interstitial_gate.h"
#include "scene/popup_item.h"
#include "scene/transition.h"

namespace engine {
class Camera;
}

namespace scene_detail {

// Members by object name, kept in the order they were found (the order "every overlay" walks).
class MemberCache {
 public:
  engine::GameObject* Find(std::string_view name) const {
    for (const auto& e : entries_)
      if (e.first == name) return e.second.get();
    return nullptr;
  }
  // A second member of a name replaces the first in its place.
  void Put(const std::string& name, engine::GameObject* go) {
    for (auto& e : entries_)
      if (e.first == name) {
        e.second = go;
        return;
      }
    entries_.emplace_back(name, go);
  }
  void Clear() { entries_.clear(); }
  const std::vector<std::pair<std::string, engine::Ref<engine::GameObject>>>& entries() const { return entries_; }

 private:
  std::vector<std::pair<std::string, engine::Ref<engine::GameObject>>> entries_;
};

// A screen change waiting for the running one.
struct PendingChange {
  std::string sceneName;
  std::any param;
  bool back = false;  // the name is taken from the history when the change starts
};

struct SceneState {
  SceneState();

  engine::Ref<engine::GameObject> currentScene;
  engine::Ref<engine::GameObject> currentPopup;
  bool hasEnteredFirstScene = false;
  MemberCache sceneCache, popupCache, overlayCache;
  CircularQuene<std::string> sceneHistory{Scene::kHistoryCapacity};
  float popupBaseDepth = 0;
  float sceneChangeTime = 1;
  float passTime = 0;
  bool enableAndroidEscapeEvent = false;
  bool moveBackward = false;
  bool allowOverLap = true;
  float loadingProgress = 0;
  bool isLocked = false;
  bool isPopupClosing = false;
  int popupShowAnimationCount = 0;
  std::vector<Scene::PopupItem> popupStack;  // the top is the back
  bool loadingEngineScene = false;
  bool lastLoadSucceeded = false;  // of the last LoadAdditiveScene
  // The screen names of each engine scene, found by Init or declared.
  std::map<std::string, std::vector<std::string>, std::less<>> engineSceneScreens;

  // The registry, and the separate instance current before any name is chosen.
  std::map<std::string, std::unique_ptr<Transition>, std::less<>> transitionDic;
  std::unique_ptr<Transition> initialTransition;
  Transition* transition = nullptr;

  // The running change (0 for none), the one whose first step is running, and the queue behind it.
  int changing = 0;
  int starting = 0;
  int changeSerial = 0;
  engine::RoutineHandle changeHandle;
  std::deque<PendingChange> pendingChanges;

  std::unique_ptr<InterstitialGate> gate;
  std::string graphicsDeviceName;
};

SceneState& S();

// Helpers the sources share.
bool HoldsAdFree();
// The camera under the member's "cam", reporting nothing.
engine::Camera* MemberCamera(engine::GameObject* member);
// The curtain of every active overlay.
void SetOverlayCurtains(bool on);
// The curtains of the current screen and every active overlay.
void SetScreenCurtains(bool on);

}  // namespace scene_detail
