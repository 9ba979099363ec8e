/// The real kit in a real window, driven frame by frame through the puppet.
#pragma once

#include <gmock/gmock.h>

#include <vector>

#include "desktop.h"
#include "process.h"

/// The puppet's order to open a window of 400 by 300, in which 1 m at 1 m away covers 250 pixels.
inline const std::string kLoop = "loop 400 300 2 \"" TEXTURE_FOLDER "\"";

using Lines = std::vector<std::string>;

/// Between calls, the puppet waits inside a `step`.
class Viewer {
 public:
  explicit Viewer(const std::string& ordersForStart = "", const QStringList& environment = {})
      : puppet(PUPPET, ".", environment), window(open(puppet, ordersForStart)) {}

  /// Waits until the window has handled all input so far.
  void settle() {
    press("F12");
    EXPECT_EQ(puppet.nextLine(), "handled");
  }

  /// Ends the frame with these orders, and gives the callbacks up to the next `step`.
  Lines frame(const std::string& orders = "") {
    puppet.send(orders + "; return");
    Lines callbacks = {puppet.nextLine()};
    while (!callbacks.back().starts_with("step")) callbacks.push_back(puppet.nextLine());
    return callbacks;
  }

  /// The picture that these orders give, once they and all input so far have taken effect.
  QImage show(const std::string& orders = "") {
    settle();
    // The first frame began too early to see the changes, and the third pushes the second out.
    for (int i = 0; i < 3; ++i) frame(orders);
    return window.picture();
  }

  /// Minimises the window and lets the frames run out; then the puppet is in no `step`.
  void minimise() {
    window.act("windowminimize --sync");
    waitUntil("the frames stop", [&] {
      puppet.send("return");
      return !puppet.nextLineWithin(std::chrono::seconds(1));
    });
  }

  /// Lets a window that has been told to close end its last frame.
  void expectCleanEnd() {
    puppet.send("return");
    EXPECT_EQ(puppet.finish(), 0);
    EXPECT_EQ(puppet.restOfOutput(), "stop\nreturned\n");
    EXPECT_EQ(puppet.errors(), "");
  }

  /// Ends a test in good order, so that the sanitizers have their say.
  void close() {
    window.askToClose();
    settle();
    expectCleanEnd();
  }

  Process puppet;
  TopWindow window;

 private:
  static TopWindow open(Process& puppet, const std::string& ordersForStart) {
    puppet.send(kLoop + "; " + ordersForStart + "; return");
    EXPECT_EQ(puppet.nextLine(), "start");
    EXPECT_EQ(puppet.nextLine(), "step 0");
    return TopWindow();
  }
};
