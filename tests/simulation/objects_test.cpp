// The eight creators.

#include <cmath>

#include "scene.h"

namespace {

using testing::ElementsAreArray;

constexpr double kMass = 2;
constexpr double kRadius = 0.1;
constexpr double kLength = 0.6;

class Objects : public Scene {
 protected:
  /// One object of each shape, side by side and clear of the table.
  void createDynamic() {
    // The records keep the pointers they are given, so positions, sides and rotation are members
    // of the fixture and live as long as the objects.
    qvCreateSphere(&sphere, places[0], quarterTurn, kMass, kRadius, red);
    qvCreateBox(&box, places[1], quarterTurn, kMass, side, red);
    qvCreateCylinder(&cylinder, places[2], quarterTurn, kMass, kRadius, kLength, red);
    qvCreateCapsule(&capsule, places[3], quarterTurn, kMass, kRadius, kLength, red);
  }

  void createStatic(double mass) {
    qvCreateSphere0(&sphere, places[0], quarterTurn, mass, kRadius, red);
    qvCreateBox0(&box, places[1], quarterTurn, mass, side, red);
    qvCreateCylinder0(&cylinder, places[2], quarterTurn, mass, kRadius, kLength, red);
    qvCreateCapsule0(&capsule, places[3], quarterTurn, mass, kRadius, kLength, red);
  }

  // Serves moving and fixed objects alike: the body of a fixed one is null both in its record and
  // in its geom.
  void expectShapesInPlace() {
    // Lying on its side, a shape's own z runs along the world's y.
    const struct {
      const qvObject& obj;
      int geomClass;
      Vec3 extent;
      double r, l;
      const double* side;
    } shapes[] = {
        {sphere, dSphereClass, {0.2, 0.2, 0.2}, kRadius, 0, nullptr},
        {box, dBoxClass, {0.1, 0.3, 0.2}, 0, 0, side},
        {cylinder, dCylinderClass, {0.2, 0.6, 0.2}, kRadius, kLength, nullptr},
        {capsule, dCapsuleClass, {0.2, 0.8, 0.2}, kRadius, kLength, nullptr},
    };
    // The extents are those of the turned shapes. The box's sides 0.1, 0.2, 0.3 become 0.1, 0.3,
    // 0.2, and the capsule measures 0.6 + 2 * 0.1 = 0.8 along y, because its length leaves out the
    // caps.
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      const auto& [obj, geomClass, extent, r, l, sides] = shapes[i];
      dReal b[6];
      dGeomGetAABB(obj.geom, b);
      EXPECT_EQ(dGeomGetClass(obj.geom), geomClass);
      EXPECT_EQ(dGeomGetSpace(obj.geom), space);
      EXPECT_EQ(dGeomGetBody(obj.geom), obj.body);
      EXPECT_EQ(positionOf(obj), vec3(places[i]));
      EXPECT_THAT((Vec3{b[1] - b[0], b[3] - b[2], b[5] - b[4]}), isNear(extent));
      EXPECT_EQ(std::tie(obj.r, obj.l, obj.side), std::tie(r, l, sides));
      // Pointers are compared here, not numbers: the record must refer to the caller's own arrays.
      // That holds only until `qvDraw` points `p` and `R` at the geom's.
      EXPECT_THAT((std::array{obj.p, obj.R, obj.color}),
                  ElementsAreArray<const double*>({places[i], quarterTurn, red}));
    }
  }

  // Zeroed, because the check expects 0 or null in the fields that a shape doesn't use.
  qvObject sphere{}, box{}, cylinder{}, capsule{};
  double places[4][3] = {{2, 1, 3}, {3, 1, 3}, {4, 1, 3}, {5, 1, 3}};
  double side[3] = {0.1, 0.2, 0.3};
  dMatrix3 quarterTurn = {1, 0, 0, 0, 0, 0, -1, 0, 0, 1, 0, 0};  // about x
};

// Gives the diagonal of the inertia matrix, whose rows are four numbers long, hence 0, 5 and 10.
// It is in the body's own axes, so the quarter turn doesn't show in it.
Vec3 inertiaOf(const qvObject& obj) {
  dMass mass;
  dBodyGetMass(obj.body, &mass);
  EXPECT_EQ(mass.mass, kMass);
  EXPECT_EQ(obj.m, kMass);
  return {mass.I[0], mass.I[5], mass.I[10]};
}

TEST_F(Objects, DynamicOnesHaveTheGeomAndInertiaOfTheirShape) {
  createDynamic();
  expectShapesInPlace();

  constexpr double r2 = kRadius * kRadius;
  constexpr double l2 = kLength * kLength;
  constexpr double ofSphere = 0.4 * kMass * r2;
  EXPECT_THAT(inertiaOf(sphere), isNear({ofSphere, ofSphere, ofSphere}));
  // About each axis the other two sides count: 0.2^2 + 0.3^2 = 0.13 about x, then 0.10 and 0.05.
  EXPECT_THAT(inertiaOf(box), isNear({kMass * 0.13 / 12, kMass * 0.10 / 12, kMass * 0.05 / 12}));

  constexpr double across = r2 / 4 + l2 / 12;  // a cylinder's, per kg
  EXPECT_THAT(inertiaOf(cylinder), isNear({kMass * across, kMass * across, kMass * r2 / 2}));

  // The mass is shared out by volume, and the tube's relates to that of the caps as length to 4/3
  // radius. Here the tube gets 2 * 0.6 / 0.7333 = 1.636 kg of the 2 kg.
  constexpr double tube = kMass * kLength / (kLength + 4 * kRadius / 3);
  constexpr double caps = kMass - tube;
  // The caps' centres of mass lie away from the middle, which adds the terms with the length.
  constexpr double whole = tube * across + caps * (0.4 * r2 + 0.375 * kRadius * kLength + l2 / 4);
  EXPECT_THAT(inertiaOf(capsule), isNear({whole, whole, tube * r2 / 2 + caps * 0.4 * r2}));
}

TEST_F(Objects, DynamicOnesComeToRestOnTheGround) {
  createDynamic();
  for (int i = 0; i < 600; ++i) qvWorldStep();
  for (const qvObject* obj : {&sphere, &box, &cylinder, &capsule}) {
    // All four rest with their centres at 0.1: the round ones lie on their radius, the turned box
    // on half its side of 0.2.
    EXPECT_NEAR(positionOf(*obj)[2], 0.1, 1e-3);
  }
}

TEST_F(Objects, StaticOnesIgnoreTheirMassAndNeverGiveWay) {
  createDynamic();  // the records are reused, and the bodies left behind would be in the way
  rebuild();
  // NAN would spread into any result that made use of the mass.
  createStatic(NAN);
  for (const qvObject* obj : {&sphere, &box, &cylinder, &capsule}) {
    EXPECT_EQ(obj->body, nullptr);
    const Vec3 centre = positionOf(*obj);
    // The ball touches at 0.1 + 0.03 = 0.13 above the centre. From 0.135 and at 1 m/s it gets
    // there in the first step, and it must be on its way up by the third.
    dBodySetPosition(ball.body, centre[0], centre[1], centre[2] + 0.135);
    dBodySetLinearVel(ball.body, 0, 0, -1);
    for (int i = 0; i < 3; ++i) qvWorldQuickStep();
    EXPECT_GT(velocityOf(ball)[2], 0);
  }
  expectShapesInPlace();
}

}  // namespace
