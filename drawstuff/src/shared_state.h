#pragma once

#include <QSize>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <utility>

#include "camera.h"
#include "key_queue.h"

namespace ds {

/// What the user and the simulation have asked of the viewer.
struct Controls {
  Camera camera;
  KeyQueue keys;
  QSize viewport;  ///< in the screen's own pixels; empty while the window cannot be seen
  bool shadows = true;
  bool textures = true;
  bool paused = false;
  bool singleStep = false;  ///< the next frame runs although the viewer is paused
  bool closing = false;
};

/// All that the window's thread and the rendering thread share. The one rule: it is touched only
/// inside these functions, which hold the lock for a moment and never across a callback.
class SharedState {
 public:
  /// Runs `change`, which does nothing but change the Controls that it is given.
  void update(auto change) {
    const std::scoped_lock lock(mutex_);
    change(controls_);
    changed_.notify_one();
  }

  /// Sleeps until the window can be seen, then gives the controls for one frame, which uses up a
  /// single step. Gives nothing once the window is closing.
  std::optional<Controls> nextFrame() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return controls_.closing || !controls_.viewport.isEmpty(); });
    if (controls_.closing) return std::nullopt;
    const Controls frame = controls_;
    controls_.singleStep = false;
    return frame;
  }

  KeyQueue takeKeys() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(controls_.keys, {});
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  Controls controls_;
};

}  // namespace ds
