#pragma once
// A stand-in trail: remembers where its object has been for `time` seconds and draws that path as a
// band that narrows from the start width to the end width. Widths follow the object's scale, so a
// trail scaled up grows wider.

#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
 public:
  TrailRenderer() = default;
  void LateUpdate() override;

  float time() const { return time_; }
  void SetTime(float seconds) { time_ = seconds; }
  float startWidth() const { return startWidth_; }
  void SetStartWidth(float w) { startWidth_ = w; }
  float endWidth() const { return endWidth_; }
  void SetEndWidth(float w) { endWidth_ = w; }
  float widthMultiplier() const { return widthMultiplier_; }
  void SetWidthMultiplier(float m) { widthMultiplier_ = m; }
  Color startColor() const { return startColor_; }
  void SetStartColor(Color c) { startColor_ = c; }
  Color endColor() const { return endColor_; }
  void SetEndColor(Color c) { endColor_ = c; }
  bool emitting() const { return emitting_; }
  void SetEmitting(bool on) { emitting_ = on; }
  float minVertexDistance() const { return minVertexDistance_; }
  void SetMinVertexDistance(float d) { minVertexDistance_ = d; }

  // Forgets the path so far (a pooled trail starts afresh).
  void Clear() { points_.clear(); }
  int positionCount() const { return static_cast<int>(points_.size()); }
  Vector3 GetPosition(int index) const;
  // The band's width at its head, scale applied.
  float currentWidth() const;

  Color color() const override { return startColor_; }
  void SetColor(Color c) override { startColor_ = c; }

  bool WorldBounds(const Matrix4x4& localToWorld, Bounds& out) const override;
  void Draw(const RenderContext& ctx) const override;

 protected:
  void OnRendererDisabled() override { Clear(); }

 private:
  struct Point {
    Vector3 position;
    double time;
  };
  static constexpr size_t kMaxPoints = 256;

  float time_ = 5;
  float startWidth_ = 1, endWidth_ = 0, widthMultiplier_ = 1;
  Color startColor_ = Color::white(), endColor_ = Color::white().WithAlpha(0);
  bool emitting_ = true;
  float minVertexDistance_ = 0.1f;
  std::vector<Point> points_;
};

}  // namespace engine
