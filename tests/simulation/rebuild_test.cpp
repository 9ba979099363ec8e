// What the scene is built of, and that building it again changes and costs nothing.

#include <malloc.h>

#include <vector>

#include "scene.h"

namespace {

class Rebuild : public Scene {};

std::vector<Vec3> flight() {
  std::vector<Vec3> path;
  for (int i = 0; i < 1200; ++i) {
    path.push_back(positionOf(ball));
    qvWorldQuickStep();
  }
  return path;
}

TEST_F(Rebuild, TableStandsAsLaidOutAfterTheBallHasLeftIt) {
  flight();
  const struct {
    const qvObject& obj;
    Vec3 centre, size, color;
  } boxes[] = {
      {bar, {-0.08, 0, 0.6}, {0.01, 0.1, 0.1}, {1.3, 1.3, 0}},
      {field, {-0.5, 0, 0.5}, {1, 1, 0.01}, {0, 0.8, 0}},
      {fence[0], {-1, 0, 0.6}, {0.05, 1.05, 0.1}, {0, 0.8, 0}},
      {fence[1], {-0.5, -0.5, 0.6}, {1, 0.05, 0.1}, {0, 0.8, 0}},
      {fence[2], {-0.5, 0.5, 0.6}, {1, 0.05, 0.1}, {0, 0.8, 0}},
  };
  for (const auto& box : boxes) {
    EXPECT_EQ(box.obj.body, nullptr);
    EXPECT_EQ(positionOf(box.obj), box.centre);
    EXPECT_EQ(vec3(box.obj.p), box.centre);
    EXPECT_EQ(vec3(box.obj.side), box.size);
    EXPECT_EQ(vec3(box.obj.color), box.color);
  }
  EXPECT_EQ(dSpaceGetNumGeoms(space), 7);
  EXPECT_EQ(kit.sphereQuality, 3);
}

TEST_F(Rebuild, FlightRepeatsBitForBit) {
  const std::vector<Vec3> first = flight();
  EXPECT_EQ(first.front(), kBallStart);
  for (const int n : {0, 1}) {
    rebuild(n);
    EXPECT_EQ(flight(), first);
  }
}

// AddressSanitizer has a heap of its own; there, its leak check at exit is the judge.
TEST_F(Rebuild, TenThousandLeaveTheHeapNoLarger) {
  const auto heapAfter = [](int rebuilds) {
    for (int i = 0; i < rebuilds; ++i) {
      qvWorldQuickStep();
      rebuild();
    }
    return mallinfo2().uordblks;
  };
  const size_t warm = heapAfter(1000);
  EXPECT_LE(heapAfter(10000), warm);
}

}  // namespace
