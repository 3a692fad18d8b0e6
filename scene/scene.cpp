// Scene: state, set-up, members, overlays, the broadcast and the lookups.
#include "scene/scene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/engine_scene.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/toolkit_camera.h"
#include "platform/debugger.h"
#include "platform/wallet.h"
#include "scene/custom_transition.h"
#include "scene/delay_transition.h"
#include "scene/fade_transition.h"
#include "scene/hexagon_spotlight_transition.h"
#include "scene/indicator_with_message.h"
#include "scene/interstitial_transition.h"
#include "scene/scene_state.h"
#include "scene/spotlight_transition.h"
#include "scene/star_spotlight_transition.h"

using engine::GameObject;
using Hollyfen::Debugger;

namespace scene_detail {
namespace {

// Holds the one state behind all the static Scene functions. Being a local static, it exists on
// first use, even during static initialisation, and it is apart from S() so that a reset can empty
// it without building a new state.
std::unique_ptr<SceneState>& Slot() {
  static std::unique_ptr<SceneState> state;
  return state;
}

// Runs once at static initialisation; the comma expression adds the hook and then yields true, as
// a constant needs a value.
const bool resetHooked = (engine::Engine::AddResetHook([] { Scene::ResetForTests(); }), true);

// Adds a transition under the name it reports itself. The name is copied before the pointer is
// moved into the map, and a second transition with the same name would replace and destroy the
// first.
template <class T>
void Register(std::map<std::string, std::unique_ptr<Transition>, std::less<>>& dic) {
  auto t = std::make_unique<T>();
  std::string name = t->Name();
  dic[name] = std::move(t);
}

}  // namespace

SceneState::SceneState() {
  Register<FadeTransition>(transitionDic);
  Register<DelayTransition>(transitionDic);
  Register<SpotlightTransition>(transitionDic);
  Register<StarSpotlightTransition>(transitionDic);
  Register<HexagonSpotlightTransition>(transitionDic);
  Register<CustomTransition>(transitionDic);
  Register<InterstitialTransition>(transitionDic);
  // A "Fade" of its own is current until a name is chosen.
  initialTransition = std::make_unique<FadeTransition>();
  // A plain pointer: the objects are owned by initialTransition and transitionDic, which live as
  // long as the state.
  transition = initialTransition.get();
  // There is a gate from the start, so Gate() can dereference it without a check.
  gate = std::make_unique<NoInterstitialGate>();
}

// Builds the state on the first call and again on the first call after a reset. The reference must
// not be kept across ResetForTests, which destroys the object.
SceneState& S() {
  (void)resetHooked;
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<SceneState>();
  return *slot;
}

// The item count is read only when the wallet is valid; a count of 1 or more is enough.
bool HoldsAdFree() { return Hollyfen::Wallet::IsValid() && Hollyfen::Wallet::GetItemCount("adfree") >= 1; }

// The quiet counterpart of Scene::GetCamera: a null member, a missing "cam" child or a missing
// camera gives null without an assertion.
engine::Camera* MemberCamera(engine::GameObject* member) {
  GameObject* camGo = member ? member->FindChild("cam") : nullptr;
  return camGo ? camGo->GetComponent<engine::Camera>() : nullptr;
}

void SetOverlayCurtains(bool on) {
  // Chosen first: a handler hearing its curtain switch may open or close overlays.
  std::vector<engine::Ref<GameObject>> overlays;
  for (const auto& [name, ref] : S().overlayCache.entries())
    if (GameObject* overlay = ref.get(); overlay && overlay->activeSelf()) overlays.emplace_back(overlay);
  // Each reference is looked up again here, because an earlier handler may have destroyed a later
  // overlay.
  for (auto& o : overlays)
    if (GameObject* overlay = o.get()) Scene::SetCurtain(overlay, on);
}

void SetScreenCurtains(bool on) {
  if (GameObject* screen = S().currentScene.get()) Scene::SetCurtain(screen, on);
  SetOverlayCurtains(on);
}

}  // namespace scene_detail

using scene_detail::S;

// Destroys the whole state, which the next S() builds afresh. The four events live outside it and
// need clearing on their own.
void Scene::ResetForTests() {
  scene_detail::Slot().reset();
  onSceneEntered.Clear();
  onSceneLeaved.Clear();
  onPopupOpened.Clear();
  onPopupClosed.Clear();
}

