#pragma once
// The static manager of everything the player sees inside the game's engine scene: the screens, popups
// and overlays found once under the roots tagged "GameScene", "_PopupRoot" and "_OverlayRoot". It
// switches them by activation, reaches their handlers by message name, keeps the current screen with a
// short history, runs every screen change through a named transition, and owns the input curtains,
// the input lock and the back key.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/routine.h"
#include "platform/callback_list.h"
#include "scene/circular_quene.h"
#include "scene/handler_roles.h"

namespace engine {
class Camera;
}
class InterstitialGate;
class Transition;

class Scene {
 public:
  static constexpr std::string_view kSceneRootTag = "GameScene";
  static constexpr std::string_view kPopupRootTag = "_PopupRoot";
  static constexpr std::string_view kOverlayRootTag = "_OverlayRoot";
  static constexpr int kHistoryCapacity = 10;
  static constexpr float ESCAPE_TIME_INTERVAL = 1.0f;

  // An opener's close callback; it receives the result the popup closed with.
  using PopupCallback = std::function<void(const std::any& result)>;
  class PopupItem;

  // ----- set-up -----
  // Caches the members under the three roots (a later child of a name replaces an earlier one),
  // deactivates them all and raises popupBaseDepth above the deepest screen or overlay camera. The
  // first ChangeTo runs it while no screen is current.
  static void Init();
  static float popupBaseDepth();

  // ----- screens -----
  // Starts a change to the named screen through the current transition; it runs over several frames.
  // A change asked for while another runs waits for it and then runs in full.
  static void ChangeTo(const std::string& sceneName, std::any param = {});
  // Changes to the newest screen of the history without recording the one it leaves; false when the
  // history is empty.
  static bool Back(std::any param = {});
  static bool IsChangingScene();
  static void ClearHistory();
  static void AddHistory(const std::string& name);
  static const CircularQuene<std::string>& History();
  // When false the history skips a screen left for itself.
  static bool allowOverLap();
  static void SetAllowOverLap(bool allow);

  static engine::GameObject* CurrentScene();
  static engine::GameObject* CurrentPopup();
  // The camera of the current screen or popup; none (with an assertion) when nothing is current.
  static engine::Camera* SceneCamera();
  static engine::Camera* PopupCamera();
  // Among active overlays, the camera of greatest depth above 0; none when there is none.
  static engine::Camera* TopOverlayCamera();

  // The transition of screen changes, by registered name; an unknown name keeps the current one.
  static const std::string& TransitionName();
  static void SetTransitionName(const std::string& name);
  static Transition* FindTransition(std::string_view name);
  // Seconds of a whole screen change, half for leaving and half for entering; never below 0.
  static float SceneChangeTime();
  static void SetSceneChangeTime(float seconds);
  static float LoadingProgress();
  static void SetLoadingProgress(float progress);
  // The transition for a change to `sceneName`: "Interstitial" with the zone when the gate asks for one
  // (entering `sceneName`, else leaving the current screen), otherwise the current one.
  static Transition* CreateTransition(const std::string& sceneName, bool isEnter);

  // The four points of a change the transitions call, in this order.
  static void OnWillLeaveScene();
  static void OnDidLeaveScene(engine::GameObject* nextScene);
  static void OnWillEnterScene(const std::any& param);
  static void OnDidEnterScene();

  // ----- overlays -----
  static void ShowOverlay(const std::string& overlayName, std::any param = {});
  static void CloseOverlay(const std::string& overlayName);

  // ----- popups -----
  // Pushes the popup and shows it now, over whatever is open. False, with nothing changed, for an
  // unknown name or a popup already on the stack.
  static bool ShowPopup(const std::string& popupName, std::any param = {}, PopupCallback onClose = {});
  // Shows at once on an empty stack; otherwise waits behind the popup now on top and comes up when that
  // one closes, after its callback.
  static void QueuePopup(const std::string& popupName, std::any param = {}, PopupCallback onClose = {});
  // Closes the current popup, which must be the one named: its callback gets `result`, then the next
  // popup waiting shows. Without a hide animation all of that happens inside the call. False while
  // another popup closes or any popup's show runs, with nothing open, or for another popup's name.
  static bool ClosePopup(const std::string& popupName, std::any result = {});
  static bool IsPopupOpen();
  // A stack entry holds the popup; followers waiting in queues do not count.
  static bool IsPopupOpen(std::string_view popupName);
  // Drop every follower / every entry, reporting what was dropped; used when the engine scene changes.
  static void ClearQueuePopup();
  static void ClearPopupStack();
  static bool IsPopupShowing();
  static bool IsPopupClosing();
  static int PopupShowAnimationCount();

  // ----- another engine scene -----
  // Replaces the engine scene (through `loadingSceneName` unless it is "PASS") and enters `sceneName`
  // of the new one. Checked first, since the names come from outside: an unknown engine scene, or a
  // screen the target scene does not hold (or whose screens are not known), changes nothing and
  // answers false.
  static bool ChangeEngineScene(const std::string& engineSceneName, const std::string& sceneName, std::any param,
                                const std::string& loadingSceneName);
  // Why ChangeEngineScene would refuse those names now; "" when it would go ahead.
  static std::string CheckEngineSceneChange(const std::string& engineSceneName, const std::string& sceneName,
                                            const std::string& loadingSceneName);
  // The screens an engine scene holds, for that check. Init records the screens it finds under the
  // engine scene they belong to; a scene not entered yet is declared by whoever registers it.
  static void DeclareScreens(const std::string& engineSceneName, std::vector<std::string> screenNames);
  static bool HoldsScreen(std::string_view engineSceneName, std::string_view sceneName);
  static bool KnowsScreensOf(std::string_view engineSceneName);
  // Loads an engine scene next to the current one, taking at least `minTransitionSeconds` while
  // publishing LoadingProgress, leaves the current screen and makes the new scene the active one.
  static engine::Routine LoadAdditiveScene(std::string engineSceneName, float minTransitionSeconds);
  static bool IsLoadingEngineScene();

