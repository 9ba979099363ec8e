/// A stand-in for the viewer kit that opens no window and notes what it is asked to do.
#pragma once

#include <drawstuff/drawstuff.h>

#include <functional>
#include <string>
#include <vector>

struct RecordingKit {
  int sphereQuality = 1;
  /// One line for each other call: a name, then its numbers. Rotations are kept apart.
  std::vector<std::string> calls;
  const double* lastRotation = nullptr;
  /// Plays the part of the frame loop.
  std::function<void(const dsFunctions&)> loop;
};

extern RecordingKit kit;
