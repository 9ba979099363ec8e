#pragma once

#include <drawstuff/drawstuff.h>

#include <QWindow>

#include <functional>

#include "renderer.h"
#include "shared_state.h"

namespace ds {

/// The whole life of the rendering thread: sets OpenGL up, then draws frames and makes every
/// callback until the window is closing. Calls `afterFirstFrame` once that frame has been swapped.
void runFrameLoop(QWindow& surface, SharedState& shared, const dsFunctions& fn,
                  std::function<void()> afterFirstFrame);

/// Where the drawing calls go. Null on every other thread, and on this one until the first frame.
Renderer* currentRenderer();

}  // namespace ds
