// What the framework and the scene ask of the viewer, and how they answer its callbacks.

#include <climits>

#include "scene.h"

namespace {

using testing::ElementsAre;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

class Drawing : public Scene {};
class Frames : public Scene {};

TEST_F(Drawing, TakesShapeAndPoseFromTheGeom) {
  double p[3] = {1, 2, 3};
  double side[3] = {0.1, 0.2, 0.3};
  dMatrix3 R = {0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
  qvObject objects[4] = {};
  qvCreateSphere(&objects[0], p, R, 1, 0.5, red);
  qvCreateBox0(&objects[1], p, R, 1, side, green);
  qvCreateCylinder0(&objects[2], p, R, 1, 0.25, 2, yellow);
  qvCreateCapsule(&objects[3], p, R, 1, 0.75, 4, red);
  // From here on the geoms differ from what the creators were given: the sphere has moved with its
  // body, and the caller's arrays change below. What is drawn must follow the geoms.
  dBodySetPosition(objects[0].body, 4, 5, 6);
  p[0] = side[0] = 9;

  for (qvObject& obj : objects) {
    // Wrong on purpose: a 9 in the drawn sizes would mean that they came from the record.
    obj.r = obj.l = 9;
    qvDraw(&obj);
    // Drawing points the record's `p` and `R` at the geom's own pose, in place of the caller's
    // arrays.
    EXPECT_EQ(obj.p, dGeomGetPosition(obj.geom));
    EXPECT_EQ(obj.R, dGeomGetRotation(obj.geom));
    EXPECT_EQ(kit.lastRotation, obj.R);
  }
  // The viewer takes length before radius, while the creators take radius before length.
  EXPECT_THAT(kit.calls, ElementsAre("color 1.3 0 0", "sphere 0.5 at 4 5 6",         //
                                     "color 0 0.8 0", "box 0.1 0.2 0.3 at 1 2 3",    //
                                     "color 1.3 1.3 0", "cylinder 2 0.25 at 1 2 3",  //
                                     "color 1.3 0 0", "capsule 4 0.75 at 1 2 3"));
}

TEST_F(Drawing, SkipsAnEmptyRecordAndReportsAnUnknownShape) {
  qvObject empty = {};
  qvObject ray = {};
  // A ray is a geom that `qvDraw` has no picture for. Its colour is still set, since that comes
  // before the choice by shape, whereas the empty record causes no call at all.
  ray.geom = dCreateRay(space, 1);
  ray.color = red;

  CaptureStdout();
  qvDraw(&empty);
  qvDraw(&ray);
  EXPECT_EQ(GetCapturedStdout(), "Bad geometry type \n");
  EXPECT_THAT(kit.calls, ElementsAre("color 1.3 0 0"));
  EXPECT_EQ(empty.p, nullptr);
  EXPECT_EQ(ray.p, dGeomGetPosition(ray.geom));
}

TEST_F(Frames, ThreeKeysRebuildAndEveryOtherPrintsTheHint) {
  for (char key = ' '; key <= '~'; ++key) {
    // The step moves the ball away from its start, so that a rebuild can be told from a key that
    // does nothing. It also makes the counter non-zero, without which `resetSim` would not close
    // the old world.
    simLoop(0);
    const Vec3 before = positionOf(ball);
    CaptureStdout();
    command(key);
    const bool rebuilds = key == 'r' || key == 'R' || key == '1';
    EXPECT_EQ(GetCapturedStdout(), rebuilds ? "" : "Input r, R, f, F key \n") << key;
    EXPECT_EQ(positionOf(ball), rebuilds ? kBallStart : before) << key;
  }
  // There are 95 characters from blank to tilde, with one frame each. Rebuilding doesn't set the
  // counter back.
  EXPECT_EQ(frameCount(), 95);
}

TEST_F(Frames, CounterStopsAtItsLargestValue) {
  // Two frames: the first reaches the largest value, the second must leave it there, as going past
  // it would overflow a signed int.
  frameCount() = INT_MAX - 1;
  simLoop(0);
  simLoop(0);
  EXPECT_EQ(frameCount(), INT_MAX);
}

// Without the fixture, because `main` builds and closes a world of its own. The counter must be 0
// first, or `resetSim` would try to close a world that isn't there.
TEST(HandOver, MainRunsTheSceneInTheViewerAndStepsItEvenWhenPaused) {
  kit = {};
  frameCount() = 0;
  // Acts as a viewer that starts and then shows one frame, with pause on.
  kit.loop = [](const dsFunctions& given) {
    EXPECT_EQ(&given, &fn);
    EXPECT_EQ(given.version, 2);
    EXPECT_STREQ(given.path_to_textures, "../../drawstuff/textures");
    EXPECT_EQ(given.command, &command);
    EXPECT_EQ(given.stop, nullptr);
    given.start();
    given.step(1);
  };

  EXPECT_EQ(tarnelMain(), 0);
  // The sphere's line shows that the paused frame did step: 0.7 - 9.8 * 0.0001 = 0.69902, and x
  // has grown by 0.000003.
  EXPECT_THAT(kit.calls, ElementsAre("loop 0 null 800 600", "viewpoint -0.5 0 1.5 -180 -90 0",  //
                                     "color 1.3 0 0", "sphere 0.03 at -0.909997 0.25 0.69902",  //
                                     "color 1.3 1.3 0", "box 0.01 0.1 0.1 at -0.08 0 0.6",      //
                                     "color 0 0.8 0", "box 1 1 0.01 at -0.5 0 0.5",             //
                                     "color 0 0.8 0", "box 0.05 1.05 0.1 at -1 0 0.6",          //
                                     "color 0 0.8 0", "box 1 0.05 0.1 at -0.5 -0.5 0.6",        //
                                     "color 0 0.8 0", "box 1 0.05 0.1 at -0.5 0.5 0.6"));
}

}  // namespace
