#include "recording_kit.h"

#include <drawstuff/drawstuff.h>

RecordingKit kit;

void dsSetSphereQuality(int level) {
  kit.sphereQuality = level;
}
