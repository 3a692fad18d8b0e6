/*
 * Turns input state into UI events. Process picks one pointer per frame, raycasts it against the
 * collected canvas elements and passes the hit to Press, Hold or Release, which keep the gesture
 * in a PointerEventData that lives from press to release. Hover, press and drag targets are
 * resolved separately from the same hit, so they can be different objects. Selection, the raycast
 * buffer and the hook flag share one state object, which Reset replaces whole.
 */
#include "engine/ui/event_system.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/time.h"
#include "engine/ui/canvas_layout.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

// Here pointer is the real pointer's gesture, carried from frame to frame, and pressed tells
// whether a press was accepted and still awaits its release. The hits buffer is overwritten by
// each call to Raycast.
struct EventSystemState {
  Ref<GameObject> selected;
  int dragThreshold = 10;
  PointerEventData pointer;
  bool pressed = false;
  bool overGraphic = false;
  bool hooked = false;
  std::vector<RaycastResult> hits;
};

// Built on first use, so static initializers elsewhere can call in whatever order they run.
EventSystemState& S() {
  static EventSystemState state;
  return state;
}

// Runs during static initialization; the comma expression exists just to hang the registration on
// a constant.
const bool registered = (Engine::AddResetHook([] { EventSystem::Reset(); }), true);

// Keeps pointerEnter as the object hit, not the ancestor that handles the event. It changes
// between the two calls, so exit handlers still see the old object and enter handlers the new one.
void SendEnterExit(PointerEventData& data, GameObject* now) {
  GameObject* before = data.pointerEnter.get();
  if (before == now) return;
  if (before) ExecuteEvents::ExecuteHierarchy(before, data, &IPointerExitHandler::OnPointerExit);
  data.pointerEnter = now;
  if (now) ExecuteEvents::ExecuteHierarchy(now, data, &IPointerEnterHandler::OnPointerEnter);
}

