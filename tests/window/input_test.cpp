// Keyboard, menus and mouse.

#include "viewer.h"

namespace {

/// The characters that reach `command` in the next frame.
std::string delivered(Viewer& viewer) {
  // The keys have to be handled before the frame is asked for, or some could slip into a later
  // one.
  viewer.settle();
  std::string characters;
  for (const std::string& callback : viewer.frame()) {
    // "command " has eight characters, so a typed blank is kept as the ninth. A report from the
    // wrong thread keeps its extra words and so fails the comparison.
    if (callback.starts_with("command ")) characters += callback.substr(8);
  }
  return characters;
}

// The last z shows that keys still arrive after all the shortcuts.
TEST(Keys, OnlyPrintableAsciiArrives) {
  Viewer viewer;
  press("r R 1 space asciitilde KP_Add");
  press("Return Tab Escape BackSpace Delete Left F1 ctrl+r ctrl+1 ctrl+alt+1 alt+r super+r");
  press("ctrl+s ctrl+t ctrl+p ctrl+o z");
  EXPECT_EQ(delivered(viewer), "rR1 ~+z");

  // The layout belongs to the screen, not to the viewer, so it is set back to "us" for the tests
  // that follow.
  run("setxkbmap de");
  press("adiaeresis ISO_Level3_Shift+q");  // ä, and @ with AltGr
  EXPECT_EQ(delivered(viewer), "@");
  run("setxkbmap us");
  viewer.close();
}

// Of the twenty letters, a to o are kept and p to t are lost. The u then arrives alone, which
// shows that the frame made room again.
TEST(Keys, FifteenWaitAndTheRestAreDropped) {
  Viewer viewer;
  run("xdotool type abcdefghijklmnopqrst");
  EXPECT_EQ(delivered(viewer), "abcdefghijklmno");
  press("u");
  EXPECT_EQ(delivered(viewer), "u");
  viewer.close();
}

// Each detour takes the mouse or the keyboard away for a moment. If a menu were still open
// afterwards, it would swallow the f or the Return; a key delivered twice would show up as a
// double letter.
TEST(Keys, ArriveOnceAfterAClickOrAMenu) {
  Viewer viewer;
  const QPoint inPicture(300, 200);
  const QPoint onSimulationMenu(70, 10);
  const std::pair<QPoint, const char*> detours[] = {
      {inPicture, "click 1"},
      {onSimulationMenu, "click 1 key Escape"},
      {onSimulationMenu, "click 1 key t"},
      {onSimulationMenu, "click 1 mousemove_relative 250 200 click 1"},
      {inPicture, "key alt+f Right Escape"},
      {inPicture, "key alt click 1"},
  };
  for (const auto& [point, actions] : detours) {
    viewer.window.pointAt(point);
    run(QString("xdotool ") + actions);
    viewer.settle();
    press("f Return x");
    EXPECT_EQ(delivered(viewer), "fx") << actions;
  }
  viewer.close();
}

// Ctrl+O on a running simulation also pauses it, hence the new "on" after Pause, while Ctrl+S
// takes the one after Shadows away. Exit is then chosen through the menu itself, by its letters.
TEST(Menus, ShowShortcutsAndFollowTheState) {
  Viewer viewer;
  press("F11");
  EXPECT_EQ(viewer.puppet.nextLine(),
            "File/Exit Ctrl+X, Simulation/Pause Ctrl+P, Simulation/Single Step Ctrl+O, "
            "Simulation/Shadows Ctrl+S on, Simulation/Textures Ctrl+T on");
  press("ctrl+o ctrl+s F11");
  EXPECT_EQ(viewer.puppet.nextLine(),
            "File/Exit Ctrl+X, Simulation/Pause Ctrl+P on, Simulation/Single Step Ctrl+O, "
            "Simulation/Shadows Ctrl+S, Simulation/Textures Ctrl+T on");
  press("alt+f x");
  viewer.settle();
  viewer.expectCleanEnd();
}

// At 1 m, 0.2 m covers 50 pixels, so the ball starts at 150 - 50 = 100. Rising by 1 m doubles the
// distance and leaves 25 pixels, and halving it gives 100.
TEST(Mouse, MovesTheCameraWhileItLooksStraightDown) {
  // A ball 1 m below the camera and 50 pixels up from the middle of the picture.
  const std::string ball = "color 1 0 0; at -0.2 0 1; sphere 0.05";
  const struct {
    const char* actions;
    QPoint ballAt;
  } moves[] = {
      {"mousemove_relative 40 40", {200, 100}},
      {"mousedown 1 mousemove_relative 450 0 mouseup 1", {250, 150}},  // a quarter turn
      {"mousedown 1 mousemove_relative 0 56 mouseup 1", {200, 150}},   // tilts up to the ball
      {"mousedown 3 mousemove_relative 80 40 mouseup 3", {260, 130}},
      {"mousedown 2 mousemove_relative 80 333 mouseup 2", {230, 125}},  // rises by 1 m
      {"mousedown 1 mousedown 3 mousemove_relative 80 333 mouseup 3 mouseup 1", {230, 125}},
      {"click --repeat 5 --delay 1 4", {200, 50}},  // halves the distance
  };
  Viewer viewer;
  for (const auto& [actions, ballAt] : moves) {
    // Puts the camera back before each move, so that the moves do not add up.
    viewer.frame("camera 0 0 2 -180 -90 0");
    viewer.window.pointAt({100, 100});
    run(QString("xdotool ") + actions);
    const QPoint seen = boundsOf(viewer.show(ball), isRed).center();
    EXPECT_LE((seen - ballAt).manhattanLength(), 4)
        << actions << ": " << seen.x() << ' ' << seen.y();
  }
  viewer.close();
}

// The pointer travels 200 by 100 pixels while the menu is open, and the press then closes it. If
// that way counted as part of the drag, the camera would tilt and the horizon would leave row 150.
TEST(Mouse, DismissesAMenuWithoutAJump) {
  Viewer viewer("camera 10 0 1 0 0 0");
  viewer.window.pointAt({100, 100});
  for (const char* actions : {"key alt+s", "mousemove_relative 200 100", "mousedown 1",
                              "mousemove_relative 9 0", "mouseup 1"}) {
    run(QString("xdotool ") + actions);
    viewer.settle();
  }
  // The drag is level, so the horizon stays where it was.
  EXPECT_EQ(boundsOf(viewer.show(), isSkyBlue).height(), 150);
  viewer.close();
}

}  // namespace
