#pragma once
// The framework's static utility class: screen measures and unit conversions, random integers (the
// engine's, or a reproducible seeded sequence), textures and packed colours, and a device-stable index.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"

namespace engine {
class Camera;
class CanvasScaler;
class Texture2D;
}  // namespace engine

namespace Hollyfen {

class HFTool {
 public:
  // --- Screen measures ---
  // What an Android window manager reports of the display.
  struct DisplayMetricsInfo {
    int widthPixels = 0;
    int heightPixels = 0;
    float xdpi = 0;
    float ydpi = 0;
  };
  // The device's display metrics on Android, none elsewhere; read once and kept for the run.
  static std::optional<DisplayMetricsInfo> DisplayMetrics();
  // Where DisplayMetrics comes from: the native bridge fills it at start-up on Android.
  static void SetDisplayMetricsSource(std::function<std::optional<DisplayMetricsInfo>()> source);
  // The engine's dots per inch (160 when it does not know); on Android the display's vertical density.
  static float GetScreenDPI();
  // Each asserts a present, orthographic camera; without a camera the answer is -1.
  static float ConvertPixelToMillimeter(const engine::Camera* camera, float pixel);
  static float ConvertPixelToWorldLength(const engine::Camera* camera, float pixel);
  static float ConvertMillimeterToWorldLength(const engine::Camera* camera, float millimeter);
  // Screen over the scaler's reference size, by height on a portrait screen and by width otherwise;
  // -1 without a scaler.
  static float GetRateCanvasPixel(const engine::CanvasScaler* scaler);
  static engine::Vector2 GetScreenPixelSize();

  // --- Random integers ---
  // [min, max): the engine's generator, or the seeded one while UseSeed is on. min == max answers it.
  static int Rand(int min, int max);
  static bool UseSeed();
  static void SetUseSeed(bool on);
  static int Seed();
  // Stores the state and turns UseSeed on.
  static void SetSeed(int seed);
  // One step of the seeded generator on the caller's own state; answers the draw in [0, 32767].
  static int MS_Rand(int& seed);
  // Calls action with every index of [beginIndex, endIndex] once, in random order, until it answers false.
  static void ExecuteForEachRandomIndex(int beginIndex, int endIndex, const std::function<bool(int)>& action);
  // A number in [0, max) that stays the same on this device: the ASCII byte sum of the advertising id
  // mod max (max 0 answers the sum).
  static int GetUniqueIndex(int max);
  // Where GetUniqueIndex reads the advertising id; the profile fills it at start-up.
  static void SetAdvertisingIdSource(std::function<std::string()> source);

  // --- Textures ---
  static std::shared_ptr<engine::Texture2D> CreateDummyTexture(int width, int height, engine::Color color);
  // Lays the textures out on a grid of xCount x yCount cells over the target, the first in the top-left
  // cell, row by row, each scaled to its cell by nearest-neighbour sampling; cells left over stay
  // transparent. A null entry leaves its cell empty; textures beyond the grid are left out.
  static void MergeTexture2D(engine::Texture2D* target, const std::vector<std::shared_ptr<engine::Texture2D>>& textures,
                             int xCount, int yCount);
  static void ConvertToNonTransparent(engine::Texture2D* texture);

  // --- Packed colours, 0xAARRGGBB ---
  static engine::Color32 UIntToColor(uint32_t color);
  static uint32_t ColorToUInt(engine::Color32 color);

  static void ResetForTests();
};

}  // namespace Hollyfen
