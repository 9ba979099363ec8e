/*
 * Builds a scene's solids as ODE geoms, with bodies for the moving ones, advances them in fixed
 * steps and passes them to drawstuff for display. The creators make a geom in the shared space,
 * then go through makeDynamic or makeStatic, which fill the caller's record. Both stepping
 * functions run stepWith, where ODE calls nearCallback back for pairs that may touch. The world,
 * space and contact group are globals set by qvInit, so it has to come before creating or
 * stepping.
 */
#include "qv5.h"

#include <cmath>
#include <cstdio>

// The framework's only knowledge of the scene: contacts between these two have a bounce of their
// own, and every rebuild gives them new geoms, so nearCallback looks them up in their records.
extern qvObject ball;
extern qvObject bar;

dWorldID world;
dSpaceID space;
dGeomID ground;
dJointGroupID contactgroup;
dsFunctions fn;

namespace {

constexpr dReal kGravity[3] = {0.03, 0, -9.8};  // m/s², with a gentle pull along +x
constexpr dReal kStepSize = 0.01;               // s

constexpr dReal kCommonBounce = 0.5;     // outgoing speed over incoming speed
// A ball that meets the bar at 2 m/s leaves it at about 3 m/s, where the common bounce would give
// 1 m/s.
constexpr dReal kBallBarBounce = 1.5;    // above 1: the bar kicks the ball
constexpr dReal kMinBounceSpeed = 0.05;  // m/s; a slower contact does not bounce

// The hash space aborts once a cell index leaves the range of int.
constexpr dReal kWorldLimit = 1e7;  // m

constexpr int kAlongZ = 3;         // ODE's number for the axis of a cylinder's or capsule's mass
constexpr int kSphereQuality = 3;  // 1280 triangles

// Keeps the pointers without copying the arrays. The fields m, r, l and side are left to the
// callers, so those that don't apply to a shape hold whatever they held before.
void fillRecord(qvObject* obj, dBodyID body, dGeomID geom, double* p, double* R, double* color) {
  obj->body = body;
  obj->geom = geom;
  obj->p = p;
  obj->R = R;
  obj->color = color;
}

void makeDynamic(qvObject* obj, dGeomID geom, const dMass& mass, double* p, double* R,
                 double* color) {
  fillRecord(obj, dBodyCreate(world), geom, p, R, color);
  obj->m = mass.mass;
  dBodySetMass(obj->body, &mass);
  dBodySetPosition(obj->body, p[0], p[1], p[2]);
  dBodySetRotation(obj->body, R);
  // From here on the geom shares the body's position and rotation, so the pose was set on the body
  // alone.
  dGeomSetBody(geom, obj->body);
}

// With no body to follow, the geom carries the pose itself. ODE treats such a geom as immovable.
void makeStatic(qvObject* obj, dGeomID geom, double* p, double* R, double* color) {
  fillRecord(obj, nullptr, geom, p, R, color);
  dGeomSetPosition(geom, p[0], p[1], p[2]);
  dGeomSetRotation(geom, R);
}

dGeomID sphereGeom(qvObject* obj, double r) {
  obj->r = r;
  return dCreateSphere(space, r);
}

// ODE copies the three lengths into the geom, while the record keeps only the caller's pointer.
dGeomID boxGeom(qvObject* obj, double* side) {
  obj->side = side;
  return dCreateBox(space, side[0], side[1], side[2]);
}

dGeomID cylinderGeom(qvObject* obj, double r, double l) {
  obj->r = r;
  obj->l = l;
  return dCreateCylinder(space, r, l);
}

dGeomID capsuleGeom(qvObject* obj, double r, double l) {
  obj->r = r;
  obj->l = l;
  return dCreateCapsule(space, r, l);
}

bool isBeyondLimit(dBodyID body) {
  const dReal* p = dBodyGetPosition(body);
  return std::abs(p[0]) > kWorldLimit || std::abs(p[1]) > kWorldLimit ||
         std::abs(p[2]) > kWorldLimit;
}

// With no friction and a sideways pull, whatever reaches the ground slides on for ever.
void retireStrayBodies() {
  for (int i = 0; i < dSpaceGetNumGeoms(space); ++i) {
    dGeomID geom = dSpaceGetGeom(space, i);
    dBodyID body = dGeomGetBody(geom);
    // The ground and the static objects have no body and are passed over.
    if (body && isBeyondLimit(body)) {
      dBodyDisable(body);
      // A contact with a moving body would wake a disabled one, so the geom has to leave collision
      // detection too.
      dGeomDisable(geom);
    }
  }
}

// The order matters: strays must be out before the hash space sorts geoms into cells, and the
// solver needs the contact joints that the collision pass makes. These fit only the current poses,
// so they are dropped after the step instead of piling up.
void stepWith(int (*solver)(dWorldID, dReal)) {
  retireStrayBodies();
  dSpaceCollide(space, nullptr, nearCallback);
  solver(world, kStepSize);
  dJointGroupEmpty(contactgroup);
}

// The viewer works in single precision.
float narrow(double value) {
  return static_cast<float>(value);
}

}  // namespace

