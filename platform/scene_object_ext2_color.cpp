/*
 * Finds what carries an object's colour, and fades, shows or hides the object. Both fades take the
 * same path: ColoredForFade finds the carrier and completes the tween already keyed to it, then
 * ColorTween drives the colour through a getter and a setter. Showing hangs on the start of a
 * fade-in and hiding on the completion of a fade-out, so a fade changes the object's state only as
 * its tween runs.
 */
#include <mutex>
#include <string>

#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/tween/tween_manager.h"
#include "platform/scene_object_ext2.h"

namespace Hollyfen {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Tween;
using engine::TweenManager;

Color SceneObjectExt2::ColoredObject::color() const {
  // The renderer is checked first because kind_ holds plain pointers, which may be followed only
  // while the component is alive.
  if (!renderer_) return Color::white();
  if (auto* s = std::get_if<engine::SpriteRenderer*>(&kind_)) return (*s)->color();
  if (auto* t = std::get_if<engine::TextMesh*>(&kind_)) return (*t)->color();
  return material_ ? material_->color() : Color::white();
}

void SceneObjectExt2::ColoredObject::SetColor(Color c) const {
  if (!renderer_) return;
  if (auto* s = std::get_if<engine::SpriteRenderer*>(&kind_)) (*s)->SetColor(c);
  else if (auto* t = std::get_if<engine::TextMesh*>(&kind_)) (*t)->SetColor(c);
  else if (material_) material_->SetColor(c);
}

const void* SceneObjectExt2::ColoredObject::key() const {
  // ColorTween tags its tween with this key and ColoredForFade completes by it, so both have to
  // get the same pointer for a new fade to find the earlier one.
  if (material_) return material_.get();
  return renderer_.get();
}

void SceneObjectExt2::RegisterColorMembers() {
  // Named access calls this each time; the flag lets the table be added once, even when the first
  // calls come from several threads.
  static std::once_flag once;
  std::call_once(once, [] {
    ObjectExt::AddBuiltInTable([] {
      ObjectExt::RegisterProperty<engine::SpriteRenderer, Color>(
          "color", [](const engine::SpriteRenderer& s) { return s.color(); },
          [](engine::SpriteRenderer& s, Color c) { s.SetColor(c); });
      ObjectExt::RegisterProperty<engine::TextMesh, Color>(
          "color", [](const engine::TextMesh& t) { return t.color(); }, [](engine::TextMesh& t, Color c) { t.SetColor(c); });
      ObjectExt::RegisterProperty<engine::Material, Color>(
          "color", [](const engine::Material& m) { return m.color(); }, [](engine::Material& m, Color c) { m.SetColor(c); });
    });
  });
}

SceneObjectExt2::ColoredObject SceneObjectExt2::FindColoredObject(GameObject* go) {
  if (!go) return {};
  engine::Renderer* renderer = go->GetComponent<engine::Renderer>();
  if (!renderer) return {};
  // Sprites and texts carry their own colour, material or not.
  if (auto* sprite = go->GetComponent<engine::SpriteRenderer>()) return ColoredObject(sprite);
  if (auto* text = go->GetComponent<engine::TextMesh>()) return ColoredObject(text);
  // A renderer without a material gives the empty result silently, while a material that lacks
  // "_Color" is logged as an error below.
  if (!renderer->sharedMaterial()) return {};
  if (renderer->sharedMaterial()->HasProperty("_Color")) {
    renderer->material();  // this renderer's own copy: others sharing the material keep their colour
    return ColoredObject(renderer, renderer->sharedMaterial());
  }
  engine::Log::Error("FindColoredObject Fail : " + go->name());
  return {};
}

namespace {

SceneObjectExt2::ColoredObject ColoredForFade(GameObject* go, const char* what) {
  if (!go) return {};
  SceneObjectExt2::ColoredObject c = SceneObjectExt2::FindColoredObject(go);
  if (!c) {
    engine::Log::Warning(std::string("SceneObjectExt2.") + what + " : [" + go->name() + "] has no color property");
    return {};
  }
  // This has to happen before the callers read the colour: a fade-out begun during a fade-in to
  // 0.8 then starts from 0.8, not from the alpha reached so far.
  TweenManager::CompleteByTarget(c.key());
  return c;
}

Tween ColorTween(const SceneObjectExt2::ColoredObject& c, Color end, float duration) {
  // Both lambdas hold copies of c, and with them a share of the material, so it outlives the
  // caller's local ColoredObject.
  return Tween::To([c] { return c.color(); }, [c](Color v) { c.SetColor(v); }, end, duration)
      .SetTarget(static_cast<engine::Object*>(c.renderer()))  // stops if the renderer goes
      .SetTarget(c.key());
}

}  // namespace

Tween SceneObjectExt2::FadeIn(GameObject* go, float duration, float targetAlpha, std::function<void()> onComplete) {
  ColoredObject c = ColoredForFade(go, "FadeIn");
  if (!c) return {};
  const Color now = c.color();
  // Alpha drops to 0 at once, not on the first step, so the object cannot appear at its old alpha
  // when OnStart activates it.
  c.SetColor(now.WithAlpha(0));
  Ref<GameObject> target(go);
  return ColorTween(c, now.WithAlpha(targetAlpha), duration)
      .OnStart([target] { Activate(target.get()); })
      .OnComplete([done = std::move(onComplete)] {
        if (done) done();
      });
}

Tween SceneObjectExt2::FadeOut(GameObject* go, float duration, bool deActivate, std::function<void()> onComplete) {
  ColoredObject c = ColoredForFade(go, "FadeOut");
  if (!c) return {};
  Ref<GameObject> target(go);
  return ColorTween(c, c.color().WithAlpha(0), duration)
      .OnComplete([target, deActivate, done = std::move(onComplete)] { Deactivate(target.get(), deActivate, done); });
}

void SceneObjectExt2::Activate(GameObject* data) {
  if (!data) return;
  if (auto* r = data->GetComponent<engine::Renderer>()) r->SetEnabled(true);
  if (!data->activeSelf()) data->SetActive(true);
}

void SceneObjectExt2::Deactivate(GameObject* data, bool deactive, std::function<void()> callback) {
  // A null object ends the call here, and the callback does not run.
  if (!data) return;
  if (deactive) {
    data->SetActive(false);
  } else if (auto* r = data->GetComponent<engine::Renderer>()) {
    r->SetEnabled(false);
  } else {
    engine::Log::Warning("SceneObjectExt2.Deactivate : [" + data->name() + "] is an empty object to deactivate");
  }
  // Last, so the callback sees the object already put away. It also runs after the warning above,
  // when there was nothing to hide.
  if (callback) callback();
}

void SceneObjectExt2::PositionFromBottom(GameObject* go, float pixelOffset) {
  if (!go) return;
  engine::Camera* cam = engine::Camera::main();
  if (!cam) {
    engine::Log::Warning("SceneObjectExt2.PositionFromBottom : no main camera");
    return;
  }
  const float s = cam->orthographicSize();
  const float h = static_cast<float>(engine::Screen::height());
  auto* r = go->GetComponent<engine::Renderer>();
  const float e = r ? r->bounds().extents.y : 0.0f;
  engine::Vector3 p = go->transform().localPosition();
  // The orthographic size is half the view's height, so with the camera at y 0 the bottom edge is
  // -s; e lifts the object until its lower edge rests there, and 2 * s / h is the units per pixel.
  // With s = 10, h = 960, no renderer and 48 pixels: -10 + 0 + 10 / 960 * 2 * 48 = -9.
  p.y = -s + e + (s / h) * 2.0f * pixelOffset;
  go->transform().SetLocalPosition(p);
}

}  // namespace Hollyfen
