/// qv5: a thin layer between a scene and its two engines, ODE for the physics and drawstuff for
/// the picture. Units are SI, and z is up. Nothing is locked: use it from one thread at a time.
#pragma once

#include <drawstuff/drawstuff.h>
#include <ode/ode.h>

#include <type_traits>

static_assert(std::is_same_v<dReal, double>, "qv5 needs an ODE built for double precision");

/// One object of a scene. It owns nothing: the handles are ODE's and end with qvClose, and the
/// arrays are the caller's.
struct qvObject {
  dBodyID body;         ///< null for a static object
  dGeomID geom;         ///< null until a creator has filled the record
  const double* p;      ///< centre: the creator's argument, and after qvDraw the current one
  const double* R;      ///< rotation, three rows of four; likewise
  double m;             ///< mass of a dynamic object
  double r;             ///< radius of a sphere, cylinder or capsule
  double l;             ///< length of a cylinder, or of a capsule without its caps, along its z
  const double* side;   ///< a box's three edge lengths
  const double* color;  ///< red, green, blue; read at every qvDraw, so it must outlive the object
};

/// A scene's callbacks. They run one at a time on the viewer's own thread; a null one is skipped.
struct qvFunctions {
  void (*start)();           ///< once, before the first frame
  void (*step)(int pause);   ///< in every frame, also while the viewer is paused
  void (*command)(int cmd);  ///< for each character typed, after that frame's step
};

// The world. The four handles are valid from qvInit to qvClose.

extern dWorldID world;
extern dSpaceID space;
extern dGeomID ground;              ///< the plane z = 0
extern dJointGroupID contactgroup;  ///< the contact joints of one step; empty between steps

/// Starts ODE and makes a world that holds only the ground. Calls alternate with qvClose.
void qvInit();

/// Destroys the world with all its objects and shuts ODE down.
void qvClose();

// Dynamic objects: solids of mass `m`, at rest at first. Mass and sizes must be above zero.

void qvCreateSphere(qvObject* obj, double* p, double* R, double m, double r, double* color);
void qvCreateBox(qvObject* obj, double* p, double* R, double m, double* side, double* color);
void qvCreateCylinder(qvObject* obj, double* p, double* R, double m, double r, double l,
                      double* color);
void qvCreateCapsule(qvObject* obj, double* p, double* R, double m, double r, double l,
                     double* color);

/// Adds a force along the world's axes, at a dynamic object's centre, for the next step only.
void qvAddForce(qvObject* obj, double fx, double fy, double fz);

/// Adds a torque about the world's axes to a dynamic object, for the next step only.
void qvAddTorque(qvObject* obj, double fx, double fy, double fz);

// Static objects: they have no body and never move, and `m` is ignored.

void qvCreateSphere0(qvObject* obj, double* p, double* R, double m, double r, double* color);
void qvCreateBox0(qvObject* obj, double* p, double* R, double m, double* side, double* color);
void qvCreateCylinder0(qvObject* obj, double* p, double* R, double m, double r, double l,
                       double* color);
void qvCreateCapsule0(qvObject* obj, double* p, double* R, double m, double r, double l,
                      double* color);

// Stepping. A step is 0.01 s. An object that strays beyond 1e7 m on any axis stops there for good.

/// Advances the world by one step with ODE's big-matrix solver.
void qvWorldStep();

/// Advances the world by one step with ODE's iterative solver.
void qvWorldQuickStep();

/// Called by ODE during a step: joins two nearby geoms wherever they touch.
void nearCallback(void* data, dGeomID o1, dGeomID o2);

// The viewer.

extern dsFunctions fn;  ///< the viewer reads it for as long as its loop runs

/// Opens a window with a drawing area of `w` by `h` pixels and runs the callbacks until the user
/// closes it. No callback runs once it has returned.
void qvLoop(int w, int h, qvFunctions* qvf);

/// The first half of qvLoop: fills `fn`.
void setDrawStuff(qvFunctions* qvf);

/// Places the camera; allowed only while the loop runs. Angles are in degrees: a yaw of 0 looks
/// along +x and one of 90 along +y, and a pitch of -90 looks straight down.
void qvSetCamera(double x, double y, double z, double roll, double pitch, double yaw);

/// Draws an object where it is now; allowed only during a frame. An empty record is skipped.
void qvDraw(qvObject* obj);