// A null hit is allowed: pressing empty space still ends the hover and clears the selection.
void Press(PointerEventData& data, GameObject* hit, Vector2 pos) {
  data.position = pos;
  data.pressPosition = pos;
  data.delta = {};
  data.eligibleForClick = true;
  data.dragging = false;
  data.used = false;
  SendEnterExit(data, hit);
  // A press on something that cannot be selected clears the selection.
  if (ExecuteEvents::GetEventHandler<ISelectHandler>(hit) != EventSystem::currentSelectedGameObject())
    EventSystem::SetSelectedGameObject(nullptr);
  // The object that handles the down event becomes the pressed one. When none does, the nearest
  // click handler is taken, so that Release has something to compare with.
  GameObject* pressed = ExecuteEvents::ExecuteHierarchy(hit, data, &IPointerDownHandler::OnPointerDown);
  if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
  float now = Time::unscaledTime();
  if (pressed && pressed == data.pointerPress.get() && now - data.clickTime < 0.3f)
    ++data.clickCount;
  else
    data.clickCount = 1;
  data.clickTime = now;
  data.pointerPress = pressed;
  data.rawPointerPress = hit;
  // Looked up apart from the pressed object: a press inside a scroll view can belong to a child
  // while the view is the one that would drag.
  data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
  if (GameObject* drag = data.pointerDrag.get())
    ExecuteEvents::Execute(drag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

// The order is up, click, end drag, and the targets are cleared last because the handlers receive
// the same data. The up event goes to the pressed object wherever the pointer now is.
void Release(PointerEventData& data, GameObject* hit, Vector2 pos) {
  data.delta = pos - data.position;
  data.position = pos;
  GameObject* pressed = data.pointerPress.get();
  if (pressed) ExecuteEvents::Execute(pressed, data, &IPointerUpHandler::OnPointerUp);
  // Compares handlers rather than hits, so pressing a button's edge and releasing over its label
  // still counts as a click.
  GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
  if (pressed && pressed == clickHandler && data.eligibleForClick)
    ExecuteEvents::Execute(pressed, data, &IPointerClickHandler::OnPointerClick);
  if (GameObject* drag = data.pointerDrag.get(); drag && data.dragging)
    ExecuteEvents::Execute(drag, data, &IEndDragHandler::OnEndDrag);
  data.eligibleForClick = false;
  data.pointerPress = nullptr;
  data.rawPointerPress = nullptr;
  data.pointerDrag = nullptr;
  data.dragging = false;
}

void Hold(PointerEventData& data, Vector2 pos) {
  data.delta = pos - data.position;
  data.position = pos;
  GameObject* drag = data.pointerDrag.get();
  if (!drag) return;
  // Measured from the press position, so slow movement adds up over frames. Both sides are squared
  // to avoid a root: with a threshold of 10, a move of (6, 8) gives 36 + 64 = 100 and starts the
  // drag.
  if (!data.dragging &&
      (!data.useDragThreshold ||
       (pos - data.pressPosition).sqrMagnitude() >= static_cast<float>(S().dragThreshold * S().dragThreshold))) {
    ExecuteEvents::Execute(drag, data, &IBeginDragHandler::OnBeginDrag);
    data.dragging = true;
    // A drag takes the pointer from a different pressed object: it gets its up and no click.
    if (GameObject* pressed = data.pointerPress.get(); pressed && pressed != drag) {
      ExecuteEvents::Execute(pressed, data, &IPointerUpHandler::OnPointerUp);
      data.eligibleForClick = false;
      data.pointerPress = nullptr;
      data.rawPointerPress = nullptr;
    }
  }
  // Also reached in the frame that began the drag, so the movement that crossed the threshold is
  // not lost. A pointer at rest sends nothing.
  if (data.dragging && (data.delta.x != 0 || data.delta.y != 0))
    ExecuteEvents::Execute(drag, data, &IDragHandler::OnDrag);
}

}  // namespace

GameObject* EventSystem::currentSelectedGameObject() { return S().selected.get(); }

void EventSystem::SetSelectedGameObject(GameObject* go) {
  EventSystemState& s = S();
  GameObject* old = s.selected.get();
  if (old == go) return;
  s.selected = go;  // set first, so handlers see the new selection
  BaseEventData data;
  if (old) ExecuteEvents::Execute(old, data, &IDeselectHandler::OnDeselect);
  // A deselect handler may have selected something else; that nested call has sent its own events,
  // so this one must not announce an object that is no longer selected.
  if (go && s.selected.get() == go) ExecuteEvents::Execute(go, data, &ISelectHandler::OnSelect);
}

int EventSystem::pixelDragThreshold() { return S().dragThreshold; }
// Negative values become 0, and with 0 the first held frame after a press already starts the drag.
void EventSystem::SetPixelDragThreshold(int px) { S().dragThreshold = px < 0 ? 0 : px; }

int EventSystem::RaycastAll(Vector2 p, std::vector<RaycastResult>& out) {
  out.clear();
  const auto& elements = CanvasLayout::Collect();
  // Collect lists elements in drawing order, so walking backwards meets the topmost first. Testing
  // before decrementing keeps the unsigned index valid when the list is empty.
  for (size_t i = elements.size(); i-- > 0;) {
    const UiElement& e = elements[i];
    if (!e.graphic->raycastTarget() || !e.blocksRaycasts) continue;
    if (e.clipped && !e.clip.Contains(p)) continue;
    if (!e.screen.Contains(p)) continue;
    out.push_back({e.gameObject, e.sortingOrder, p});
  }
  return static_cast<int>(out.size());
}

GameObject* EventSystem::Raycast(Vector2 p) {
  std::vector<RaycastResult>& hits = S().hits;
  RaycastAll(p, hits);
  return hits.empty() ? nullptr : hits.front().gameObject;
}

bool EventSystem::IsPointerOverGameObject() { return S().overGraphic; }

// Uses its own event data, leaving the real pointer's press and hover alone, but the selection is
// shared and does change.
GameObject* EventSystem::SimulateTap(Vector2 p) {
  GameObject* hit = Raycast(p);
  if (!hit) return nullptr;
  PointerEventData data;
  data.pointerId = -100;  // not the real pointer's state
  Ref<GameObject> keep(hit);
  Press(data, hit, p);
  // A handler of the press may have destroyed the object.
  if (!keep) return nullptr;
  // Raycasts again because the press may have changed what lies under the point.
  Release(data, Raycast(p), p);
  SendEnterExit(data, nullptr);
  return keep.get();
}

bool EventSystem::SendPointerDown(GameObject* t, PointerEventData& d) {
  return ExecuteEvents::Execute(t, d, &IPointerDownHandler::OnPointerDown);
}
bool EventSystem::SendPointerUp(GameObject* t, PointerEventData& d) {
  return ExecuteEvents::Execute(t, d, &IPointerUpHandler::OnPointerUp);
}
bool EventSystem::SendPointerClick(GameObject* t, PointerEventData& d) {
  return ExecuteEvents::Execute(t, d, &IPointerClickHandler::OnPointerClick);
}
bool EventSystem::SendMove(GameObject* t, AxisEventData& d) { return ExecuteEvents::Execute(t, d, &IMoveHandler::OnMove); }
bool EventSystem::SendSubmit(GameObject* t) {
  BaseEventData d;
  return ExecuteEvents::Execute(t, d, &ISubmitHandler::OnSubmit);
}

void EventSystem::Process() {
  EventSystemState& s = S();
  PointerEventData& data = s.pointer;
  // The pointer: the first touch, else the mouse.
  bool down = false, up = false, held = false;
  Vector2 pos;
  if (Input::touchCount() > 0) {
    Touch t = Input::GetTouch(0);
    pos = t.position;
    down = t.phase == TouchPhase::Began;
    up = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    held = !down && !up;
  } else {
    Vector3 m = Input::mousePosition();
    pos = {m.x, m.y};
    down = Input::GetMouseButtonDown(0);
    up = Input::GetMouseButtonUp(0);
    held = Input::GetMouseButton(0) && !down;
  }
  bool moved = pos != data.position;
  // While something is hovered the walk goes on even with the pointer at rest, since that element
  // may move away or disappear.
  if (!down && !up && !s.pressed && !moved && !data.pointerEnter) return;  // nothing happening: no layout walk
  GameObject* hit = Raycast(pos);
  s.overGraphic = hit != nullptr;
  if (down && !s.pressed) {
    s.pressed = true;
    Press(data, hit, pos);
    if (up) {  // down and up in one frame (the input queue avoids it, a tool may not)
      s.pressed = false;
      Release(data, Raycast(pos), pos);
    }
    return;
  }
  if (up && s.pressed) {
    s.pressed = false;
    Release(data, hit, pos);
    if (Input::touchCount() > 0) SendEnterExit(data, nullptr);  // a lifted finger hovers nothing
    return;
  }
  if (held && s.pressed) {
    SendEnterExit(data, hit);
    Hold(data, pos);
    return;
  }
  data.delta = pos - data.position;
  data.position = pos;
  if (!s.pressed) SendEnterExit(data, hit);
}

void EventSystem::EnsureHooked() {
  (void)registered;
  EventSystemState& s = S();
  if (s.hooked) return;
  s.hooked = true;
  Input::EnsureHooked();  // the input state first, then the pointer that reads it
  Engine::Get().AddPhaseHook(FramePhase::Input, [] { EventSystem::Process(); });
}

// Drops the selection and hover without sending events, and clears hooked so that EnsureHooked
// registers again.
void EventSystem::Reset() { S() = EventSystemState{}; }

}  // namespace engine
