/// A stand-in for the viewer kit that opens no window and notes what it is asked to do.
#pragma once

struct RecordingKit {
  int sphereQuality = 1;
};

extern RecordingKit kit;