// The world

void qvInit() {
  dInitODE();
  world = dWorldCreate();
  dWorldSetGravity(world, kGravity[0], kGravity[1], kGravity[2]);
  space = dHashSpaceCreate(nullptr);
  contactgroup = dJointGroupCreate(0);
  ground = dCreatePlane(space, 0, 0, 1, 0);
  dsSetSphereQuality(kSphereQuality);
}

// Joints go before the bodies they connect, and the library goes last. Records are not reset, so
// their handles are invalid until a creator fills them again.
void qvClose() {
  dJointGroupDestroy(contactgroup);
  dSpaceDestroy(space);  // with its geoms
  dWorldDestroy(world);  // with its bodies
  dCloseODE();
}

// Dynamic objects

void qvCreateSphere(qvObject* obj, double* p, double* R, double m, double r, double* color) {
  dMass mass;
  dMassSetSphereTotal(&mass, m, r);
  makeDynamic(obj, sphereGeom(obj, r), mass, p, R, color);
}

void qvCreateBox(qvObject* obj, double* p, double* R, double m, double* side, double* color) {
  dMass mass;
  dMassSetBoxTotal(&mass, m, side[0], side[1], side[2]);
  makeDynamic(obj, boxGeom(obj, side), mass, p, R, color);
}

void qvCreateCylinder(qvObject* obj, double* p, double* R, double m, double r, double l,
                      double* color) {
  dMass mass;
  dMassSetCylinderTotal(&mass, m, kAlongZ, r, l);
  makeDynamic(obj, cylinderGeom(obj, r, l), mass, p, R, color);
}

void qvCreateCapsule(qvObject* obj, double* p, double* R, double m, double r, double l,
                     double* color) {
  dMass mass;
  // The length leaves out the caps: a radius of 0.2 and a length of 1 make a solid 1.4 long.
  dMassSetCapsuleTotal(&mass, m, kAlongZ, r, l);
  makeDynamic(obj, capsuleGeom(obj, r, l), mass, p, R, color);
}

void qvAddForce(qvObject* obj, double fx, double fy, double fz) {
  // Calls made before the same step add up: two of 5 N act as 10 N.
  dBodyAddForce(obj->body, fx, fy, fz);
}

void qvAddTorque(qvObject* obj, double fx, double fy, double fz) {
  dBodyAddTorque(obj->body, fx, fy, fz);
}

// Static objects

void qvCreateSphere0(qvObject* obj, double* p, double* R, double /*m*/, double r, double* color) {
  makeStatic(obj, sphereGeom(obj, r), p, R, color);
}

void qvCreateBox0(qvObject* obj, double* p, double* R, double /*m*/, double* side, double* color) {
  makeStatic(obj, boxGeom(obj, side), p, R, color);
}

void qvCreateCylinder0(qvObject* obj, double* p, double* R, double /*m*/, double r, double l,
                       double* color) {
  makeStatic(obj, cylinderGeom(obj, r, l), p, R, color);
}

