// Measures the real scene in the real viewer: speed, memory, and growth of memory.

#include <QElapsedTimer>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <cstdio>
#include <fstream>
#include <string>

#include "application.h"
#include "window.h"

// The scene as it is, but for its `main`.
#define main tarnelMain
#include "tarnel.cpp"  // NOLINT(bugprone-suspicious-include)
#undef main

namespace {

constexpr QSize kSize(800, 600);
constexpr int kWarmUpFrames = 2000;
constexpr int kRebuilds = 10'000;
constexpr int kLongRunFrames = 100'000;
constexpr int kTimedFrames = 7000;
constexpr int kStepsOnTable = 700;  // what is timed has the ball in view

/// A memory figure of this process, in MB.
double memory(const std::string& name) {
  // The word after a label such as "VmRSS:" is its figure in units of 1024 bytes, so 100,000 there
  // gives 102.4 MB. If the label is missing, the loop below uses up the stream, the read of the
  // number fails and the process ends.
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != name) continue;
  double kilobytes = 0;
  if (!(status >> kilobytes)) ds::fail("Can't read this process's memory figures");
  return kilobytes * 1024 / 1e6;
}

double secondsOf(const QElapsedTimer& timer) {
  return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

// Zero until measureFrame reaches the phase concerned, so closing the window early leaves the
// later figures at 0.
struct {
  double rebuildGrowth, frameGrowth, framesPerSecond;
} measured;

/// The scene's frame, with the measurements around it: one phase after the other, by frame number.
void measureFrame(int pause) {
  // The phases start at frames 2,000, 12,000 and 112,000, and the last ends at 119,000. They are
  // found with ==, so STEPS has to pass through each of these values.
  constexpr int kRebuildsFrom = kWarmUpFrames;
  constexpr int kLongRunFrom = kRebuildsFrom + kRebuilds;
  constexpr int kTimedFrom = kLongRunFrom + kLongRunFrames;
  static double resident = 0;
  static QElapsedTimer timer;
  const auto growth = [] {
    // Growth counts from the previous call. The first call, at frame 2,000, only sets the starting
    // point, so its result is dropped.
    const double before = std::exchange(resident, memory("VmRSS:"));
    return resident - before;
  };

  simLoop(pause);
  // 112,000 and 7,000 are both multiples of 700, so the timed phase starts right after this
  // command and holds ten whole rounds of 700 frames.
  if (STEPS <= kLongRunFrom || (STEPS >= kTimedFrom && STEPS % kStepsOnTable == 0)) command('r');

  if (STEPS == kRebuildsFrom) growth();
  if (STEPS == kLongRunFrom) measured.rebuildGrowth = growth();
  if (STEPS == kTimedFrom) {
    measured.frameGrowth = growth();
    timer.start();
  }
  if (STEPS == kTimedFrom + kTimedFrames) {
    measured.framesPerSecond = kTimedFrames / secondsOf(timer);
    // Queued, so that the GUI thread's event loop closes the windows, not this frame.
    QMetaObject::invokeMethod(qApp, &QApplication::closeAllWindows, Qt::QueuedConnection);
  }
}

/// The same window, when it only clears and swaps.
double blankFramesPerSecond() {
  const ds::Application application;
  ds::SharedState shared;
  ds::Window window(kSize, shared);
  window.show();
  QWindow& surface = window.surface();
  while (!surface.isExposed()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);

  QOpenGLContext context;
  context.setFormat(surface.requestedFormat());
  if (!context.create() || !context.makeCurrent(&surface)) ds::fail("Can't use OpenGL");
  QElapsedTimer timer;
  // The 2,000 frames below zero are drawn untimed, and the clock starts at frame 0.
  for (int frame = -kWarmUpFrames; frame < kTimedFrames; ++frame) {
    if (frame == 0) timer.start();
    context.functions()->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    context.swapBuffers(&surface);
  }
  return kTimedFrames / secondsOf(timer);
}

double secondsPerStep() {
  constexpr int kFlights = 500;
  double seconds = 0;
  for (int flight = 0; flight < kFlights; ++flight) {
    resetSim(0);
    QElapsedTimer timer;
    // Started after the reset, which is not to count; the mean is over 500 * 700 = 350,000 steps.
    timer.start();
    for (int step = 0; step < kStepsOnTable; ++step) qvWorldQuickStep();
    seconds += secondsOf(timer);
  }
  return seconds / (kFlights * kStepsOnTable);
}

}  // namespace

int main() {
  resetSim(0);
  setDraw();
  qvf.step = measureFrame;
  qvLoop(kSize.width(), kSize.height(), &qvf);
  // Read before the blank window opens, because this figure is a high-water mark and would take in
  // that window's memory too.
  const double peak = memory("VmHWM:");
  const double blank = blankFramesPerSecond();
  const double step = secondsPerStep();
  qvClose();

  std::printf("frames/s, scene             %7.0f\n", measured.framesPerSecond);
  std::printf("frames/s, clear and swap    %7.0f\n", blank);
  std::printf("ratio                       %7.2f     at least 0.33\n",
              measured.framesPerSecond / blank);
  std::printf("peak resident memory        %7.1f MB  at most 160\n", peak);
  std::printf("growth over 10,000 rebuilds %7.2f MB  at most 1\n", measured.rebuildGrowth);
  std::printf("growth over 100,000 frames  %7.2f MB  at most 1\n", measured.frameGrowth);
  std::printf("one world step              %7.2f µs\n", step * 1e6);
}
