// What the kit draws, judged from the pixels on the screen.

#include <QSet>

#include "viewer.h"

namespace {

/// Expects the red part of the picture to have this centre and size, give or take two pixels.
void expectRed(const QImage& picture, QPointF centre, QSizeF size) {
  const QRectF red = boundsOf(picture, isRed);
  EXPECT_NEAR(red.center().x(), centre.x(), 2);
  EXPECT_NEAR(red.center().y(), centre.y(), 2);
  EXPECT_NEAR(red.width(), size.width(), 2);
  EXPECT_NEAR(red.height(), size.height(), 2);
}

qsizetype colorCount(const QImage& picture, QRect area) {
  QSet<QRgb> colors;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) colors << picture.pixel(x, y);
  }
  return colors.size();
}

// A plate 0.4 m wide and 0.2 m high, 1 m in front of the camera's first place.
const std::string kPlate = "color 1 0 0; at 1 0 1; box 0.001 0.4 0.2";

TEST(Picture, LongerSideSpansTheFieldOfViewAtAnySize) {
  Viewer viewer;
  QImage picture = viewer.show(kPlate);
  EXPECT_EQ(picture.size(), QSize(400, 300));
  expectRed(picture, {200, 150}, {100, 50});

  viewer.window.act("windowsize --sync", "300 820");
  waitUntil("the drawing area has grown", [&] { return viewer.show().height() > 700; });
  picture = viewer.show(kPlate);
  const double height = picture.height();
  expectRed(picture, {150, height / 2}, {height / 4, height / 8});
  viewer.close();
}

TEST(Picture, FillsAHighDpiWindow) {
  Viewer viewer("", {"QT_SCALE_FACTOR=2"});
  const QImage picture = viewer.show(kPlate);
  EXPECT_EQ(picture.size(), QSize(800, 600));
  expectRed(picture, {400, 300}, {200, 100});
  viewer.close();
}

TEST(Picture, FollowsTheCameraConvention) {
  // Each dot is 1 m ahead, 0.4 m to the right and 0.2 m up, as the camera sees it.
  const char* views[] = {
      "look 0 0 0; at 3 -0.4 1.2",      "stand 0 0 3; at 1 -0.4 3.2",
      "look 90 0 0; at 0.4 1 3.2",      "look 270 0 0; at -0.4 -1 3.2",
      "look -180 -90 0; at -0.2 0.4 2", "look 0 90 0; at -0.2 -0.4 4",
      "look 0 0 90; at 1 -0.2 2.6",
  };
  Viewer viewer;
  for (const std::string view : views) {
    SCOPED_TRACE(view);
    expectRed(viewer.show(view + "; color 1 0 0; sphere 0.02"), {300, 100}, {10, 10});
  }
  viewer.close();
}

TEST(Picture, StartPlacesTheCameraForTheFirstFrameAndStepForTheNext) {
  Viewer viewer("camera 3 0 1 180 0 0");
  viewer.frame("stand 2 0 1; " + kPlate);
  waitUntil("the first frame shows",
            [&] { return !boundsOf(viewer.window.picture(), isRed).isEmpty(); });
  expectRed(viewer.window.picture(), {200, 150}, {50, 25});
  expectRed(viewer.show(kPlate), {200, 150}, {100, 50});
  EXPECT_TRUE(boundsOf(viewer.show("box 0.001 0.4 0.2"), isRed).isEmpty())
      << "neither shapes nor the colour outlast their frame";
  viewer.close();
}

TEST(Picture, ShapesHaveTheirSizeAndAxis) {
  // From 25 m, 1 m covers 10 pixels, or a little more on the near side. The turn takes the shape's
  // z to the picture's x, and its x to the picture's y; its transpose would not.
  const std::string upright = "turn 1 0 0 7 0 1 0 7 0 0 1 7; ";
  const std::string turned = "turn 0 1 0 7 0 0 1 7 1 0 0 7; ";
  const struct {
    std::string orders;
    QSizeF size;
    bool square;
  } shapes[] = {
      {upright + "sphere 4", {81, 81}, false},     {upright + "box 1 6 12", {61, 122}, true},
      {turned + "box 6 1 12", {122, 61}, true},    {upright + "cylinder 8 1.5", {30, 85}, true},
      {turned + "cylinder 8 1.5", {85, 30}, true}, {upright + "capsule 8 2", {40, 121}, false},
      {turned + "capsule 8 2", {121, 40}, false},
  };
  Viewer viewer("quality 3; camera 25 0 20 180 0 0; at 0 0 20");
  for (const auto& [orders, size, square] : shapes) {
    SCOPED_TRACE(orders);
    const QImage picture = viewer.show("color 1 0 0; " + orders);
    expectRed(picture, {200, 150}, size);
    const QPoint corner = boundsOf(picture, isRed).topLeft() + QPoint(3, 3);
    EXPECT_EQ(isRed(picture.pixelColor(corner)), square);
  }
  viewer.close();
}

TEST(Picture, FirstSphereFixesTheQuality) {
  Viewer viewer("quality 0; at 1 0 1");
  const std::string ball = "color 1 0 0; sphere 0.3";
  const QImage coarse = viewer.show(ball);
  EXPECT_LT(boundsOf(coarse, isRed).width(), 150) << "a round one covers 157 pixels";
  EXPECT_TRUE(viewer.show("quality 3; " + ball) == coarse);
  viewer.close();
}

TEST(Picture, ShadowsAreEvenAndCanBeSwitchedOff) {
  // The plate is above the camera, so that only its shadow is in view.
  Viewer viewer("camera 0.5 0.5 1 0 -90 0; at -0.5 0 1.5");
  const std::string plate = "box 3 3 0.01";
  const QImage sunny = viewer.show();
  const QImage shaded = viewer.show(plate);
  EXPECT_LT(shaded.pixelColor(200, 150).value(), sunny.pixelColor(200, 150).value() * 0.8);
  EXPECT_TRUE(viewer.show(plate + "; " + plate) == shaded);

  press("ctrl+s");
  EXPECT_EQ(viewer.show(plate).pixel(200, 150), sunny.pixel(200, 150));
  viewer.close();
}

TEST(Picture, GroundHidesWhatIsBelowItWithItsShadow) {
  Viewer viewer;
  const QImage empty = viewer.show();
  EXPECT_TRUE(viewer.show("at -1 0 -0.31; sphere 0.3") == empty);
  viewer.close();
}

TEST(Picture, SkyAndGroundAreTexturedUntilSwitchedOff) {
  Viewer viewer("camera 10 0 1 0 0 0");
  const QImage textured = viewer.show();
  press("ctrl+t");
  const QImage plain = viewer.show();
  for (const QRect strip : {QRect(0, 0, 400, 60), QRect(0, 270, 400, 30)}) {
    EXPECT_GT(colorCount(textured, strip), 4 * colorCount(plain, strip));
  }
  EXPECT_EQ(boundsOf(plain, isSkyBlue), QRect(0, 0, 400, 150)) << "the horizon is at eye level";
  viewer.close();
}

}  // namespace
