/// drawstuff: a small viewer for simulations. It opens one window with a sky, a ground and a
/// mouse camera, and draws the solids that it is given, frame after frame.
///
/// Lengths are in metres and angles in degrees; z is up, and the ground is the plane z = 0.
/// A call at the wrong time, or any other failure, is reported on standard error and in a message
/// box, and ends the process.
#pragma once

/// The callbacks of a simulation. They run one at a time on the viewer's rendering thread, and any
/// of them may be null.
struct dsFunctions {
  /// The version of this record: at most 2.
  int version;
  /// Called once, before the first frame.
  void (*start)();
  /// Called once in every frame, also while the viewer is paused: `pause` is then 1, except in the
  /// frame of a single step.
  void (*step)(int pause);
  /// Called after a frame's `step` for each printable ASCII character typed, in order. At most 15
  /// characters wait for a frame; further ones are dropped.
  void (*command)(int cmd);
  /// Called once, after the last frame.
  void (*stop)();
  /// The folder of sky.ppm, ground.ppm, wood.ppm and checkered.ppm. If it is null, or `version` is
  /// below 2, the folder is "../textures/".
  const char* path_to_textures;
};

/// Opens a window with a drawing area of the given size and draws frames, as fast as they can be
/// shown, until the user closes it. No callback runs once it has returned. Call it from the main
/// thread, and leave `fn` alone until it returns. `argc` and `argv` are not read.
void dsSimulationLoop(int argc, char** argv, int window_width, int window_height, dsFunctions* fn);

/// Places the camera from the next frame on; allowed only while the loop runs. `hpr` is heading
/// (0 looks along +x, 90 along +y), pitch (-90 looks straight down) and roll. A null pointer leaves
/// its half as it is.
void dsSetViewpoint(const float xyz[3], const float hpr[3]);

/// Sets how often the 20 triangles of the sphere mesh are split into four: 0 to 6, and 1 at first.
/// Allowed at any time, but the mesh is fixed once the first sphere has been drawn.
void dsSetSphereQuality(int level);

// Drawing: allowed only from `step` and `command`.
//
// A shape is centred on `pos` and turned by `R`, a rotation stored as three rows of four whose
// fourth column is not used. It lasts for one frame.

/// Sets the colour of the shapes that follow; each frame starts with white. A component above 1
/// keeps a shape bright where the light is weak.
void dsSetColor(float red, float green, float blue);

void dsDrawSphereD(const double pos[3], const double R[12], float radius);

/// `sides` are the full edge lengths along the box's own x, y and z.
void dsDrawBoxD(const double pos[3], const double R[12], const double sides[3]);

/// The cylinder lies along its own z axis.
void dsDrawCylinderD(const double pos[3], const double R[12], float length, float radius);

/// The capsule lies along its own z axis; its round ends come on top of `length`.
void dsDrawCapsuleD(const double pos[3], const double R[12], float length, float radius);
