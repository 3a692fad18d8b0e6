/*
 * Converts between pixels, millimetres and world units for a camera, and reports the screen's
 * density and canvas scale. World lengths come from the camera's visible height divided by its
 * pixel height, millimetres from GetScreenDPI. Display metrics are read through a replaceable
 * source and cached in HFToolState. A missing camera or scaler raises an assertion and gives -1,
 * while an unsuitable one only asserts and the calculation goes on.
 */
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/toolkit_camera.h"
#include "engine/ui/canvas_scaler.h"
#include "platform/debugger.h"
#include "platform/hf_tool.h"
#include "platform/hf_tool_state.h"
#include "platform/native_interface.h"

namespace Hollyfen {
namespace {

constexpr float kMillimetersPerInch = 25.4f;
constexpr float kDefaultDpi = 160;

// The camera checks every conversion makes; false when there is no camera to measure with.
bool CheckCamera(const engine::Camera* camera) {
  if (!Debugger::Assert(camera != nullptr, "Camera is null")) return false;
  Debugger::Assert(camera->orthographic(), "Camera is not orthographic");
  return true;
}

float WorldLengthPerPixel(const engine::Camera* camera) {
  const float pixels = static_cast<float>(camera->pixelHeight());
  if (const auto* toolkit = camera->gameObject() ? camera->gameObject()->GetComponent<engine::ToolkitCamera>() : nullptr)
    return toolkit->ScreenExtents().height / pixels;
  // The orthographic size is half the visible height: size 10 over 960 pixels is 20 / 960 units a
  // pixel.
  return 2.0f * camera->orthographicSize() / pixels;
}

}  // namespace

std::optional<HFTool::DisplayMetricsInfo> HFTool::DisplayMetrics() {
  HFToolState& st = HFToolState::Get();
  if (!st.displayMetricsRead) {
    // Kept apart from the value, so an empty answer is remembered too and the source is not asked
    // again.
    st.displayMetricsRead = true;
    if (st.displayMetricsSource)
      st.displayMetrics = st.displayMetricsSource();
    else if (NativeInterface::IsAndroid())
      st.displayMetrics = NativeInterface::DisplayMetrics();
  }
  return st.displayMetrics;
}

void HFTool::SetDisplayMetricsSource(std::function<std::optional<DisplayMetricsInfo>()> source) {
  HFToolState& st = HFToolState::Get();
  st.displayMetricsSource = std::move(source);
  // Without this the metrics of the former source would still be returned.
  st.displayMetricsRead = false;
  st.displayMetrics.reset();
}

float HFTool::GetScreenDPI() {
  float dpi = engine::Screen::dpi();
  if (dpi == 0) {
    engine::Log::Info("This device is not supported. Default DPI Return.");
    dpi = kDefaultDpi;
  }
  // The vertical density from the metrics wins over the engine's value, even after the fallback
  // above has been logged.
  if (auto metrics = DisplayMetrics()) return metrics->ydpi;
  return dpi;
}

float HFTool::ConvertPixelToMillimeter(const engine::Camera* camera, float pixel) {
  if (!CheckCamera(camera)) return -1;
  // At 254 dpi a millimetre is 10 pixels, so 100 pixels are 10 mm.
  return pixel / (GetScreenDPI() / kMillimetersPerInch);
}

float HFTool::ConvertPixelToWorldLength(const engine::Camera* camera, float pixel) {
  if (!CheckCamera(camera)) return -1;
  return WorldLengthPerPixel(camera) * pixel;
}

float HFTool::ConvertMillimeterToWorldLength(const engine::Camera* camera, float millimeter) {
  if (!CheckCamera(camera)) return -1;
  return WorldLengthPerPixel(camera) * (GetScreenDPI() / kMillimetersPerInch) * millimeter;
}

float HFTool::GetRateCanvasPixel(const engine::CanvasScaler* scaler) {
  if (!Debugger::Assert(scaler != nullptr, "HFTool.GetRateCanvasPixel - CanvasScaler is null")) return -1;
  Debugger::Assert(scaler->matchWidthOrHeight() == 1.0f,
                   "HFTool.GetRateCanvasPixel - CanvasScaler matchWidthOrHeight is not 1");
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  const engine::Vector2 reference = scaler->referenceResolution();
  // The longer side decides, and a square screen counts as tall. Against 320 x 480, a 640 x 960
  // screen gives 960 / 480 = 2 and 1280 x 720 gives 1280 / 320 = 4.
  return h >= w ? h / reference.y : w / reference.x;
}

engine::Vector2 HFTool::GetScreenPixelSize() {
  return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

}  // namespace Hollyfen
