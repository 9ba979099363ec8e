// Under Qt's Wayland plug-in, each test as the first client of a new compositor.

#include <QFile>
#include <QThread>

#include <csignal>

#include "viewer.h"

namespace {

class Compositor {
 public:
  Compositor(const QString& backend, const QString& shell) {
    weston_.start(
        "weston",
        {"--backend=" + backend + "-backend.so", "--shell=" + shell + "-shell.so", "--use-pixman",
         "--width=800", "--height=620", "--no-config", "--idle-time=0", "--socket=" + socket_});
    waitUntil("weston listens", [&] { return QFile::exists(socket_); });
  }

  ~Compositor() {
    weston_.terminate();
    weston_.waitForFinished();
  }

  void signal(int number) const { kill(static_cast<pid_t>(weston_.processId()), number); }

  /// Leaves a client no way to fall back on X11.
  QStringList environment() const {
    return {"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=" + socket_,
            "DISPLAY=", "LSAN_OPTIONS=print_suppressions=0:suppressions='" WAYLAND_LEAKS "'"};
  }

 private:
  QString socket_ = qEnvironmentVariable("XDG_RUNTIME_DIR") + "/weston";
  QProcess weston_;
};

class OnWayland : public testing::Test {
 protected:
  void waitForTheTableAt(QPoint point, bool seen = true) const {
    waitUntil(seen ? "the table shows" : "the table is covered",
              [&] { return isGreen(screen.picture().pixelColor(point)) == seen; });
  }

  // The kiosk has no clock and no animation, whose repaints would set a stalled window going.
  Compositor compositor{"x11", "kiosk"};
  TopWindow screen{"Weston Compositor - screen0"};
  Process tarnel{TARNEL, RUN_FOLDER, compositor.environment()};
};

TEST_F(OnWayland, TheSceneMovesWithoutAnyInput) {
  waitForTheTableAt({400, 300});
  const QRect first = boundsOf(screen.picture(), isRed);
  ASSERT_FALSE(first.isEmpty());
  waitUntil("the ball has moved on",
            [&] { return boundsOf(screen.picture(), isRed).top() > first.bottom(); });

  press("ctrl+x");
  EXPECT_EQ(tarnel.finish(), 0);
  EXPECT_EQ(tarnel.restOfOutput() + tarnel.errors(), "");
}

TEST_F(OnWayland, AClickOnTheSceneClosesAMenu) {
  const QPoint underMenu(130, 60);
  waitForTheTableAt(underMenu);
  screen.pointAt({0, 0});  // weston follows only the pointer's motion, so line the two up first
  screen.pointAt({80, 10});
  run("xdotool click 1");  // not Alt+S: weston refuses a menu if a key is up before it is asked for
  waitForTheTableAt(underMenu, false);
  screen.pointAt({400, 300});
  run("xdotool click 1");
  waitForTheTableAt(underMenu);
}

// A hidden window is one whose frames the compositor does not answer, as when that is stopped.
TEST_F(OnWayland, RestsWhileHiddenAndSurvivesAResizeMeanwhile) {
  waitForTheTableAt({400, 300});
  for (const int width : {900, 1000, 1100}) {
    compositor.signal(SIGSTOP);
    waitUntil("the program rests", [&] {
      const auto before = tarnel.processorTime();
      QThread::msleep(300);
      return tarnel.processorTime() == before;
    });
    screen.act("windowsize --sync", QString("%1 620").arg(width));
    compositor.signal(SIGCONT);
    waitForTheTableAt({width - 200, 300});
  }

  press("ctrl+x");
  EXPECT_EQ(tarnel.finish(), 0);
}

TEST(OnWaylandWithoutTheFocus, FramesAreDrawn) {
  const Compositor compositor("headless", "desktop");  // no keyboard, so no window gets the focus
  Process puppet(PUPPET, ".", compositor.environment());
  puppet.send(kLoop);
  EXPECT_EQ(puppet.nextLine(), "start");
  for (int frame = 0; frame < 10; ++frame) {
    puppet.send("return");
    EXPECT_EQ(puppet.nextLine(), "step 0");
  }
}

}  // namespace