// ----- set-up -----

namespace {

// Stores the children of the tagged root by name and deactivates them. The cache is emptied before
// the root is looked up, so a missing root returns null and leaves no members of an earlier set-up
// behind.
GameObject* CacheRoot(std::string_view tag, scene_detail::MemberCache& cache, bool raisesPopupDepth) {
  cache.Clear();
  GameObject* root = GameObject::FindWithTag(tag);
  if (!Debugger::Assert(root != nullptr, "'" + std::string(tag) + "' root not found.")) return nullptr;
  // A copy: deactivating a member must not disturb the walk.
  std::vector<engine::Ref<GameObject>> children(root->children().begin(), root->children().end());
  for (auto& child : children) {
    GameObject* member = child.get();
    if (!member) continue;
    cache.Put(member->name(), member);
    member->SetActive(false);
    // Only the base depth rises here, and never falls: a camera shallower than the current base
    // leaves it as it is.
    if (raisesPopupDepth)
      if (engine::Camera* cam = Scene::GetCamera(member))
        S().popupBaseDepth = std::max(S().popupBaseDepth, cam->depth());
  }
  return root;
}

}  // namespace

// Caches screens, popups and overlays, then fixes the depth popups start from. Screen and overlay
// cameras count towards it, popup cameras do not. With a base of 0 and the deepest camera at 3.5,
// the result is 3.5 + 1 = 4.5, cut to 4. Running it again with the same cameras gives 5, since the
// base carries over.
void Scene::Init() {
  // The screens found are those of the root's engine scene, for a later change back into it.
  if (GameObject* screens = CacheRoot(kSceneRootTag, S().sceneCache, true); screens && screens->scene()) {
    std::vector<std::string> names;
    for (const auto& [name, member] : S().sceneCache.entries()) names.push_back(name);
    DeclareScreens(screens->scene()->name(), std::move(names));
  }
  CacheRoot(kPopupRootTag, S().popupCache, false);
  CacheRoot(kOverlayRootTag, S().overlayCache, true);
  // One above the deepest camera, whole; a later set-up starts from the previous base.
  S().popupBaseDepth = static_cast<float>(static_cast<int>(S().popupBaseDepth + 1));
}

float Scene::popupBaseDepth() { return S().popupBaseDepth; }

// ----- state -----

engine::GameObject* Scene::CurrentScene() { return S().currentScene.get(); }
engine::GameObject* Scene::CurrentPopup() { return S().currentPopup.get(); }

engine::Camera* Scene::SceneCamera() {
  if (!Debugger::Assert(S().currentScene.get() != nullptr, "Scene.SceneCamera : no screen is current.")) return nullptr;
  return GetCamera(S().currentScene.get());
}

engine::Camera* Scene::PopupCamera() {
  if (!Debugger::Assert(S().currentPopup.get() != nullptr, "Scene.PopupCamera : no popup is current.")) return nullptr;
  return GetCamera(S().currentPopup.get());
}

// Finds the deepest camera among the active overlays. Cameras at depth 0 or below are passed over,
// and on a tie the first in cache order stays: depths 0, 5 and 5 give the first of the two at 5.
// Null when none qualifies.
engine::Camera* Scene::TopOverlayCamera() {
  engine::Camera* top = nullptr;
  for (const auto& [name, ref] : S().overlayCache.entries()) {
    GameObject* overlay = ref.get();
    if (!overlay || !overlay->activeSelf()) continue;
    engine::Camera* cam = scene_detail::MemberCamera(overlay);
    if (cam && cam->depth() > 0 && (!top || cam->depth() > top->depth())) top = cam;
  }
  return top;
}

const std::string& Scene::TransitionName() { return S().transition->Name(); }

void Scene::SetTransitionName(const std::string& name) {
  // Choosing the current name again changes and logs nothing, so the initial "Fade" is not swapped
  // for the one in the dictionary.
  if (name == TransitionName()) return;
  Transition* t = FindTransition(name);
  // An unknown name leaves the current transition in place, so S().transition is never null.
  if (!Debugger::Assert(t != nullptr, "'" + name + "' transition not found.")) return;
  S().transition = t;
  Debugger::Log("New transition name - " + name);
}

Transition* Scene::FindTransition(std::string_view name) {
  auto& dic = S().transitionDic;
  // The map's std::less<> comparator takes a string_view directly, without building a string for
  // the lookup.
  auto it = dic.find(name);
  return it == dic.end() ? nullptr : it->second.get();
}

