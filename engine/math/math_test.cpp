/*
 * Checks the value types of the maths headers against hand-worked results and round trips. Most
 * expectations go through the types' own tolerant equality operators, so changing a tolerance
 * there also changes what these tests accept.
 */
#include <gtest/gtest.h>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"

namespace engine {
namespace {

// The accepted z differs by about 1e-6, roughly 1e-12 when squared and under the 1e-10 limit; the
// rejected one differs by 1e-3, which squares to 1e-6.
TEST(Maths, VectorsCompareWithinTheGameTolerance) {
  EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000001f));
  EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.001f));
  EXPECT_EQ(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.500002f));
}

TEST(Maths, EulerAnglesRoundTripAndCompose) {
  for (Vector3 e : {Vector3(0, 0, 30), Vector3(10, 20, 30), Vector3(0, 270, 0), Vector3(45, 0, 350)}) {
    Quaternion q = Quaternion::Euler(e);
    // Compares rotations, not angles, because different Euler triples can describe the same
    // rotation.
    EXPECT_EQ(Quaternion::Euler(q.eulerAngles()), q) << e.x << "," << e.y << "," << e.z;
  }
  Vector3 r = Quaternion::Euler(0, 0, 90) * Vector3(1, 0, 0);
  EXPECT_EQ(r, Vector3(0, 1, 0));
  // Slerp takes the short way round: 350 -> 10 passes through 0.
  Quaternion mid = Quaternion::Slerp(Quaternion::Euler(0, 0, 350), Quaternion::Euler(0, 0, 10), 0.5f);
  // Relies on eulerAngles() snapping values just below 360 to 0; a tiny negative angle would
  // otherwise read as nearly 360.
  EXPECT_NEAR(mid.eulerAngles().z, 0.0f, 1e-3);
}

TEST(Maths, MatrixInverseUndoesTheTransform) {
  Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 4});
  Vector3 p{5, -6, 7};
  EXPECT_EQ(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p);
}

TEST(Maths, ColourPackingRoundTrips) {
  Color32 c{12, 200, 255, 128};
  EXPECT_EQ(Color32::FromRGBA(c.ToRGBA()), c);
  EXPECT_EQ(c.ToColor().ToColor32(), c);
  // The half channel pins the rounding: 127.5 goes up to 128.
  EXPECT_EQ(Color(1, 0.5f, 0, 1).ToColor32(), Color32(255, 128, 0, 255));
}

TEST(Maths, RectAndBounds) {
  Rect r = Rect::MinMaxRect(0, 0, 10, 5);
  EXPECT_TRUE(r.Contains({9.9f, 4.9f}));
  EXPECT_FALSE(r.Contains({10, 1}));
  // Starts as a single point at the origin, which stays inside the box as it grows.
  Bounds b({0, 0, 0}, {0, 0, 0});
  b.Encapsulate(Vector3(2, -2, 0));
  EXPECT_EQ(b.center, Vector3(1, -1, 0));
  EXPECT_EQ(b.size(), Vector3(2, 2, 0));
}

}  // namespace
}  // namespace engine
