/*
 * Checks the rotation helpers by what they do to vectors and by turning rotations into angles or
 * directions and back.
 */
#include "support/Matchers.h"

namespace engine {
namespace {

TEST(MathTest, EulerAnglesTurnAboutZThenXThenY) {
  // In the case of three right angles, Z takes x to y, X takes y to z, and Y takes z back to x.
  const struct {
    Vec3 degrees, from, to;
  } cases[] = {
      {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},   // Yaw turns forward to the right.
      {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},  // Pitch looks down.
      {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},   {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},
      {{90, 90, 90}, {1, 0, 0}, {1, 0, 0}}, {{330, 414, 0}, {0, 0, 1}, {0.70063f, 0.5f, 0.50904f}},
  };
  for (const auto& [degrees, from, to] : cases) EXPECT_THAT(Euler(degrees) * from, IsNear(to, 1e-4f));
}

TEST(MathTest, AnglesAndLookRotationsGiveTheRotationBack) {
  for (const Vec3& degrees : {Vec3(340, 50, 340), Vec3(136, 57, 226), Vec3(90, 30, 270), Vec3(-90, 10, 20)}) {
    const Quat rotation = Euler(degrees);
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1. The
    // angles are not compared: at a pitch of 90 or -90, different yaws and rolls give the same
    // rotation.
    EXPECT_NEAR(std::abs(glm::dot(Euler(ToEuler(rotation)), rotation)), 1, 1e-5);
    EXPECT_NEAR(std::abs(glm::dot(LookRotation(rotation * Vec3(0, 0, 1), rotation * Vec3(0, 1, 0)), rotation)), 1,
                1e-5);
  }
  EXPECT_THAT(LookRotation({0, 4, 0}) * Vec3(0, 0, 1), IsNear(Vec3(0, 1, 0), 1e-5f));
}

}  // namespace
}  // namespace engine
