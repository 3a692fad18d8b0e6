/*
 * Turns the banner's pixel height into world units through the main camera, then places bars or
 * sizes the free space from it. BannerTop also stores the view size in a shared static, which
 * GetScreenSize and SetBottomPosition read afterwards, so it has to run first in both. A missing
 * camera or object is asserted and ends the call with nothing moved.
 */
#include "scene/fernly_banner_anchor.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/toolkit_camera.h"
#include "platform/ads_service.h"
#include "platform/debugger.h"
#include "platform/hf_tool.h"
#include "platform/invariant_text.h"
#include "scene/layout_design.h"

using engine::Vector2;
using engine::Vector3;
using Hollyfen::Debugger;
using Hollyfen::InvariantText;

namespace {

Vector2& Total() {
  static Vector2 totalpoint{};
  return totalpoint;
}

// The comma expression lets a static initialiser register the hook, so an engine reset also clears
// the stored view size.
const bool resetHooked = (engine::Engine::AddResetHook([] { FernlyBannerAnchor::ResetForTests(); }), true);

// The assertion does not stop the call: null goes back to the caller, which has to test it.
engine::Camera* MainCamera() {
  engine::Camera* main = engine::Camera::main();
  Debugger::Assert(main != nullptr, "FernlyBannerAnchor : no main camera");
  return main;
}

float BannerPixels() { return static_cast<float>(Hollyfen::AdsService::GetBannerHeightInPixel()); }

Vector2 ViewSize(const engine::Camera& main) {
  const float near = main.nearClipPlane();
  const Vector3 lower = main.ViewportToWorldPoint({0, 0, near});
  const Vector3 upper = main.ViewportToWorldPoint({1, 1, near});
  return {upper.x - lower.x, upper.y - lower.y};
}

// The strip starts at the screen's bottom, so its pixel height is also the pixel y of its top
// edge. The two half-height terms cancel for a height of zero or more: with height 22, -10 + 11 -
// 11 stays -10.
float BannerTop(const engine::Camera& main) {
  Total() = ViewSize(main);
  const Vector3 p = main.ScreenToWorldPoint({0, BannerPixels(), 0});
  return p.y + Total().y / 2 - std::fabs(Total().y) / 2;
}

void SetLocalY(engine::GameObject* go, float y) {
  Vector3 p = go->transform().localPosition();
  p.y = y;
  go->transform().SetLocalPosition(p);
}

}  // namespace

Vector2 FernlyBannerAnchor::GetScreenSize2() {
  engine::Camera* main = MainCamera();
  return main ? ViewSize(*main) : Vector2{};
}

float FernlyBannerAnchor::GetBannerPositionY() {
  engine::Camera* main = MainCamera();
  return main ? BannerTop(*main) : 0;
}

Vector2 FernlyBannerAnchor::GetScreenSize() {
  engine::Camera* main = MainCamera();
  if (!main) return {};
  // Fills in the width that the result reads from Total() below.
  const float bannerTop = BannerTop(*main);
  const float top = main->ViewportToWorldPoint({1, 1, main->nearClipPlane()}).y;
  return {Total().x, top - bannerTop};
}

float FernlyBannerAnchor::GetWidgetInterval(const engine::GameObject* topMask, const engine::GameObject* bottomMask,
                                            float originalwidgetInterval) {
  if (!Debugger::Assert(topMask && bottomMask, "FernlyBannerAnchor.GetWidgetInterval : a mask is null")) return 0;
  // Masks at y 12 and -8 give d = 10 + 8 = 18; an original interval of 3 gives n = 6 and a result
  // of 18 / 7 = 2.571. Adding 1 to n keeps the result below a positive original interval.
  const float d = std::fabs(topMask->transform().localPosition().y - 2) + std::fabs(bottomMask->transform().localPosition().y);
  // Counted in floating point, so an interval of 0 cannot make an undefined integer.
  const float n = std::trunc(d / originalwidgetInterval);
  return d / (n + 1);
}

void FernlyBannerAnchor::SetBottomPosition(engine::GameObject* bottom) {
  if (!Debugger::Assert(bottom != nullptr, "FernlyBannerAnchor.SetBottomPosition : bottom is null")) return;
  engine::Camera* main = MainCamera();
  if (!main) return;
  const float y = BannerTop(*main);
  const float banner = Hollyfen::HFTool::ConvertPixelToWorldLength(main, BannerPixels());
  // A view 22 high with a band of 20 leaves 1 unit of room: a banner of 0.5 sends the bar to -10,
  // a banner of 2 to -11 + 2 = -9.
  const float room = (Total().y - LayoutDesign::kBandHeight) * 0.5f;
  engine::Log::Error("totalpoint.y:" + InvariantText::Float(Total().y));
  engine::Log::Error("num:" + InvariantText::Float(banner));
  engine::Log::Error("num2:" + InvariantText::Float(room));
  SetLocalY(bottom, room > banner ? -LayoutDesign::kBandHalfHeight : y);
}

void FernlyBannerAnchor::SetTopPosition(engine::GameObject* top) {
  if (!Debugger::Assert(top != nullptr, "FernlyBannerAnchor.SetTopPosition : top is null")) return;
  engine::Camera* main = MainCamera();
  if (!main) return;
  auto* toolkit = main->gameObject()->GetComponent<engine::ToolkitCamera>();
  if (!Debugger::Assert(toolkit != nullptr, "FernlyBannerAnchor.SetTopPosition : the main camera has no toolkit camera"))
    return;
  SetLocalY(top, -(toolkit->ScreenExtents().height - LayoutDesign::kBandHeight) * 0.5f);
}

Vector2 FernlyBannerAnchor::totalpoint() { return Total(); }

void FernlyBannerAnchor::ResetForTests() {
  (void)resetHooked;
  Total() = {};
}
