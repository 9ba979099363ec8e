// The real executable, used as a person would use it.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "desktop.h"
#include "process.h"

namespace {

bool isYellow(QColor c) {
  return c.red() > 200 && c.green() > 200 && c.blue() < 20;
}

/// Waits until the ball is out of sight. It never gets back onto the table by itself, so from here
/// on nothing depends on how fast the frames come.
void waitForAnEmptyTable(const TopWindow& window) {
  waitUntil("the ball has left", [&] {
    const QImage picture = window.picture();
    return isGreen(picture.pixelColor(400, 300)) && boundsOf(picture, isRed).isEmpty();
  });
}

/// Presses the key until the ball is caught in the upper half of the picture, and gives its place.
QRect bringBallBack(const TopWindow& window, const char* key) {
  QRect ball;
  waitUntil(std::string(key) + " brings the ball back", [&] {
    press(QString("--delay 0 ") + key);
    ball = boundsOf(window.picture(), isRed);
    return !ball.isEmpty() && ball.bottom() < 300;
  });
  return ball;
}

TEST(Program, ShowsTheTableAndAnswersItsKeys) {
  Process tarnel(TARNEL, RUN_FOLDER);
  const TopWindow window;
  waitForAnEmptyTable(window);

  const QImage picture = window.picture();
  EXPECT_EQ(picture.size(), QSize(800, 600));
  const QRect table = boundsOf(picture, isGreen);
  EXPECT_NEAR(table.left(), 91, 2);
  EXPECT_NEAR(table.right(), 708, 2);
  const QRect bar = boundsOf(picture, isYellow);
  EXPECT_NEAR(bar.center().x(), 400, 2);
  EXPECT_NEAR(bar.bottom(), 549, 2);

  press("f");
  for (const char* key : {"r", "R", "1"}) {
    waitForAnEmptyTable(window);
    EXPECT_NEAR(bringBallBack(window, key).center().x(), 543, 17);
  }

  press("ctrl+x");
  EXPECT_EQ(tarnel.finish(), 0);
  EXPECT_EQ(tarnel.restOfOutput(), "Input r, R, f, F key \n");
  EXPECT_EQ(tarnel.errors(), "");
}

TEST(Program, EndsByItsCloseBox) {
  Process tarnel(TARNEL, RUN_FOLDER);
  TopWindow().clickCloseBox();
  EXPECT_EQ(tarnel.finish(), 0);
  EXPECT_EQ(tarnel.restOfOutput() + tarnel.errors(), "");
}

TEST(Program, ReportsMissingTextures) {
  const QTemporaryDir elsewhere;
  Process tarnel(TARNEL, elsewhere.path());
  const TopWindow box("Error");
  press("Return");
  EXPECT_EQ(tarnel.finish(), 1);
  EXPECT_EQ(tarnel.errors(), "Can't open image file `../../drawstuff/textures/sky.ppm'\n");
}

}  // namespace
