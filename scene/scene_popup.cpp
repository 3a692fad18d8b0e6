// Scene: the popup stack with its queues, the show and close routines and the interstitial step.
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "platform/debugger.h"
#include "platform/flurry_log_sender.h"
#include "platform/task_manager.h"
#include "scene/interstitial_gate.h"
#include "scene/popup_item.h"
#include "scene/scene.h"
#include "scene/scene_state.h"

using engine::GameObject;
using engine::Ref;
using Hollyfen::Debugger;
using scene_detail::S;

namespace {

bool OnStack(const GameObject* popup) {
  for (const Scene::PopupItem& item : S().popupStack)
    if (item.popup.get() == popup) return true;
  return false;
}

// Whether another entry than the top one holds the popup.
bool HeldBelowTop(const GameObject* popup) {
  auto& stack = S().popupStack;
  for (size_t i = 0; i + 1 < stack.size(); ++i)
    if (stack[i].popup.get() == popup) return true;
  return false;
}

GameObject* TopPopup() { return S().popupStack.empty() ? nullptr : S().popupStack.back().popup.get(); }

// The advert, when the ads configuration has a zone for the popup and the direction; the callback
// always comes, once, before this returns.
void ShowInterstitialWithSceneLock(const std::string& name, bool isEnter, std::function<void(bool)> callback) {
  if (Scene::Gate().HasZone(name, isEnter))
    Scene::Gate().ShowInterstitial(name, isEnter, std::move(callback));
  else
    callback(false);
}

engine::Routine CoShowPopupInternal(Ref<GameObject> popup, std::any param, Ref<GameObject> beneath, bool skipAnimation) {
  S().popupShowAnimationCount++;
  engine::Camera* cam = scene_detail::MemberCamera(popup.get());
  if (!Debugger::Assert(popup.get() != nullptr, "popup is null") ||
      !Debugger::Assert(cam != nullptr, "popupCamera is null")) {
    S().popupShowAnimationCount--;
    co_return;
  }
  if (GameObject* under = beneath.get()) {
    engine::Camera* underCam = scene_detail::MemberCamera(under);
    cam->SetDepth(underCam ? underCam->depth() + 1 : S().popupBaseDepth);
    Scene::SetCurtain(under, true);
  } else {
    cam->SetDepth(S().popupBaseDepth);
    scene_detail::SetScreenCurtains(true);
  }
  popup->SetActive(true);
  popup->SendMessage("DoDataExchange");
  if (popup) popup->SendMessage("OnEnterPopup", param.has_value() ? param : std::any(popup.get()));
  if (!skipAnimation && popup)
    if (auto* animation = popup->GetComponent<IAnimationHandler>()) co_await animation->CoShowAnimation();
  // A popup shown over this one meanwhile keeps it covered.
  if (popup && S().currentPopup == popup) Scene::SetCurtain(popup.get(), false);
  S().popupShowAnimationCount--;
  if (popup) {
    popup->SendMessage("OnDidEnterPopup", {}, engine::SendMessageOptions::DontRequireReceiver);
    FlurryLogSender::Log(popup->name(), {});
  }
}

// Starts the show of the entry on top of the stack.
void ShowPopupInternal(Scene::PopupItem& item, Ref<GameObject> beneath) {
  item.hasShown = true;
  Ref<GameObject> popup = item.popup;
  std::any param = item.param;  // copied: the stack may change under the routines started below
  if (!popup) return;
  const std::string name = popup->name();
  Debugger::Log(">>>>>>>>>>>>>>> [ " + name + " ]");
  if (Scene::Gate().IsPossibleToShowInterstitial(name, true) && !scene_detail::HoldsAdFree()) {
    ShowInterstitialWithSceneLock(name, true, [popup, param, beneath](bool) {
      Hollyfen::TaskManager::StartRoutine(CoShowPopupInternal(popup, param, beneath, true));
    });
  } else {
    Hollyfen::TaskManager::StartRoutine(CoShowPopupInternal(popup, std::move(param), beneath, false));
  }
}

engine::Routine CoClosePopupInternal(Ref<GameObject> popup, bool skipAnimation, std::function<void()> completion) {
  S().isPopupClosing = true;
  if (popup) {
    Scene::SetCurtain(popup.get(), true);
    popup->SendMessage("OnWillLeavePopup", {}, engine::SendMessageOptions::DontRequireReceiver);
  }
  if (!skipAnimation && popup)
    if (auto* animation = popup->GetComponent<IAnimationHandler>()) co_await animation->CoHideAnimation();
  if (popup) {
    popup->SendMessage("OnLeavePopup", {}, engine::SendMessageOptions::DontRequireReceiver);
    popup->SetActive(false);
  }
  // Uncover what is on top now, even a follower not shown yet.
  if (GameObject* top = TopPopup())
    Scene::SetCurtain(top, false);
  else
    scene_detail::SetScreenCurtains(false);
  S().isPopupClosing = false;
  if (completion) completion();
}

void ClosePopupInternal(Ref<GameObject> popup, std::function<void()> completion) {
  Debugger::Assert(!S().isPopupClosing, "Scene.ClosePopup : Another popup is closing.");
  const std::string name = popup ? popup->name() : std::string();
  Debugger::Log("<<<<<<<<<<<<<<< [ " + name + " ]");
  if (Scene::Gate().IsPossibleToShowInterstitial(name, false) && !scene_detail::HoldsAdFree()) {
    ShowInterstitialWithSceneLock(name, false, [popup, completion](bool) {
      Hollyfen::TaskManager::StartRoutine(CoClosePopupInternal(popup, true, completion));
    });
  } else {
    Hollyfen::TaskManager::StartRoutine(CoClosePopupInternal(popup, false, std::move(completion)));
  }
}

// After a close: the opener's callback, then the entry that has come up on top, unless it is not shown
// yet. A follower whose popup another entry still holds cannot be shown twice: it is dropped (reported)
// and the followers behind it move up.
void CompleteClose(const Scene::PopupCallback& callback, const std::any& result, const Ref<GameObject>& beneath) {
  if (callback) callback(result);
  auto& stack = S().popupStack;
  while (!stack.empty() && !stack.back().hasShown) {
    Scene::PopupItem& top = stack.back();
    if (!top.popup || !HeldBelowTop(top.popup.get())) {
      ShowPopupInternal(top, beneath);
      return;
    }
    Debugger::Assert(false, "'" + top.popup->name() + "' popup aleady shown.");
    if (top.HasNext()) {
      top.Next();
      S().currentPopup = top.popup;
      continue;
    }
    stack.pop_back();
    S().currentPopup = TopPopup();
    if (GameObject* shown = TopPopup())
      Scene::SetCurtain(shown, false);
    else
      scene_detail::SetScreenCurtains(false);
  }
}

}  // namespace

