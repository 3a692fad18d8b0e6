// The engine's own types in the type registry. Members listed here are what a test driver may read
// (and the few queries it may call) by name; nothing that changes the game is listed. The canvas UI's
// types are named in "engine.UI", the namespace a driver's page source treats as the UI's.
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/game_object.h"
#include "engine/input/ui_base_item_control.h"
#include "engine/input/ui_item.h"
#include "engine/physics/box_collider.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/camera_anchor.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/toolkit_camera.h"
#include "engine/render/trail_renderer.h"
#include "engine/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

// Each Define call gives a C++ type the name a driver looks it up by, and Base links it to its
// parent type. A member is written once, on the type that has it, and the types built on that one
// do not list it again. The strings are separate from the C++ names: renaming a class leaves a
// driver's lookups alone, while changing a string here does not. Parent types come before the
// types that name them, an order worth keeping for new entries.
void RegisterEngineTypes() {
  using R = TypeRegistry;

  // Scene objects and their placement: no components, but named and readable.
  R::Define<GameObject>("engine.GameObject")
      .Property("name", &GameObject::name)
      .Property("tag", &GameObject::tag)
      .Property("layer", &GameObject::layer)
      .Property("activeSelf", &GameObject::activeSelf)
      .Property("activeInHierarchy", &GameObject::activeInHierarchy);
  // Children hang on the object and not on its transform, so childCount goes through the owner,
  // which the transform is given at construction. It counts direct children, not all descendants.
  R::Define<Transform>("engine.Transform")
      .Property("position", &Transform::position)
      .Property("localPosition", &Transform::localPosition)
      .Property("eulerAngles", &Transform::eulerAngles)
      .Property("localScale", &Transform::localScale)
      .Property("lossyScale", &Transform::lossyScale)
      .Property("childCount", [](const Transform& t) { return t.gameObject()->childCount(); });

  // Every entry with a Base leads back to this one. The tag belongs to the object, hence the
  // lambda; it needs an owner, which AttachComponent sets before the component's Awake can run.
  R::Define<Component>("engine.Component")
      .Property("name", &Component::name)
      .Property("tag", [](const Component& c) { return c.gameObject()->tag(); })
      .Property("enabled", &Component::enabled)
      .Property("isActiveAndEnabled", &Component::isActiveAndEnabled)
      .Method("GetInstanceID", &Component::GetInstanceID);

  // Drawing.
  R::Define<Camera>("engine.Camera")
      .Base<Component>()
      .Property("depth", &Camera::depth)
      .Property("orthographic", &Camera::orthographic)
      .Property("orthographicSize", &Camera::orthographicSize)
      .Property("cullingMask", &Camera::cullingMask)
      .Property("pixelWidth", &Camera::pixelWidth)
      .Property("pixelHeight", &Camera::pixelHeight);
  // Adds a single value; the depth, sizes and mask are listed on its base.
  R::Define<ToolkitCamera>("engine.ToolkitCamera")
      .Base<Camera>()
      .Property("nativeResolution", &ToolkitCamera::nativeResolution);
  // Has no members of its own, yet the entry still gives the type a name and a parent. The same
  // goes for the other entries that stop after Base.
  R::Define<CameraAnchor>("engine.CameraAnchor").Base<Component>();
  // Sprite, text, mesh, particle and trail renderers build on this entry, so sortingOrder and
  // color are named here once. A change to either name concerns all five.
  R::Define<Renderer>("engine.Renderer")
      .Base<Component>()
      .Property("sortingOrder", &Renderer::sortingOrder)
      .Property("color", &Renderer::color);
  R::Define<SpriteRenderer>("engine.SpriteRenderer")
      .Base<Renderer>()
      .Property("spriteName", &SpriteRenderer::spriteName)
      .Property("flipX", &SpriteRenderer::flipX)
      .Property("flipY", &SpriteRenderer::flipY);
  R::Define<TextMesh>("engine.TextMesh")
      .Base<Renderer>()
      .Property("text", &TextMesh::text)
      .Property("font", &TextMesh::font)
      .Property("characterSize", &TextMesh::characterSize);
  R::Define<MeshRenderer>("engine.MeshRenderer").Base<Renderer>();
  R::Define<MeshFilter>("engine.MeshFilter").Base<Component>();
  R::Define<ParticleSystem>("engine.ParticleSystem").Base<Renderer>();
  R::Define<TrailRenderer>("engine.TrailRenderer").Base<Renderer>();
  R::Define<Animator>("engine.Animator")
      .Base<Component>()
      .Property("defaultState", &Animator::defaultState)
      .Property("speed", &Animator::speed);

  // Touch, physics and sound.
  R::Define<BoxCollider>("engine.BoxCollider")
      .Base<Component>()
      .Property("center", &BoxCollider::center)
      .Property("size", &BoxCollider::size);
  // One of three calls in this table, with GetInstanceID and IsInteractable; the other members are
  // read as properties.
  R::Define<UIItem>("engine.UIItem").Base<Component>().Method("IsPressed", &UIItem::IsPressed);
  R::Define<UIBaseItemControl>("engine.UIBaseItemControl").Base<Component>();
  R::Define<AudioSource>("engine.AudioSource")
      .Base<Component>()
      .Property("isPlaying", &AudioSource::isPlaying)
      .Property("volume", &AudioSource::volume)
      .Property("mute", &AudioSource::mute)
      .Property("loop", &AudioSource::loop);
  R::Define<AudioListener>("engine.AudioListener").Base<Component>();

  // The canvas UI.
  R::Define<UIBehaviour>("engine.UI.UIBehaviour").Base<Component>();
  // In this table a RectTransform is a component under UIBehaviour, not a kind of Transform.
  // Anchors, pivot and size are read from it, while position and scale stay on engine.Transform.
  R::Define<RectTransform>("engine.UI.RectTransform")
      .Base<UIBehaviour>()
      .Property("anchorMin", &RectTransform::anchorMin)
      .Property("anchorMax", &RectTransform::anchorMax)
      .Property("pivot", &RectTransform::pivot)
      .Property("anchoredPosition", &RectTransform::anchoredPosition)
      .Property("sizeDelta", &RectTransform::sizeDelta);
  // A canvas is not a Renderer, so its sortingOrder is an entry of its own; the two share a name
  // and nothing else here.
  R::Define<Canvas>("engine.UI.Canvas")
      .Base<UIBehaviour>()
      .Property("renderMode", &Canvas::renderMode)
      .Property("sortingOrder", &Canvas::sortingOrder)
      .Property("isRootCanvas", &Canvas::isRootCanvas)
      .Property("scaleFactor", &Canvas::scaleFactor);
  R::Define<CanvasGroup>("engine.UI.CanvasGroup")
      .Base<UIBehaviour>()
      .Property("alpha", &CanvasGroup::alpha)
      .Property("interactable", &CanvasGroup::interactable)
      .Property("blocksRaycasts", &CanvasGroup::blocksRaycasts);
  // Sits directly on Component, unlike Canvas and CanvasGroup. The engine.UI prefix therefore does
  // not tell whether a type is a UIBehaviour; Base does.
  R::Define<CanvasScaler>("engine.UI.CanvasScaler").Base<Component>();
  R::Define<RectMask2D>("engine.UI.RectMask2D").Base<UIBehaviour>();
  // Image and Text build on this entry. Its color has no link to the one on Renderer, which
  // belongs to another branch of the table.
  R::Define<Graphic>("engine.UI.Graphic")
      .Base<UIBehaviour>()
      .Property("color", &Graphic::color)
      .Property("raycastTarget", &Graphic::raycastTarget);
  R::Define<Image>("engine.UI.Image").Base<Graphic>().Property("spriteName", &Image::spriteName);
  R::Define<Text>("engine.UI.Text")
      .Base<Graphic>()
      .Property("text", &Text::text)
      .Property("font", &Text::font)
      .Property("fontSize", &Text::fontSize);
  // The property interactable and the call IsInteractable are two separate entries, and a driver
  // may use either name. Button, Toggle and InputField build on both.
  R::Define<Selectable>("engine.UI.Selectable")
      .Base<Component>()
      .Property("interactable", &Selectable::interactable)
      .Method("IsInteractable", &Selectable::IsInteractable);
  R::Define<Button>("engine.UI.Button").Base<Selectable>();
  R::Define<Toggle>("engine.UI.Toggle").Base<Selectable>().Property("isOn", &Toggle::isOn);
  R::Define<ToggleGroup>("engine.UI.ToggleGroup").Base<Component>();
  // The name "text" is also used by Text and TextMesh, which are not related to this type in the
  // table, so each has to list it for itself.
  R::Define<InputField>("engine.UI.InputField")
      .Base<Selectable>()
      .Property("text", &InputField::text)
      .Property("caretPosition", &InputField::caretPosition)
      .Property("characterLimit", &InputField::characterLimit)
      .Property("isFocused", &InputField::isFocused);
  R::Define<ScrollRect>("engine.UI.ScrollRect")
      .Base<Component>()
      .Property("horizontal", &ScrollRect::horizontal)
      .Property("vertical", &ScrollRect::vertical)
      .Property("horizontalNormalizedPosition", &ScrollRect::horizontalNormalizedPosition)
      .Property("verticalNormalizedPosition", &ScrollRect::verticalNormalizedPosition);
  R::Define<EventTrigger>("engine.UI.EventTrigger").Base<Component>();
}

}  // namespace engine
