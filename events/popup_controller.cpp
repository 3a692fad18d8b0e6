/*
 * Runs the popup stack: the list holds what is shown, bottom first, and the dictionary holds the
 * one instance of each class. Show and Dismiss change the list and renumber the canvases first,
 * and only then run the hooks and animations of the popup shown or dismissed. The back key is
 * taken with the first popup and given back when a dismissal leaves none.
 */
#include "events/popup_controller.h"

#include <algorithm>
#include <stdexcept>

#include "engine/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/type_name.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "platform/invariant_text.h"
#include "scene/scene.h"

using Hollyfen::Debugger;

// The comparison is strict: 0.6 itself matches the width, while 640x960 (about 0.67) matches the
// height.
float PopupController::MatchFor(float aspect) { return aspect > kMatchHeightAbove ? 1.0f : 0.0f; }

void PopupController::Start() {
  gameObject()->DontDestroyOnLoad();
  if (engine::Camera* cam = cameraUi.get()) Debugger::Log(Hollyfen::InvariantText::Float(cam->aspect()) + "cam");
  FitScaler();
  Initialize();
}

void PopupController::Update() {
  // The window can turn between portrait and landscape at any time; the match follows its shape.
  FitScaler();
  if (!popups.empty() && engine::Input::GetKeyUp(engine::KeyCode::Escape))
    if (Popup* top = Current()) top->Close();
}

void PopupController::FitScaler() {
  engine::Camera* cam = cameraUi.get();
  engine::CanvasScaler* scaler = canvasScaler.get();
  if (!cam || !scaler) return;
  const float aspect = cam->aspect();
  // The remembered aspect starts at -1, which no real aspect equals, so the first call sets the
  // match; later frames write only after a change.
  if (aspect == fittedAspect_) return;
  fittedAspect_ = aspect;
  scaler->SetMatchWidthOrHeight(MatchFor(aspect));
}

void PopupController::Initialize() {
  if (initialized) return;
  // Set before the loop, so a popup whose AfterInstantiate looks up another through Find does not
  // start the loop again.
  initialized = true;
  engine::Canvas* parent = canvas.get();
  engine::GameObject* under = parent ? parent->gameObject() : gameObject();
  for (const std::string& name : popupTemplates) {
    engine::GameObject* go = engine::GameObject::Instantiate(name, under);
    if (!go) {
      Debugger::LogError("PopupController: the popup template \"" + name + "\" is missing");
      continue;
    }
    go->SetActive(false);
    Popup* popup = go->GetComponent<Popup>();
    if (!popup) {
      Debugger::LogError("PopupController: the template \"" + name + "\" holds no popup");
      engine::Object::Destroy(go);
      continue;
    }
    popup->Initialize(this);
    if (popup->canvas && parent) popup->canvas->SetSortingOrder(parent->sortingOrder() + 1);
    // typeid of the dereferenced popup gives its most derived class, the same key Show<T> and
    // Get<T> look up. A popup is therefore not found under a base class.
    const std::type_index type(typeid(*popup));
    Debugger::Log("type popup:" + engine::ShortTypeName(typeid(*popup)));
    if (popupDict.count(type)) {
      Debugger::LogError("PopupController: a second template of " + engine::ShortTypeName(typeid(*popup)) +
                         " (\"" + name + "\") is left out");
      engine::Object::Destroy(go);
      continue;
    }
    popupDict[type] = popup;
  }
}

Popup* PopupController::Find(std::type_index type) {
  // Lets a popup be asked for before Start has run.
  Initialize();
  auto it = popupDict.find(type);
  return it == popupDict.end() ? nullptr : it->second.get();
}

Popup* PopupController::Current() const {
  for (auto it = popups.rbegin(); it != popups.rend(); ++it)
    if (Popup* p = it->get()) return p;
  return nullptr;
}

bool PopupController::IsShown(const Popup* popup) const {
  return std::any_of(popups.begin(), popups.end(), [&](const engine::Ref<Popup>& p) { return p.get() == popup; });
}

void PopupController::Show(std::any data, Popup* basePopup, ShowAction showAction) {
  if (!basePopup) return;
  Popup* top = Current();
  if (top == basePopup) return;
  if (top) {
    top->showAction = showAction;
    switch (showAction) {
      case ShowAction::DoNothing: break;
      case ShowAction::PauseCurrent: Pause(top); break;
      case ShowAction::DismissCurrent:
        // It leaves the list before its hooks run, so they no longer see it as shown. The popup
        // beneath it is not resumed, since the new one covers it.
        Remove(top);
        DismissAlone(top);
        break;
      default: throw std::out_of_range("showAction");
    }
  }
  // A popup already lower in the stack moves instead of standing twice: A, B, C with A shown again
  // becomes B, C, A.
  Remove(basePopup);
  popups.emplace_back(basePopup);
  TakeBackKey();
  Renumber();
  basePopup->Show(std::move(data));
}

void PopupController::Dismiss(Popup* basePopup) {
  if (!basePopup || !IsShown(basePopup)) return;
  Remove(basePopup);
  Renumber();
  DismissAlone(basePopup);
  if (Popup* top = Current()) {
    // The new top is resumed even if it was never paused, so its resume hooks also run after a
    // DoNothing show.
    top->BeforeResume();
    top->ShowAnim([top] { top->AfterResumed(); }, false);
  } else {
    GiveBackKey();
  }
}

void PopupController::DismissCurrent() {
  if (Popup* top = Current()) Dismiss(top);
}

void PopupController::DismissAll() {
  // Each Close must take its popup off; one that does not ends the loop.
  for (size_t before = popups.size(); Popup* top = Current(); before = popups.size()) {
    top->Close();
    if (popups.size() >= before) break;
  }
}

void PopupController::Pause(Popup* popup) {
  popup->BeforePause();
  popup->HideAnim(nullptr);
  popup->AfterPaused();
}

void PopupController::DismissAlone(Popup* popup) {
  popup->BeforeDismiss();
  popup->HideAnim(nullptr);
  popup->gameObject()->SetActive(false);
  popup->AfterDismissed();
}

void PopupController::Remove(Popup* popup) {
  popups.remove_if([&](const engine::Ref<Popup>& p) { return !p || p.get() == popup; });
}

void PopupController::Renumber() {
  // With the parent at 10, two popups get 11 and 12. An entry without a canvas uses up no number.
  const int base = canvas ? canvas->sortingOrder() : 0;
  int order = base;
  for (const engine::Ref<Popup>& p : popups)
    if (p && p->canvas) p->canvas->SetSortingOrder(++order);
}

void PopupController::TakeBackKey() {
  // Without this guard a second popup would read the flag already switched off, and the game's own
  // setting would be lost.
  if (holdsBackKey_) return;
  holdsBackKey_ = true;
  backKeyWasOn_ = Scene::EnableAndroidEscapeEvent();
  if (backKeyWasOn_) Scene::SetEnableAndroidEscapeEvent(false);
}

void PopupController::GiveBackKey() {
  if (!holdsBackKey_) return;
  holdsBackKey_ = false;
  if (backKeyWasOn_) Scene::SetEnableAndroidEscapeEvent(true);
}
