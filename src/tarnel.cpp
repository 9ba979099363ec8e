// tarnel: a ball drops onto a fenced table, bounces, slides to the open edge and falls off.

#include <climits>
#include <cstdio>

#include "qv5.h"

double red[3] = {1.3, 0, 0};
double yellow[3] = {1.3, 1.3, 0};
double green[3] = {0, 0.8, 0};

qvObject ball;
qvObject field;  // the table top
qvObject fence[3];
qvObject bar;

qvFunctions qvf;

namespace {

int STEPS = 0;  // frames since the program started

// The layout, in metres and kilograms: centres, and edge lengths along x, y and z. The records
// keep pointers to these arrays. Only the ball moves, so only its mass matters.

double ball_pos[3] = {-0.91, 0.25, 0.7};
constexpr double ball_r = 0.03;
constexpr double ball_m = 0.1;

double bar_pos[3] = {-0.08, 0, 0.6};
double bar_side[3] = {0.01, 0.1, 0.1};
constexpr double bar_m = 0.1;

double field_pos[3] = {-0.5, 0, 0.5};
double field_side[3] = {1.0, 1.0, 0.01};
constexpr double field_m = 0.1;

double fence_pos[3][3] = {{-1.0, 0, 0.6}, {-0.5, -0.5, 0.6}, {-0.5, 0.5, 0.6}};
double fence_side[3][3] = {{0.05, 1.05, 0.1}, {1.0, 0.05, 0.1}, {1.0, 0.05, 0.1}};
constexpr double fence_m[3] = {0.1, 0.1, 0.1};

dMatrix3 R = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};  // nothing is turned

}  // namespace

/// Builds the scene in a new world. There is only one scene, whatever `n` is.
void resetSim(int /*n*/) {
  // Keys arrive after a frame's step, so only the very first call finds no world to close.
  if (STEPS != 0) qvClose();
  qvInit();

  qvCreateSphere(&ball, ball_pos, R, ball_m, ball_r, red);
  qvCreateBox0(&bar, bar_pos, R, bar_m, bar_side, yellow);
  qvCreateBox0(&field, field_pos, R, field_m, field_side, green);
  for (int i = 0; i < 3; ++i) {
    qvCreateBox0(&fence[i], fence_pos[i], R, fence_m[i], fence_side[i], green);
  }
}

/// Before the first frame: look straight down on the table, with its open edge at the bottom.
void setCamera() {
  const float x = -0.5;
  const float y = 0;
  const float z = 1.5;
  const float roll = 0;
  const float pitch = -90;
  const float yaw = -180;
  qvSetCamera(x, y, z, roll, pitch, yaw);
}

/// In every frame, paused or not: one step, then the picture of it.
void simLoop(int /*pause*/) {
  qvWorldQuickStep();

  qvDraw(&ball);
  qvDraw(&bar);
  qvDraw(&field);
  for (qvObject& side : fence) qvDraw(&side);

  if (STEPS < INT_MAX) ++STEPS;
}

/// For every character typed.
void command(int cmd) {
  switch (cmd) {
    case 'r':
    case 'R':
      resetSim(0);
      break;
    case '1':
      resetSim(1);
      break;
    default:
      std::puts("Input r, R, f, F key ");
  }
}

void setDraw() {
  qvf.start = setCamera;
  qvf.step = simLoop;
  qvf.command = command;
}

int main() {
  resetSim(0);
  setDraw();
  qvLoop(800, 600, &qvf);
  qvClose();
  return 0;
}
