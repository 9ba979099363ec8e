// The life of the frame loop: pausing, hiding and ending it.

#include "viewer.h"

namespace {

using namespace std::chrono_literals;

// Each key is followed by one frame, and "step 1" means paused. Ctrl+O gives a single "step 0",
// and the harmless Shift after it shows that the pause is back. The a shows that commands arrive
// even while paused.
TEST(Loop, PausesAndSingleSteps) {
  Viewer viewer;
  const std::pair<const char*, Lines> story[] = {
      {"ctrl+p", {"step 1"}}, {"a", {"command a", "step 1"}}, {"ctrl+o", {"step 0"}},
      {"ctrl+o", {"step 0"}}, {"shift", {"step 1"}},          {"ctrl+p", {"step 0"}},
      {"ctrl+o", {"step 1"}},  // while running, it pauses
      {"ctrl+p", {"step 0"}},
  };
  for (const auto& [key, callbacks] : story) {
    press(key);
    viewer.settle();
    EXPECT_EQ(viewer.frame(), callbacks) << "after " << key;
  }
  viewer.close();
}

// The puppet holds its frame open until "return", so silence is expected although the exit was
// asked for. Drawing must still work in that frame, and the waiting a is delivered before "stop".
TEST(Loop, WaitsForASlowLastFrame) {
  Viewer viewer;
  press("a ctrl+x");
  viewer.settle();
  EXPECT_EQ(viewer.puppet.nextLineWithin(2500ms), std::nullopt);
  viewer.puppet.send("sphere 1; return");
  EXPECT_EQ(viewer.puppet.finish(), 0);
  EXPECT_EQ(viewer.puppet.restOfOutput(), "command a\nstop\nreturned\n");
}

// "handled" tells that the close request was dealt with while `start` was still busy, so no step
// may follow. The old window must be gone before the second loop, or `TopWindow` could find it
// instead of the new one.
TEST(Loop, ClosesBeforeTheFirstFrameAndCanRunAgain) {
  Process puppet(PUPPET, ".");
  puppet.send(kLoop);
  EXPECT_EQ(puppet.nextLine(), "start");
  TopWindow().askToClose();
  press("F12");
  EXPECT_EQ(puppet.nextLine(), "handled");
  puppet.send("return");
  EXPECT_EQ(puppet.nextLine(), "stop");
  EXPECT_EQ(puppet.nextLine(), "returned");
  waitUntil("the window is gone",
            [] { return run("xdotool search --name ^Simulation").isEmpty(); });

  puppet.send(kLoop + " no-callbacks");
  const TopWindow window;
  press("a");
  waitUntil("there is a sky", [&] { return window.picture().pixelColor(200, 20).blue() > 200; });
  window.askToClose();
  EXPECT_EQ(puppet.finish(), 0);
  EXPECT_EQ(puppet.restOfOutput(), "returned\n");
}

// Half a second without a frame may cost at most a fifth of that in processor time, which rules
// out busy waiting.
TEST(Loop, RestsWhileMinimised) {
  Viewer viewer;
  viewer.minimise();
  const auto busy = viewer.puppet.processorTime();
  EXPECT_EQ(viewer.puppet.nextLineWithin(500ms), std::nullopt);
  EXPECT_LT(viewer.puppet.processorTime() - busy, 100ms);

  viewer.window.act("windowactivate --sync");
  EXPECT_EQ(viewer.puppet.nextLine(), "step 0");

  viewer.minimise();
  viewer.window.askToClose();
  viewer.expectCleanEnd();
}

}  // namespace
