/// The scene's names, which have no header of their own, and the fixtures of the simulation tests.
#pragma once

#include <gmock/gmock.h>

#include <array>

#include "qv5.h"
#include "recording_kit.h"

extern double red[3], yellow[3], green[3];
extern qvObject ball, field, fence[3], bar;

void resetSim(int n);
void simLoop(int pause);
void command(int cmd);
int tarnelMain();

/// The scene's private frame counter.
int& frameCount();

using Vec3 = std::array<double, 3>;

inline Vec3 vec3(const double* v) {
  return {v[0], v[1], v[2]};
}

inline Vec3 positionOf(const qvObject& obj) {
  return vec3(dGeomGetPosition(obj.geom));
}

inline Vec3 velocityOf(const qvObject& obj) {
  return vec3(dBodyGetLinearVel(obj.body));
}

inline auto isNear(const Vec3& expected, double tolerance = 1e-9) {
  return testing::Pointwise(testing::DoubleNear(tolerance), expected);
}

constexpr Vec3 kBallStart = {-0.91, 0.25, 0.7};

/// The table scene as it is before the first frame.
class Scene : public testing::Test {
 protected:
  Scene() {
    kit = {};
    frameCount() = 0;
    resetSim(0);
  }
  ~Scene() override { qvClose(); }

  /// Rebuilds as a key does, that is, after a frame.
  static void rebuild(int n = 0) {
    frameCount() = 1;
    resetSim(n);
  }
};
