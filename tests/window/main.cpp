#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>

#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
  std::vector<const char*> onXvfb(argv, argv + argc + 1);
  onXvfb.insert(onXvfb.begin(), WITH_XVFB);
  testing::InitGoogleTest(&argc, argv);

  // These tests type and click, so however they are started they move to a screen of their own.
  if (!std::getenv("ON_OWN_XVFB") && !GTEST_FLAG_GET(list_tests)) {
    // Qt and the graphics driver have locks of their own, which ThreadSanitizer cannot see.
    setenv("TSAN_OPTIONS", "ignore_noninstrumented_modules=1", 0);
    execv(WITH_XVFB, const_cast<char**>(onXvfb.data()));
    std::perror(WITH_XVFB);
    return EXIT_FAILURE;
  }

  const QCoreApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
