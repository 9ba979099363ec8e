// How the ball moves, checked against mechanics, with each of the two solvers.

#include "scene.h"

namespace {

constexpr double kDt = 0.01;

// The parameter is the step function itself, so each test here runs once with either solver.
class Motion : public Scene, public testing::WithParamInterface<void (*)()> {
 protected:
  static void step(int count = 1) {
    for (int i = 0; i < count; ++i) GetParam()();
  }

  // Rotation and angular velocity stay as they were.
  static void launch(const Vec3& from, const Vec3& velocity) {
    dBodySetPosition(ball.body, from[0], from[1], from[2]);
    dBodySetLinearVel(ball.body, velocity[0], velocity[1], velocity[2]);
  }

  /// The way covered from rest in `n` steps, each of which moves at the speed it ends with.
  static double wayAfter(int n, double acceleration) {
    // Step k moves at acceleration * k * kDt, so the way is acceleration * kDt^2 times the sum of
    // 1 to n. For n = 18 and 9.8 that is 0.00098 * 171 = 0.1676.
    return acceleration * kDt * kDt * n * (n + 1) / 2;
  }
};

INSTANTIATE_TEST_SUITE_P(Solvers, Motion, testing::Values(qvWorldStep, qvWorldQuickStep),
                         [](const auto& info) { return info.index == 0 ? "BigMatrix" : "Quick"; });

TEST_P(Motion, BallFallsFreelyUntilItBouncesInStep19) {
  // The ball touches the table when its centre is at 0.505 + 0.03 = 0.535. After 17 steps it is at
  // 0.5501, after 18 at 0.5324, so step 19 is the first to find a contact. It turns the speed of
  // 1.764 into half of that, upwards.
  step(18);
  EXPECT_THAT(positionOf(ball),
              isNear({-0.91 + wayAfter(18, 0.03), 0.25, 0.7 - wayAfter(18, 9.8)}));
  step();
  EXPECT_NEAR(velocityOf(ball)[2], 0.5 * 9.8 * 18 * kDt, 1e-6);
}

TEST_P(Motion, BallSettlesSlidesWithoutFrictionAndEndsOnTheGround) {
  // By now x is -0.91 + 0.000003 * 770 * 771 / 2 = -0.0195, just short of the open edge at 0. At y
  // = 0.25 the ball has passed well beside the bar, which ends at y = 0.05.
  step(770);
  EXPECT_THAT(positionOf(ball), isNear({-0.91 + wayAfter(770, 0.03), 0.25, 0.535}, 1e-6));
  EXPECT_THAT(velocityOf(ball), isNear({0.03 * 770 * kDt, 0, 0}, 1e-6));
  EXPECT_THAT(vec3(dBodyGetAngularVel(ball.body)), isNear({0, 0, 0}));

  step(500);
  EXPECT_GT(positionOf(ball)[0], 0.5);
  EXPECT_NEAR(positionOf(ball)[1], 0.25, 1e-9);
  EXPECT_NEAR(positionOf(ball)[2], 0.03, 1e-6);
  // Contact joints last for one step only, even though the ball is lying on the ground.
  EXPECT_EQ(dBodyGetNumJoints(ball.body), 0);
}

TEST_P(Motion, FencesHalveTheSpeedAndTheBarAddsHalf) {
  // Each flight starts a hair inside the obstacle, so that the first step is the bounce.
  constexpr double kReach = 0.03 - 1e-9;
  // Positions follow from the layout: the far fence is centred at -1 and 0.05 thick, so its face
  // is at -0.975. `bounce` is the speed afterwards per speed before, and 0.049 and 0.051 lie on
  // either side of the speed below which nothing bounces.
  const struct {
    const char* what;
    Vec3 from;
    int axis;
    double speed;
    double bounce;
  } flights[] = {
      {"far fence", {-0.975 + kReach, 0, 0.6}, 0, -1, 0.5},
      {"left fence", {-0.5, -0.475 + kReach, 0.6}, 1, -1, 0.5},
      {"right fence", {-0.5, 0.475 - kReach, 0.6}, 1, 2, 0.5},
      {"fence, just fast enough", {-0.5, 0.475 - kReach, 0.6}, 1, 0.051, 0.5},
      {"fence, too slow", {-0.5, 0.475 - kReach, 0.6}, 1, 0.049, 0},
      {"bar, inner face", {-0.085 - kReach, 0, 0.6}, 0, 1, 1.5},
      {"bar, outer face", {-0.075 + kReach, 0, 0.6}, 0, -1, 1.5},
      {"bar, too slow", {-0.085 - kReach, 0, 0.6}, 0, 0.049, 0},
  };
  for (const char* when : {"first world", "rebuilt world"}) {
    for (const auto& flight : flights) {
      Vec3 velocity = {};
      velocity[flight.axis] = flight.speed;
      launch(flight.from, velocity);
      step();
      EXPECT_NEAR(velocityOf(ball)[flight.axis], -flight.bounce * flight.speed, 1e-5)
          << flight.what << ", " << when;
    }
    rebuild();
  }
}

TEST_P(Motion, BarKicksWhicheverGeomComesFirst) {
  for (const auto& [o1, o2] : {std::pair(ball.geom, bar.geom), std::pair(bar.geom, ball.geom)}) {
    launch({-0.1149, 0, 0.6}, {1, 0, 0});
    // Called by hand to fix the order of the pair. The contact it makes waits for the next step,
    // which turns 1 into -1.5.
    nearCallback(nullptr, o1, o2);
    dGeomDisable(bar.geom);  // or the step would find the pair again, in its own order
    step();
    dGeomEnable(bar.geom);
    EXPECT_NEAR(velocityOf(ball)[0], -1.5, 1e-5);
  }
}

TEST_P(Motion, ForcesAndTorquesAddUpAndActForOneStep) {
  constexpr double kInertia = 0.4 * 0.1 * 0.03 * 0.03;
  // The sums are 2, -1 and 4 N; on 0.1 kg for 0.01 s they give 0.2, -0.1 and 0.4 m/s. In the same
  // way, a torque of 100 * kInertia gives 1 rad/s.
  qvAddForce(&ball, 1, 2, 0);
  qvAddForce(&ball, 1, -3, 4);
  qvAddTorque(&ball, 100 * kInertia, 0, 0);
  qvAddTorque(&ball, 0, 200 * kInertia, 300 * kInertia);
  // In the second step only gravity and the pull of 0.03 along x go on; a force that was still
  // acting would double the speeds.
  for (int n = 1; n <= 2; ++n) {
    step();
    EXPECT_THAT(velocityOf(ball), isNear({0.2 + 0.03 * n * kDt, -0.1, 0.4 - 9.8 * n * kDt}));
    EXPECT_THAT(vec3(dBodyGetAngularVel(ball.body)), isNear({1, 2, 3}));
  }
}

TEST_P(Motion, StrayBallStopsInsteadOfEndingTheProgram) {
  for (const Vec3& far : {Vec3{3e8, 0, 0.03}, Vec3{0, -3e8, 0.03}, Vec3{0, 0, 3e8}}) {
    launch(far, {8000, 0, 0});
    step(3);
    EXPECT_EQ(positionOf(ball), far);
    rebuild();
  }

  // Each step covers 100 m: the ball gets to 1e7 - 50, then to 1e7 + 50, and stays there for the
  // other eight steps.
  launch({1e7 - 150, 0, 0.03}, {10000, 0, 0});
  step(10);
  EXPECT_NEAR(positionOf(ball)[0], 1e7 + 50, 0.01) << "it moves until it has crossed the limit";
}

}  // namespace
