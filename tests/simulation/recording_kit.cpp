/*
 * Takes the place of the viewer's functions: drawing and camera calls become lines of text in
 * `kit.calls`, and the frame loop becomes whatever function a test has put into `kit.loop`.
 */
#include "recording_kit.h"

#include <sstream>

RecordingKit kit;

namespace {

// The stream's default format keeps six significant digits, so expected lines must be rounded
// likewise.
void record(const char* name, auto... values) {
  std::ostringstream line;
  line << name;
  ((line << ' ' << values), ...);
  kit.calls.push_back(line.str());
}

// Keeps the rotation's address rather than its numbers, so a test can tell whose matrix was drawn.
// Each shape overwrites the last.
void recordShape(const char* name, const double* pos, const double* R, auto... sizes) {
  record(name, sizes..., "at", pos[0], pos[1], pos[2]);
  kit.lastRotation = R;
}

}  // namespace

void dsSimulationLoop(int argc, char** argv, int window_width, int window_height, dsFunctions* fn) {
  // The arguments may be null, which must not be streamed as a string.
  record("loop", argc, argv ? "arguments" : "null", window_width, window_height);
  // `loop` has to be set beforehand, as calling an empty `std::function` throws.
  kit.loop(*fn);
}

void dsSetViewpoint(const float xyz[3], const float hpr[3]) {
  record("viewpoint", xyz[0], xyz[1], xyz[2], hpr[0], hpr[1], hpr[2]);
}

void dsSetSphereQuality(int level) {
  kit.sphereQuality = level;
}

void dsSetColor(float red, float green, float blue) {
  record("color", red, green, blue);
}

void dsDrawSphereD(const double pos[3], const double R[12], float radius) {
  recordShape("sphere", pos, R, radius);
}

void dsDrawBoxD(const double pos[3], const double R[12], const double sides[3]) {
  recordShape("box", pos, R, sides[0], sides[1], sides[2]);
}

void dsDrawCylinderD(const double pos[3], const double R[12], float length, float radius) {
  recordShape("cylinder", pos, R, length, radius);
}

void dsDrawCapsuleD(const double pos[3], const double R[12], float length, float radius) {
  recordShape("capsule", pos, R, length, radius);
}
