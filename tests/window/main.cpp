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
    execv(WITH_XVFB, const_cast<char**>(onXvfb.data()));
    std::perror(WITH_XVFB);
    return EXIT_FAILURE;
  }

  const QCoreApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