float Scene::SceneChangeTime() { return S().sceneChangeTime; }
// Anything not greater than 0 is stored as 0, so -1 and NaN both end up there.
void Scene::SetSceneChangeTime(float seconds) { S().sceneChangeTime = seconds > 0 ? seconds : 0; }
float Scene::LoadingProgress() { return S().loadingProgress; }
void Scene::SetLoadingProgress(float progress) { S().loadingProgress = progress; }

const CircularQuene<std::string>& Scene::History() { return S().sceneHistory; }
void Scene::ClearHistory() { S().sceneHistory.Clear(); }
void Scene::AddHistory(const std::string& name) { S().sceneHistory.Add(name); }
bool Scene::allowOverLap() { return S().allowOverLap; }
void Scene::SetAllowOverLap(bool allow) { S().allowOverLap = allow; }

// Takes ownership of the gate; null brings back NoInterstitialGate, which keeps the pointer
// filled.
void Scene::SetInterstitialGate(std::unique_ptr<InterstitialGate> gate) {
  S().gate = gate ? std::move(gate) : std::make_unique<NoInterstitialGate>();
}

InterstitialGate& Scene::Gate() { return *S().gate; }

// ----- overlays -----

void Scene::ShowOverlay(const std::string& overlayName, std::any param) {
  GameObject* overlay = S().overlayCache.Find(overlayName);
  if (!Debugger::Assert(overlay != nullptr, "'" + overlayName + "' overlay not found.")) return;
  // The order matters to handlers: the overlay is active before they hear anything, the data
  // exchange comes before the enter message, and the curtain changes last.
  overlay->SetActive(true);
  overlay->SendMessage("DoDataExchange");
  // Without a parameter the handler receives the overlay itself, as a GameObject pointer inside
  // the std::any.
  overlay->SendMessage("OnEnterUIOveray", param.has_value() ? param : std::any(overlay));
  SetCurtain(overlay, false);
}

void Scene::CloseOverlay(const std::string& overlayName) {
  GameObject* overlay = S().overlayCache.Find(overlayName);
  if (!Debugger::Assert(overlay != nullptr, "'" + overlayName + "' overlay not found.")) return;
  // Sent before the deactivation, so the handler runs while the overlay is still as it was shown.
  overlay->SendMessage("OnLeaveUIOveray");
  overlay->SetActive(false);
  SetCurtain(overlay, true);
}

// ----- members -----

engine::GameObject* Scene::FindScene(std::string_view name) { return S().sceneCache.Find(name); }
engine::GameObject* Scene::FindPopup(std::string_view name) { return S().popupCache.Find(name); }
engine::GameObject* Scene::FindOverlay(std::string_view name) { return S().overlayCache.Find(name); }

// Adds a popup to those found by Init, with its object name as the key. A name already taken is
// refused with an error and the earlier popup stays; on success the new one is deactivated until
// it is shown.
bool Scene::RegistPopup(engine::GameObject* popup) {
  if (!Debugger::Assert(popup != nullptr, "popup is null")) return false;
  if (S().popupCache.Find(popup->name())) {
    Debugger::LogError("'" + popup->name() + "' is already registered.");
    return false;
  }
  S().popupCache.Put(popup->name(), popup);
  popup->SetActive(false);
  return true;
}

// Sends to the current screen, then the open popups, then the active overlays, as far as `carries`
// accepts them. It returns true when at least one receiver handled the message. Popups and
// overlays must be active in the hierarchy; the current screen is not tested for that.
bool Scene::SendMessageTo(std::string_view messageName, const std::any& param, engine::SendMessageOptions options,
                          bool (*carries)(engine::GameObject*)) {
  // The receivers are chosen first, so a handler that changes what is open does not change who hears it.
  std::vector<engine::Ref<GameObject>> receivers;
  if (GameObject* screen = S().currentScene.get(); screen && carries(screen)) receivers.emplace_back(screen);
  // The stack from the top down; followers waiting in queues are not reached.
  for (auto it = S().popupStack.rbegin(); it != S().popupStack.rend(); ++it)
    if (GameObject* popup = it->popup.get(); popup && popup->activeInHierarchy() && carries(popup))
      receivers.emplace_back(popup);
  for (const auto& [name, ref] : S().overlayCache.entries())
    if (GameObject* overlay = ref.get(); overlay && overlay->activeInHierarchy() && carries(overlay))
      receivers.emplace_back(overlay);
  bool received = false;
  // The references guard against a receiver destroyed by an earlier handler. `|=` does not
  // short-circuit, so the message goes on to the rest after one has handled it.
  for (auto& r : receivers)
    if (GameObject* go = r.get()) received |= go->SendMessage(messageName, param, options) > 0;
  return received;
}

