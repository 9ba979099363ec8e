#include "scene.h"

// Included rather than linked, to reach the frame counter and to give `main` another name.
#define main tarnelMain
#include "tarnel.cpp"  // NOLINT(bugprone-suspicious-include)
#undef main

int& frameCount() {
  return STEPS;
}
