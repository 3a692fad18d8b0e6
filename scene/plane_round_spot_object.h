#pragma once
// A flat disc, or a ring when it has an inner radius, built in code from `divideCount` segments with
// a colour gradient from `innerColor` (centre or inner edge) to `outerColor` (rim): spots and glows
// behind effects. It builds when it starts and after each colour change, and hands its mesh to the
// object's mesh filter (one is added when there is none).

#include <memory>

#include "engine/component.h"
#include "engine/math/color.h"
#include "engine/render/mesh.h"

class PlaneRoundSpotObject : public engine::Component {
 public:
  int divideCount = 36;
  float innerRadius = 0;  // 0 or less draws a full disc
  float outerRadius = 1;
  engine::Color innerColor = engine::Color::white();
  engine::Color outerColor = engine::Color::black();

  void Start() override;

  // The inner colour; setting a new one colours the whole spot and builds again.
  engine::Color color() const { return innerColor; }
  void SetColor(engine::Color c);
  // The inner colour; setting a new one makes a spot of that colour that fades out to its rim.
  engine::Color colorOuterBlur() const { return innerColor; }
  void SetColorOuterBlur(engine::Color c);

  // Segment i spans the angles (i + 0.5) x 360 / divideCount degrees clockwise from +y. A disc has the
  // rim points 0 .. n-1 and the centre n; a ring has inner point 2i and outer point 2i + 1 per angle.
  // Fewer than one segment builds an empty mesh.
  void BuildMesh();
  // The mesh of the last build; none before the first.
  const std::shared_ptr<engine::Mesh>& mesh() const { return mesh_; }

 private:
  std::shared_ptr<engine::Mesh> mesh_;
};
