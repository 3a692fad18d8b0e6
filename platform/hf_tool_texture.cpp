#include "engine/render/texture_2d.h"
#include "platform/debugger.h"
#include "platform/hf_tool.h"

namespace Hollyfen {

using engine::Color32;
using engine::Texture2D;

std::shared_ptr<Texture2D> HFTool::CreateDummyTexture(int width, int height, engine::Color color) {
  auto texture = Texture2D::Create(width, height);
  for (int y = 0; y < texture->height(); ++y)
    for (int x = 0; x < texture->width(); ++x) texture->SetPixel(x, y, color);
  texture->Apply();
  return texture;
}

void HFTool::MergeTexture2D(Texture2D* target, const std::vector<std::shared_ptr<Texture2D>>& textures, int xCount,
                            int yCount) {
  // Nothing to lay out on: the checks guard the reads below.
  if (!Debugger::Assert(target != nullptr)) return;
  if (!Debugger::Assert(xCount > 0 && yCount > 0, "HFTool.MergeTexture2D - the grid needs at least one cell")) return;
  const int W = target->width(), H = target->height();
  const int cw = W / xCount, ch = H / yCount;
  std::vector<Color32> out(static_cast<size_t>(W) * H, Color32(0, 0, 0, 0));
  int c = 0, r = 0;
  for (const auto& texture : textures) {
    if (r >= yCount) break;  // more textures than cells: the rest would lie outside the target
    if (texture) {
      const int cellX = cw * c, cellY = ch * (yCount - 1 - r);
      const int sw = texture->width(), sh = texture->height();
      const Color32* src = texture->data();
      for (int i = 0; i < ch; ++i) {
        const int sy = static_cast<int>(static_cast<float>(sh * i) / static_cast<float>(ch));
        for (int j = 0; j < cw; ++j) {
          const int sx = static_cast<int>(static_cast<float>(sw * j) / static_cast<float>(cw));
          out[static_cast<size_t>(cellX + j) + static_cast<size_t>(cellY + i) * W] = src[sx + sy * sw];
        }
      }
    }
    if (++c == xCount) {
      c = 0;
      ++r;
    }
  }
  target->SetPixels32(out);
  target->Apply();
}

void HFTool::ConvertToNonTransparent(Texture2D* texture) {
  if (!texture) return;
  std::vector<Color32> pixels = texture->GetPixels32();
  for (Color32& p : pixels) p.a = 255;
  texture->SetPixels32(pixels);
  texture->Apply();
}

}  // namespace Hollyfen
