// Every failure shows its box, waits for it, and ends the process with nothing lost.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "viewer.h"

namespace {

const std::string kOutsideLoop = "drawing function called outside simulation loop";
const std::string kNotStarted = "dsSetViewpoint() called before simulation started";
const std::string kTwice = "dsSimulationLoop() called more than once";
const std::string kBadVersion = "bad version number in dsFunctions structure";

// The box's line comes first because the puppet reports it as the box is shown. Waiting for the
// box by its title makes sure that Return goes to it. The error text is read only after the end
// and compared by its ending, so other output may precede it.
void expectBox(Process& puppet, const std::string& text, int status = 1) {
  EXPECT_EQ(puppet.nextLine(), "box: " + text);
  const TopWindow box(status == Process::kAborted ? "INTERNAL ERROR" : "Error");
  press("Return");
  EXPECT_EQ(puppet.finish(), status);
  EXPECT_THAT(puppet.errors(), testing::EndsWith(text + '\n'));
  EXPECT_EQ(puppet.restOfOutput(), "");
}

struct Failure {
  const char* name;
  std::string orders;
  Lines callbacks;
  std::string text;
  int status = 1;
  QStringList environment = {};
};

// The orders are sent in one go, and whichever callback is running reads on from them. In
// LoopInStep, the first "return" ends `start`, so the second loop order is read inside "step 0"
// and fails with `kTwice`.
const Failure kFailures[] = {
    {"ColorBeforeLoop", "color 1 0 0", {}, kOutsideLoop},
    {"CameraBeforeLoop", "stand 0 0 1", {}, kNotStarted},
    {"DrawingInStart", kLoop + "; box 1 1 1", {"start"}, kOutsideLoop},
    {"DrawingOnAThirdThread",
     kLoop + "; return; elsewhere sphere 1",
     {"start", "step 0"},
     kOutsideLoop},
    {"LoopInStep", kLoop + "; return; " + kLoop, {"start", "step 0"}, kTwice},
    {"BadVersion", "loop 400 300 3 null", {}, kBadVersion, Process::kAborted},
    {"NoFolder", "loop 400 300 2 null", {}, "Can't open image file `../textures//sky.ppm'"},
    {"OldVersion", "loop 400 300 1 <b>", {}, "Can't open image file `../textures//sky.ppm'"},
    {"NoSize",
     "loop 400 0 2 null",
     {},
     "Can't create a window without a positive width and height"},
    {"NoOpenGl",
     kLoop,
     {},
     "Can't create an OpenGL 3.3 context",
     1,
     {"QT_XCB_GL_INTEGRATION=none"}},
    {"OldOpenGl",
     kLoop,
     {},
     "Can't create an OpenGL 3.3 context",
     1,
     {"MESA_GL_VERSION_OVERRIDE=2.1"}},
};

class FailureBox : public testing::TestWithParam<Failure> {};

// The callbacks' lines have to be read first, since `expectBox` takes the very next line for the
// box.
TEST_P(FailureBox, ShowsAndEndsTheProcess) {
  const Failure& failure = GetParam();
  Process puppet(PUPPET, RUN_FOLDER, failure.environment);
  puppet.send(failure.orders);
  for (const std::string& callback : failure.callbacks) EXPECT_EQ(puppet.nextLine(), callback);
  expectBox(puppet, failure.text, failure.status);
}

INSTANTIATE_TEST_SUITE_P(Kit, FailureBox, testing::ValuesIn(kFailures),
                         [](const auto& info) { return info.param.name; });

// The puppet prints "printed" through stdio, which holds it back on a pipe, but reports the box
// past that buffer. Reading "printed" first therefore shows that the buffer was flushed before the
// box appeared.
TEST(Failures, InTheLastFrameOfAClosingWindow) {
  Viewer viewer;
  viewer.window.askToClose();
  viewer.settle();
  viewer.puppet.send("print; " + kLoop);
  EXPECT_EQ(viewer.puppet.nextLine(), "printed");
  expectBox(viewer.puppet, kTwice);
}

// Here "return" ends the open frame, and the order after it is read by the puppet's `main` once
// the loop has returned. Each failure ends its process, so each order needs a new viewer.
TEST(Failures, AfterTheLoop) {
  for (const auto& [order, text] :
       {std::pair("capsule 1 1", kOutsideLoop), std::pair("look 0 0 0", kNotStarted)}) {
    Viewer viewer;
    viewer.window.askToClose();
    viewer.settle();
    viewer.puppet.send(std::string("return; ") + order);
    EXPECT_EQ(viewer.puppet.nextLine(), "stop");
    EXPECT_EQ(viewer.puppet.nextLine(), "returned");
    expectBox(viewer.puppet, text);
  }
}

// The folder starts empty and gains one image after each round. In the second round it holds
// sky.ppm, so the message has to name ground.ppm.
TEST(Failures, NameTheFirstImageThatIsMissing) {
  const QTemporaryDir folder;
  for (const std::string name : {"sky.ppm", "ground.ppm", "wood.ppm", "checkered.ppm"}) {
    Process puppet(PUPPET, folder.path());
    puppet.send("loop 400 300 2 .");
    expectBox(puppet, "Can't open image file `./" + name + "'");
    QFile::copy(QDir(TEXTURE_FOLDER).filePath(name.c_str()), folder.filePath(name.c_str()));
  }
}

// The main thread is blocked joining the other one and runs no loop, so no box is expected. The
// text is compared whole, not just by its ending.
TEST(Failures, OffTheMainThreadOutsideTheLoopAreOneLine) {
  Process puppet(PUPPET, ".");
  puppet.send("elsewhere color 1 1 1");
  EXPECT_EQ(puppet.finish(), 1);
  EXPECT_EQ(puppet.errors(), kOutsideLoop + '\n');
}

// The kill cuts the program's connection to the display. What it had printed must still come out,
// although the process ends early.
TEST(Failures, LosingTheDisplayEndsTheProcess) {
  Viewer viewer("print");
  viewer.minimise();
  viewer.window.act("windowkill");
  EXPECT_EQ(viewer.puppet.finish(), 1);
  EXPECT_EQ(viewer.puppet.restOfOutput(), "printed\n");
}

// An empty DISPLAY leaves nowhere to show a box, so the message is expected on standard error
// alone. The last case ends by an abort, which by itself need not flush stdio, and still "printed"
// has to arrive.
TEST(Failures, WithoutADisplayAreOneLine) {
  const std::tuple<std::string, std::string, int> cases[] = {
      {kLoop, "Can't open a window: there is no usable display", 1},
      {"cylinder 1 1", kOutsideLoop, 1},
      {"loop 400 300 3 null", kBadVersion, Process::kAborted},
  };
  for (const auto& [order, text, status] : cases) {
    Process puppet(PUPPET, ".", {"DISPLAY="});
    puppet.send("print; " + order);
    EXPECT_EQ(puppet.finish(), status);
    EXPECT_EQ(puppet.errors(), text + '\n');
    EXPECT_EQ(puppet.restOfOutput(), "printed\n");
  }
}

}  // namespace