// ----- queries -----

engine::Camera* Scene::GetCamera(engine::GameObject* member) {
  if (!Debugger::Assert(member != nullptr, "Scene.GetCamera sceneMember is null")) return nullptr;
  // A missing handler is reported but does not stop the search; only a missing "cam" child or
  // camera leads to null.
  Debugger::Assert(GetHandler(member) != nullptr, "'" + member->name() + "' has no handler.");
  GameObject* camGo = member->FindChild("cam");
  if (!Debugger::Assert(camGo != nullptr, "cam is null")) return nullptr;
  auto* cam = camGo->GetComponent<engine::Camera>();
  Debugger::Assert(cam != nullptr, "camera is null");
  return cam;
}

// Returns the first component that also implements IHandlerBase, found by a cross-cast, or null.
engine::Component* Scene::GetHandler(engine::GameObject* go) {
  if (!go) return nullptr;
  for (const auto& c : go->components())
    if (dynamic_cast<IHandlerBase*>(c.get())) return c.get();
  return nullptr;
}

// Climbs from the object to its ancestors and takes the first camera found under one that has a
// handler. A handler without a camera below it does not end the climb.
engine::Camera* Scene::FindCameraForObject(engine::GameObject* go) {
  for (; go; go = go->parent())
    if (GetHandler(go))
      if (auto* cam = go->GetComponentInChildren<engine::Camera>(true)) return cam;
  return nullptr;
}

engine::GameObject* Scene::FindInChildren(engine::GameObject* go, std::string_view name) {
  if (!go) return nullptr;
  if (go->name() == name) return go;
  return go->FindDescendant(name);
}

// Starts from a zero-size box at the object's position, so that point is always inside: an object
// at x 10 with a renderer spanning 12 to 14 gets 10 to 14. Without renderers the size stays zero.
engine::Bounds Scene::GetRenderBound(engine::GameObject* go) {
  if (!go) return {};
  engine::Bounds b(go->transform().position(), engine::Vector3::zero());
  for (auto* r : go->GetComponentsInChildren<engine::Renderer>()) b.Encapsulate(r->bounds());
  return b;
}

engine::Bounds Scene::GetBound(engine::GameObject* go) {
  if (!go) return {};
  engine::Bounds b = GetRenderBound(go);
  for (auto* c : go->GetComponentsInChildren<engine::BoxCollider>()) b.Encapsulate(c->bounds());
  // Makes the centre an offset from the object while the size stays in world units: a centre at x
  // 12 for an object at x 10 becomes 2.
  b.center = b.center - go->transform().position();
  return b;
}

engine::Vector2 Scene::GetCameraSizeInWorldSpace(const engine::Camera* camera) {
  if (!camera) return {};
  // A toolkit camera reports its own extents, so the orthographic formula below is not used for
  // it.
  if (auto* tk = dynamic_cast<const engine::ToolkitCamera*>(camera)) {
    engine::Rect e = tk->ScreenExtents();
    return {e.width, e.height};
  }
  // Half the height: size 5 with aspect 0.5 gives 5 wide and 10 high.
  float size = camera->orthographicSize();
  return {2 * size * camera->aspect(), 2 * size};
}

void Scene::TurnOnCamera(engine::GameObject* member, bool on) {
  // The camera may belong to an ancestor of `member`; when there is none, only the curtain call
  // below takes effect.
  if (engine::Camera* cam = FindCameraForObject(member)) cam->SetEnabled(on);
  SetCurtain(member, false);
}

bool Scene::SupportsFastBlur() {
  std::string name = S().graphicsDeviceName;
  // Lower case makes the search ignore spelling: "Adreno (TM) 530" matches and gives false. The
  // unsigned char parameter matters, as std::tolower is undefined for negative values.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name.find("adreno") == std::string::npos;
}

void Scene::SetGraphicsDeviceName(std::string name) { S().graphicsDeviceName = std::move(name); }