  // ----- members -----
  // Cache lookups; none for an unknown name.
  static engine::GameObject* FindScene(std::string_view name);
  static engine::GameObject* FindPopup(std::string_view name);
  static engine::GameObject* FindOverlay(std::string_view name);
  // Registers one more popup under its object name and deactivates it; false (logged) for a name
  // registered already.
  static bool RegistPopup(engine::GameObject* popup);

  // Delivers the message to the current screen, then to each active popup of the stack from the top
  // down, then to each active overlay, each only when it carries a T. True when any member received it.
  template <class T>
  static bool SendMessage(std::string_view messageName, const std::any& param = {},
                          engine::SendMessageOptions options = engine::SendMessageOptions::RequireReceiver) {
    return SendMessageTo(messageName, param, options, [](engine::GameObject* go) { return go->GetComponent<T>() != nullptr; });
  }

  // ----- queries -----
  // The camera on the member's child "cam".
  static engine::Camera* GetCamera(engine::GameObject* member);
  // The first component implementing IHandlerBase, or none.
  static engine::Component* GetHandler(engine::GameObject* go);
  template <class T>
  static T* GetHandlerTyped(engine::GameObject* go) {
    return go ? go->GetComponent<T>() : nullptr;
  }
  template <class T>
  static bool HasHandlerTyped(engine::GameObject* go) {
    return GetHandlerTyped<T>(go) != nullptr;
  }
  // The object itself or its nearest ancestor with a handler of type T.
  template <class T>
  static engine::GameObject* FindHandler(engine::GameObject* go) {
    for (; go; go = go->parent())
      if (HasHandlerTyped<T>(go)) return go;
    return nullptr;
  }
  static engine::GameObject* FindSceneRoot(engine::GameObject* go) { return FindHandler<IGameScene>(go); }
  static bool IsSceneRoot(engine::GameObject* go) { return HasHandlerTyped<IGameScene>(go); }
  // From the object up: the first camera under the nearest object that carries a handler.
  static engine::Camera* FindCameraForObject(engine::GameObject* go);
  // The object itself or its first descendant of that name, depth first.
  static engine::GameObject* FindInChildren(engine::GameObject* go, std::string_view name);
  // A zero box at the object's position grown over every active renderer in it and below it; GetBound
  // adds the colliders and gives the centre relative to the object's position.
  static engine::Bounds GetRenderBound(engine::GameObject* go);
  static engine::Bounds GetBound(engine::GameObject* go);
  // World width and height a camera shows: its screen extents for a toolkit camera.
  static engine::Vector2 GetCameraSizeInWorldSpace(const engine::Camera* camera);
  // Enables or disables the member's camera, then switches its curtain off.
  static void TurnOnCamera(engine::GameObject* member, bool on);
  static bool SupportsFastBlur();
  // The renderer's name as the front end reports it; "" headless.
  static void SetGraphicsDeviceName(std::string name);
  static void SetBlur(engine::Camera*, bool) {}
  static void SetBlur(engine::Camera*, bool, engine::Color) {}

  // ----- curtains and the input lock -----
  // Switching on sizes the curtain's collider over the camera's view with a 20% margin; the member
  // hears "OnCurtainActive" before the curtain changes.
  static void SetCurtain(engine::GameObject* member, bool on);
  static engine::GameObject* GetCurtain(engine::GameObject* member);
  // Covers the current popup, else the current screen and every active overlay. Locks do not nest: one
  // Unlock undoes any number of them. With `enableCurtain` the waiting indicator shows `message`.
  static void Lock() { Lock(false, std::string()); }
  static void Lock(bool enableCurtain) { Lock(enableCurtain, std::string(kDefaultLockMessage)); }
  static void Lock(const std::string& message) { Lock(true, message); }
  static void Lock(const char* message) { Lock(true, std::string(message ? message : "")); }
  static void Lock(bool enableCurtain, const std::string& message);
  static void Unlock();
  static bool IsLocked();
  static constexpr std::string_view kDefaultLockMessage = "Loading...";
  // A collider band along the bottom of the camera's view that keeps touches off the advert banner.
  static void BlockBanner(engine::Camera* camera);

  // ----- back key -----
  // While on, the back key (Escape on desktop) reaches Escape at most once per second, never while locked.
  static bool EnableAndroidEscapeEvent();
  static void SetEnableAndroidEscapeEvent(bool on);
  // Once a frame while routing is on.
  static void OnAndroidEscape();
  // "OnEscape" to the current popup, else the current screen.
  static void Escape();

  // ----- events -----
  static inline Hollyfen::CallbackList<> onSceneEntered;
  static inline Hollyfen::CallbackList<> onSceneLeaved;
  static inline Hollyfen::CallbackList<> onPopupOpened;
  static inline Hollyfen::CallbackList<> onPopupClosed;

  // ----- the ads layer -----
  // The gate asked around screen changes and popups; none restores the ads stand-in.
  static void SetInterstitialGate(std::unique_ptr<InterstitialGate> gate);
  static InterstitialGate& Gate();

  // Forgets every member, the history, the stack, the lock, the events and the gate; Engine::Reset()
  // runs it.
  static void ResetForTests();

 private:
  static bool SendMessageTo(std::string_view messageName, const std::any& param, engine::SendMessageOptions options,
                            bool (*carries)(engine::GameObject*));
};
