#include "scene.h"

// Included rather than linked, to reach the frame counter.
#include "tarnel.cpp"  // NOLINT(bugprone-suspicious-include)

int& frameCount() {
  return STEPS;
}
