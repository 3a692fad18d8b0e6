#pragma once
// The framework's static utility class: screen measures and unit conversions, random integers (the
// engine's, or a reproducible seeded sequence), textures and packed colours, a device-stable index, and
// flat band meshes that outline polylines, rectangles and sets of grid blocks.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "platform/byte_grid.h"
#include "platform/point.h"
#include "sdk/device.h"

namespace engine {
class Camera;
class CanvasScaler;
class Mesh;
class Texture2D;
}  // namespace engine

namespace Hollyfen {

class HFTool {
 public:
  // --- Screen measures ---
  // What an Android window manager reports of the display.
  using DisplayMetricsInfo = sdk::DisplayMetrics;
  // The device's display metrics on Android (the native bridge's), none elsewhere; read once and kept
  // for the run.
  static std::optional<DisplayMetricsInfo> DisplayMetrics();
  // Tests put another source in place of the bridge.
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
  // A number in [0, max) that stays the same on this device: the ASCII byte sum of the profile's
  // advertising id (Profile::ADID) mod max (max 0 answers the sum).
  static int GetUniqueIndex(int max);
  // Tests put another advertising id in place of the profile's.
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

  // --- Outline meshes ---
  // Where a band lies against its polyline: on both sides, on the right of its direction, on the left.
  enum class LineOffset { Centered = 0, Inner = 1, Outer = 2 };

  // A band of lineWidth along the points: two vertices per point, u along the length (scaled so the
  // band repeats its texture a whole number of times), v across. Fewer than two points give an empty
  // mesh after a failed assertion; a band of no length gets u = 0 throughout.
  static std::shared_ptr<engine::Mesh> CreateLineMesh(const std::vector<engine::Vector3>& pos, float lineWidth,
                                                      float uvScale, bool flipY, bool closed, LineOffset Loffset);
  // For a closed polyline whose last point repeats the first: every corner within about 5.7 degrees of
  // a right angle is cut by three points. Fewer than three points come back unchanged.
  static std::vector<engine::Vector3> MakeRound(const std::vector<engine::Vector3>& vec, float radius);
  // A rounded band around the rectangle; with Outer it lies outside.
  static std::shared_ptr<engine::Mesh> CreateBoundMeshFromRect(engine::Rect rc, float lineWidth, float radius,
                                                               float uvScale, LineOffset Loffset);
  // The outlines of every region of blocks (8-way connected) and of every hole inside them (4-way
  // connected empty space that does not reach the border), as one mesh. A block at (x, y) is centred
  // at blockSize * (x, y). `border` takes no part.
  static std::shared_ptr<engine::Mesh> CreateBoundMeshFromBlocks(const std::vector<Point>& blks, float blockSize,
                                                                 float border, float round, float lineWidth,
                                                                 float lineUVScale, LineOffset outsideLineOffset,
                                                                 LineOffset insideLineOffset);

  // --- Byte grids behind the block outlines ---
  // xmax x ymax of negVal with posVal at every block; blocks outside the grid are left out with a warning.
  static ByteGrid CreateBitMapFromBlocks(const std::vector<Point>& blks, uint8_t posVal, uint8_t negVal, int xmax,
                                         int ymax);
  // Labels the non-zero cells of data into labels (resized to xmax x ymax) in two passes with an
  // equivalence table; answers the largest final label. Regions whose final label would pass 255 get
  // none, with an error.
  static int ConnectedComponentLabeling(const ByteGrid& data, ByteGrid& labels, int xmax, int ymax, bool use8Way);
  // The non-zero values left, upper left, above and upper right of cur (upper is y + 1).
  static std::set<uint8_t> Get5Neighbors(const ByteGrid& grid, Point cur);
  // The non-zero values left of and above cur.
  static std::set<uint8_t> Get3Neighbors(const ByteGrid& grid, Point cur);
  static uint8_t Grid(const ByteGrid& grid, Point p) { return grid.Get(p.x, p.y); }
  static uint8_t Grid(const ByteGrid& grid, int x, int y) { return grid.Get(x, y); }
  // 1 if (x, y) holds v, + 2 for (x + 1, y), + 4 for (x + 1, y + 1), + 8 for (x, y + 1).
  static int MarchingSquareVal(const ByteGrid& data, int x, int y, uint8_t v);
  // The first cell holding val, rows from y = 0 up and each row from x = 0; (-1, -1) when none does.
  static Point FindFirstOccurance(const ByteGrid& grid, uint8_t val);
  // The closed outline of one labelled region as grid-square corners, starting and ending at the same
  // square; none when the label is absent or the walk finds no edge.
  static std::optional<std::vector<Point>> CreateEdgePointsForLabel(const ByteGrid& labels, uint8_t labelIndex);
  // The grid to the log, one line per row from the top row down, the values run together.
  static void Print(const ByteGrid& board);

  static void ResetForTests();
};

}  // namespace Hollyfen