bool Scene::ShowPopup(const std::string& popupName, std::any param, PopupCallback onClose) {
  GameObject* popup = S().popupCache.Find(popupName);
  if (!Debugger::Assert(popup != nullptr, "'" + popupName + "' popup not found.")) return false;
  // A second entry for a popup would leave the screen covered with nothing visible once one of them closes.
  if (!Debugger::Assert(!OnStack(popup), "'" + popupName + "' popup aleady shown.")) return false;
  S().currentPopup = popup;
  Ref<GameObject> beneath = TopPopup();
  S().popupStack.emplace_back(popup, std::move(param), std::move(onClose));
  ShowPopupInternal(S().popupStack.back(), beneath);
  onPopupOpened.Invoke();
  return true;
}

void Scene::QueuePopup(const std::string& popupName, std::any param, PopupCallback onClose) {
  GameObject* popup = S().popupCache.Find(popupName);
  if (!Debugger::Assert(popup != nullptr, "'" + popupName + "' popup not found.")) return;
  Debugger::Assert(!OnStack(popup), "'" + popupName + "' popup aleady shown.");
  if (S().popupStack.empty()) {
    ShowPopup(popupName, std::move(param), std::move(onClose));
    return;
  }
  S().popupStack.back().Append(PopupItem(popup, std::move(param), std::move(onClose)));
}

bool Scene::ClosePopup(const std::string& popupName, std::any result) {
  auto& s = S();
  Debugger::Assert(s.popupCache.Find(popupName) != nullptr, "'" + popupName + "' is not exist.");
  if (s.isPopupClosing) {
    Debugger::LogWarning("Scene.ClosePopup : Another popup is closing.");
    return false;
  }
  if (s.popupShowAnimationCount > 0) {
    Debugger::LogWarning("Scene.ClosePopup : Another popup is showing.");
    return false;
  }
  GameObject* current = s.currentPopup.get();
  if (!current) return false;
  // A late close from a popup that is no longer on top must not close the one that is (nor hand it a
  // result meant for another opener).
  if (!Debugger::Assert(current->name() == popupName,
                        "'" + popupName + "' is not current popup. Current is " + current->name()))
    return false;
  Debugger::Assert(!s.popupStack.empty() && s.popupStack.back().popup.get() == current, "Popup stack piled wrong.");
  if (s.popupStack.empty()) return false;

  PopupItem popped = std::move(s.popupStack.back());
  s.popupStack.pop_back();
  Ref<GameObject> beneath = TopPopup();
  PopupItem closed(popped);
  if (popped.HasNext()) {
    popped.Next();
    s.popupStack.push_back(std::move(popped));
  }
  s.currentPopup = TopPopup();
  ClosePopupInternal(closed.popup, [callback = closed.callback, result = std::move(result), beneath] {
    CompleteClose(callback, result, beneath);
  });
  onPopupClosed.Invoke();
  return true;
}

bool Scene::IsPopupOpen() { return S().currentPopup.get() != nullptr; }

bool Scene::IsPopupOpen(std::string_view popupName) {
  for (const PopupItem& item : S().popupStack)
    if (item.popup && item.popup->name() == popupName) return true;
  return false;
}

void Scene::ClearQueuePopup() {
  for (PopupItem& item : S().popupStack) {
    if (!item.HasNext()) continue;
    std::string text = "Deleted Queue Popup!";
    for (const PopupItem& follower : item.queue()) text += " " + (follower.popup ? follower.popup->name() : "");
    Debugger::Assert(false, text);
    item.ClearQueue();
  }
}

void Scene::ClearPopupStack() {
  auto& stack = S().popupStack;
  if (!stack.empty()) {
    std::string text = "UnClosed Popup!";
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) text += " " + (it->popup ? it->popup->name() : "");
    Debugger::Assert(false, text);
    stack.clear();
  }
  // Nothing may stay current over an empty stack: a later close would pop nothing.
  S().currentPopup = nullptr;
}

bool Scene::IsPopupShowing() { return S().popupShowAnimationCount > 0; }
bool Scene::IsPopupClosing() { return S().isPopupClosing; }
int Scene::PopupShowAnimationCount() { return S().popupShowAnimationCount; }
