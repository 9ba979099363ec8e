#include "shared_state.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace {

// In a real window, the locks of the X connection happen to order the two threads, which can hide
// a race from ThreadSanitizer. Here the shared state's lock is all that does.
TEST(SharedState, HandsEveryKeyOverOnceAndInOrder) {
  const std::string typed = "fifteen letters";  // they fit into the queue, however late a frame is
  for (int round = 0; round < 200; ++round) {
    ds::SharedState shared;
    const std::jthread window([&] {
      shared.update([](ds::Controls& controls) { controls.viewport = {800, 600}; });
      for (const char key : typed) {
        std::this_thread::yield();
        shared.update([key](ds::Controls& controls) { controls.keys.push(key); });
      }
      shared.update([](ds::Controls& controls) { controls.closing = true; });
    });

    std::string received;
    for (bool open = true; open;) {
      open = shared.nextFrame().has_value();
      for (const char16_t key : shared.takeKeys()) received += static_cast<char>(key);
    }
    ASSERT_EQ(received, typed);
  }
}

}  // namespace
