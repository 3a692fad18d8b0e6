#pragma once
// The leaderboard's own small popup stack on a canvas of its own, apart from the game's popup framework:
// one instance of every popup template, made once when the controller starts and registered under the
// popup's class; showing one over another does what the ShowAction says to the one beneath; the
// stack's canvases are sorted bottom up above the parent canvas. While a popup is open the back key
// closes the top one instead of reaching the game's screens. The single instance, found lazily, lives
// for the whole run.

#include <any>
#include <list>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/ref.h"
#include "events/popup.h"
#include "events/show_action.h"
#include "platform/debugger.h"
#include "platform/singleton.h"

namespace engine {
class Camera;
class Canvas;
class CanvasScaler;
}  // namespace engine

class PopupController : public Hollyfen::Singleton<PopupController> {
 public:
  // Match the height above this aspect ratio (width / height), else the width.
  static constexpr float kMatchHeightAbove = 0.6f;

  // Template names, instantiated in order.
  std::vector<std::string> popupTemplates;
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::CanvasScaler> canvasScaler;
  engine::Ref<engine::Camera> cameraUi;
  std::map<std::type_index, engine::Ref<Popup>> popupDict;
  // Bottom first; the last is on top.
  std::list<engine::Ref<Popup>> popups;
  bool initialized = false;

  void Start() override;
  void Update() override;

  // Makes the popup instances; once.
  void Initialize();

  template <class T>
  void Show(std::any data, ShowAction showAction) {
    if (Popup* p = Find(typeid(T)))
      Show(std::move(data), p, showAction);
    else
      Hollyfen::Debugger::LogWarning("Cannot find that popup!");
  }
  // Throws std::out_of_range naming "showAction" for a value that is none of the three.
  void Show(std::any data, Popup* basePopup, ShowAction showAction);
  void Dismiss(Popup* basePopup);
  void DismissCurrent();
  void DismissAll();
  template <class T>
  void Dismiss() {
    if (Popup* p = Find(typeid(T)))
      Dismiss(p);
    else
      Hollyfen::Debugger::LogWarning("Cannot find that popup!");
  }

  // The instance of a class, or none.
  template <class T>
  T* Get() {
    return dynamic_cast<T*>(Find(typeid(T)));
  }
  Popup* Current() const;
  bool IsShown(const Popup* popup) const;

  // The scaler's width-or-height match for an aspect ratio.
  static float MatchFor(float aspect);

 private:
  Popup* Find(std::type_index type);
  void Renumber();
  void Pause(Popup* popup);
  // Its own hooks and hiding, without touching the stack.
  void DismissAlone(Popup* popup);
  void Remove(Popup* popup);
  void FitScaler();
  // The back key belongs to this stack while it holds a popup.
  void TakeBackKey();
  void GiveBackKey();

  float fittedAspect_ = -1;
  bool holdsBackKey_ = false;
  bool backKeyWasOn_ = false;
};
