/*
 * Shifts and scales an object once, starting from the world position and local scale recorded on
 * waking, by how far the camera's aspect lies from the design aspect. Layout picks the camera and
 * the design aspect and leaves early when there is nothing to correct. It then makes a horizontal
 * pass and, on a taller view, a vertical pass.
 */
#include "scene/gui_anchor2.h"

#include "engine/game_object.h"
#include "engine/render/screen.h"
#include "platform/debugger.h"
#include "platform/invariant_text.h"

using engine::ScreenOrientation;
using engine::Vector3;
using Hollyfen::Debugger;

std::string GUIAnchor2::Range::ToString() const {
  return "min(" + Hollyfen::InvariantText::Float(min) + "), max(" + Hollyfen::InvariantText::Float(max) + ")";
}

bool GUIAnchor2::IsPortrate() {
  using engine::Screen;
  switch (Screen::orientation()) {
    case ScreenOrientation::Portrait:
    case ScreenOrientation::PortraitUpsideDown: return true;
    case ScreenOrientation::LandscapeLeft:
    case ScreenOrientation::LandscapeRight: return false;
    case ScreenOrientation::AutoRotation:
      return !Screen::autorotateToLandscapeLeft() && !Screen::autorotateToLandscapeRight();
    default: return true;
  }
}

void GUIAnchor2::Awake() {
  position = transform().position();
  localScale = transform().localScale();
  Layout();
}

void GUIAnchor2::Layout() {
  if (!viewCamera) {
    // Only a warning: the main camera is used all the same.
    if ((anchor.left && anchor.right) || (anchor.top && anchor.bottom)) Debugger::LogWarning("Invalid Camera !!!");
    viewCamera = engine::Camera::main();
  }
  const engine::Camera* cam = viewCamera.get();
  if (!Debugger::Assert(cam != nullptr, "GUIAnchor2 : no camera for '" + name() + "'")) return;

  _aspect = IsPortrate() ? kPortraitAspect : kLandscapeAspect;
  float c = cam->aspect();
  // Brings both aspects to the same side of 1: a camera at 1.7778 on a portrait screen is read as
  // 0.5625.
  if ((c < 1 && _aspect > 1) || (c > 1 && _aspect < 1)) c = 1 / c;
  if (c == _aspect || c <= range.min || c >= range.max) return;

  const Vector3 camPos = cam->transform().position();
  const float h = cam->orthographicSize();
  engine::Transform& t = transform();

  // Horizontal: keep to the side edges of a narrower or wider view.
  Vector3 p = position;
  // With c = 0.5625 against 2/3 and h = 10, a left anchor moves in by 10 * 0.1042 = 1.042, just as
  // far as the view's side edge does. On a wider view the difference is negative and the object
  // moves out.
  if (anchor.left && anchor.right)
    p.x = camPos.x + rate * (p.x - camPos.x) * c / _aspect;
  else if (anchor.left)
    p.x = p.x + rate * h * (_aspect - c);
  else if (anchor.right)
    p.x = p.x - rate * h * (_aspect - c);
  if (scale == eScaleType::ALL)
    t.SetLocalScale(t.localScale() * (rate * c / _aspect));
  else if (scale == eScaleType::HORIZON)
    t.SetLocalScale({localScale.x * rate * c / _aspect, localScale.y, localScale.z});
  t.SetPosition(p);

  // Vertical, only on a view taller than the design. It goes on from the horizontal result, so an
  // object kept to a corner keeps both shifts.
  if (c >= _aspect) return;
  // Here 0.6667 / 0.5625 - 1 = 0.1852, so h = 10 gives a shift of 1.852. The ORTH scales are
  // applied only past this point, so they do nothing on a view as wide as the design or wider.
  const float k = _aspect / c - 1;
  if (anchor.top && anchor.bottom)
    p.y = camPos.y + rate * _aspect * (p.y - camPos.y) / c;
  else if (anchor.top)
    p.y = p.y + k * h * rate;
  else if (anchor.bottom)
    p.y = p.y - k * h * rate;
  if (scale == eScaleType::ORTH_ALL)
    t.SetLocalScale(t.localScale() * (_aspect * rate / c));
  else if (scale == eScaleType::ORTH_HORIZON)
    t.SetLocalScale({localScale.x, localScale.y * _aspect * rate / c, localScale.z});
  t.SetPosition(p);
}