void qvCreateCapsule0(qvObject* obj, double* p, double* R, double /*m*/, double r, double l,
                      double* color) {
  makeStatic(obj, capsuleGeom(obj, r, l), p, R, color);
}

// Stepping

void qvWorldStep() {
  stepWith(dWorldStep);
}

void qvWorldQuickStep() {
  stepWith(dWorldQuickStep);
}

void nearCallback(void* /*data*/, dGeomID o1, dGeomID o2) {
  constexpr int N = 10;  // the most contact points for one pair
  dContact contact[N] = {};
  // The stride is a whole dContact, because ODE writes only the geom part of each element. The
  // result is 0 when the shapes turn out not to touch, and then no joint is made.
  const int n = dCollide(o1, o2, N, &contact[0].geom, sizeof(dContact));
  // ODE promises no order within a pair, so both are tested.
  const bool ballAndBar =
      (o1 == ball.geom && o2 == bar.geom) || (o1 == bar.geom && o2 == ball.geom);

  for (int i = 0; i < n; ++i) {
    contact[i].surface.mode = dContactBounce;
    contact[i].surface.mu = 0;
    contact[i].surface.bounce = ballAndBar ? kBallBarBounce : kCommonBounce;
    contact[i].surface.bounce_vel = kMinBounceSpeed;
    dJointID c = dJointCreateContact(world, contactgroup, &contact[i]);
    // The contact normal is defined relative to the contact's own g1 and g2, so the bodies are
    // taken from there. A null body stands for the fixed surroundings.
    dJointAttach(c, dGeomGetBody(contact[i].geom.g1), dGeomGetBody(contact[i].geom.g2));
  }
}

// The viewer

void qvLoop(int w, int h, qvFunctions* qvf) {
  setDrawStuff(qvf);
  dsSimulationLoop(0, nullptr, w, h, &fn);
}

void setDrawStuff(qvFunctions* qvf) {
  fn.version = 2;
  fn.start = qvf->start;
  fn.step = qvf->step;
  fn.command = qvf->command;
  fn.path_to_textures = "../../drawstuff/textures";
}

void qvSetCamera(double x, double y, double z, double roll, double pitch, double yaw) {
  const float xyz[3] = {narrow(x), narrow(y), narrow(z)};
  // The viewer wants the angles in the reverse order: roll 0, pitch -90 and yaw 90 become {90,
  // -90, 0}.
  const float hpr[3] = {narrow(yaw), narrow(pitch), narrow(roll)};
  dsSetViewpoint(xyz, hpr);
}

void qvDraw(qvObject* obj) {
  if (!obj->geom) return;

  // The record now points at ODE's own arrays instead of the creator's arguments, and these last
  // only as long as the geom.
  obj->p = dGeomGetPosition(obj->geom);
  obj->R = dGeomGetRotation(obj->geom);
  dsSetColor(narrow(obj->color[0]), narrow(obj->color[1]), narrow(obj->color[2]));

  dVector3 sides;
  dReal radius;
  dReal length;
  // Shape and sizes come from the geom, so changing r, l or side in the record does not alter the
  // picture.
  const int type = dGeomGetClass(obj->geom);
  switch (type) {
    case dSphereClass:
      dsDrawSphereD(obj->p, obj->R, narrow(dGeomSphereGetRadius(obj->geom)));
      break;
    case dBoxClass:
      dGeomBoxGetLengths(obj->geom, sides);
      dsDrawBoxD(obj->p, obj->R, sides);
      break;
    case dCapsuleClass:
      dGeomCapsuleGetParams(obj->geom, &radius, &length);
      // ODE gives the radius first, but the viewer takes the length first.
      dsDrawCapsuleD(obj->p, obj->R, narrow(length), narrow(radius));
      break;
    case dCylinderClass:
      dGeomCylinderGetParams(obj->geom, &radius, &length);
      dsDrawCylinderD(obj->p, obj->R, narrow(length), narrow(radius));
      break;
    default:
      std::puts("Bad geometry type ");
  }
}
