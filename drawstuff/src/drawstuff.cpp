// The public functions: each checks that it is allowed now, and hands on.

#include <drawstuff/drawstuff.h>

#include <QEventLoop>

#include <atomic>
#include <system_error>
#include <thread>

#include "application.h"
#include "frame_loop.h"
#include "window.h"

namespace {

constexpr int kNewestVersion = 2;

std::atomic<bool> running = false;
std::atomic<int> sphereQuality = 1;
ds::SharedState shared;

void runWindow(QSize drawingArea, const dsFunctions& fn) {
  const ds::Application application;
  ds::Window window(drawingArea, shared);
  window.show();
  if (!window.surface().handle()) ds::fail("Can't create the window");

  // On Wayland the drawing area is a subsurface, whose first frame a compositor may leave unshown
  // until it has another reason to repaint. No second frame is asked for before that.
  const auto repaintWindow = [&] { QMetaObject::invokeMethod(&window, "update"); };

  // Events are handled until the rendering thread has ended, not just until the user closes the
  // window: its last frame may be slow, or meet a failure that needs this thread for its box.
  QEventLoop events;
  std::jthread rendering;
  try {
    rendering = std::jthread([&] {
      ds::runFrameLoop(window.surface(), shared, fn, repaintWindow);
      QMetaObject::invokeMethod(&events, &QEventLoop::quit, Qt::QueuedConnection);
    });
  } catch (const std::system_error&) {
    ds::fail("Can't start the rendering thread");
  }
  events.exec();
}

ds::Renderer& renderer() {
  ds::Renderer* current = ds::currentRenderer();
  if (!current) ds::fail("drawing function called outside simulation loop");
  return *current;
}

QVector3D toVector(const double v[3]) {
  return {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])};
}

QMatrix4x4 toPose(const double pos[3], const double R[12]) {
  QMatrix4x4 pose;
  for (int row = 0; row < 3; ++row, R += 4) {
    pose.setRow(row, {toVector(R), static_cast<float>(pos[row])});
  }
  return pose;
}

}  // namespace

void dsSimulationLoop(int /*argc*/, char** /*argv*/, int window_width, int window_height,
                      dsFunctions* fn) {
  if (running.exchange(true)) ds::fail("dsSimulationLoop() called more than once");
  if (fn->version > kNewestVersion) {
    ds::failInternally("bad version number in dsFunctions structure");
  }
  const QSize drawingArea(window_width, window_height);
  if (drawingArea.isEmpty()) ds::fail("Can't create a window without a positive width and height");

  shared.update([](ds::Controls& controls) { controls = {}; });
  runWindow(drawingArea, *fn);
  running = false;
}

void dsSetViewpoint(const float xyz[3], const float hpr[3]) {
  if (!running) ds::fail("dsSetViewpoint() called before simulation started");
  shared.update([&](ds::Controls& controls) {
    if (xyz) controls.camera.position = {xyz[0], xyz[1], xyz[2]};
    if (hpr) controls.camera.setAngles(hpr[0], hpr[1], hpr[2]);
  });
}

void dsSetSphereQuality(int level) {
  sphereQuality = level;
}

void dsSetColor(float red, float green, float blue) {
  renderer().setColor({red, green, blue});
}

void dsDrawSphereD(const double pos[3], const double R[12], float radius) {
  renderer().prepareSpheres(sphereQuality);
  renderer().add({ds::Shape::Sphere, toPose(pos, R), {radius, radius, radius}});
}

void dsDrawBoxD(const double pos[3], const double R[12], const double sides[3]) {
  renderer().add({ds::Shape::Box, toPose(pos, R), toVector(sides) / 2});
}

void dsDrawCylinderD(const double pos[3], const double R[12], float length, float radius) {
  renderer().add({ds::Shape::Cylinder, toPose(pos, R), {radius, radius, length / 2}});
}

void dsDrawCapsuleD(const double pos[3], const double R[12], float length, float radius) {
  renderer().add({ds::Shape::Capsule, toPose(pos, R), {radius, radius, radius}, length / 2});
}
