/*
 * Checks a camera on its own, without a window: how it folds angles, how far it tips, how it halts
 * above the ground and which depths it shows.
 */
#include "camera.h"

#include <gtest/gtest.h>

namespace {

using ds::Camera;

constexpr Camera kLookingDown = {.position = {-0.5, 0, 1.5}, .heading = -180, .pitch = -90};

TEST(Camera, FoldsAnglesIntoOneTurn) {
  // Whole turns come off until an angle lies within 180 either way: 725 - 2 * 360 = 5. Both 180
  // and -180 stay as they are.
  const std::pair<float, float> cases[] = {{270, -90}, {-270, 90}, {180, 180},  {-180, -180},
                                           {540, 180}, {725, 5},   {1e30f, 120}};
  for (const auto& [given, folded] : cases) {
    Camera camera;
    camera.setAngles(given, given, given);
    EXPECT_EQ(QVector3D(camera.heading, camera.pitch, camera.roll),
              QVector3D(folded, folded, folded))
        << given;
  }
}

TEST(Camera, NeverTipsOver) {
  Camera camera = kLookingDown;
  camera.turn({0, -500});
  EXPECT_EQ(camera.pitch, -90);
  camera.turn({0, 5000});
  EXPECT_EQ(camera.pitch, 90);
}

TEST(Camera, StopsAboveTheGroundAndStillMovesAlongIt) {
  Camera camera = {.position = {0, 0, 1}, .heading = 0, .pitch = -45};
  camera.moveAlongView(1000);
  const QVector3D low = camera.position;
  EXPECT_GT(low.z(), 0);
  EXPECT_NEAR(low.x() + low.z(), 1, 1e-4) << "it stays on its line of sight";

  // At the lowest height the push of 1000 downwards is lost, while the parts along the ground
  // still count.
  camera.moveSidewaysAndUp({100, -1000});
  camera.moveOverGround({0, 100});
  EXPECT_NEAR(camera.position.z(), low.z(), 1e-5);
  EXPECT_GT(camera.position.y(), low.y() + 0.1);
  EXPECT_GT(camera.position.x(), low.x() + 0.1);
}

TEST(Camera, SeesFromATenthOfAMetreToAHundred) {
  const QMatrix4x4 projection = kLookingDown.projection({800, 600});
  // The view runs along the camera's own -z, and the near plane maps to depth -1, the far one to
  // 1.
  EXPECT_NEAR(projection.map(QVector3D(0, 0, -0.1f)).z(), -1, 1e-5);
  EXPECT_NEAR(projection.map(QVector3D(0, 0, -100)).z(), 1, 1e-5);
}

}  // namespace
