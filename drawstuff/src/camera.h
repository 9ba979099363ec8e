#pragma once

#include <QMatrix4x4>
#include <QPointF>
#include <QSize>
#include <QVector3D>

namespace ds {

/// Where the viewer stands and looks. Angles are in degrees, from -180 to 180.
struct Camera {
  QVector3D position{2, 0, 1};
  float heading = 180;  ///< 0 looks along +x, 90 along +y
  float pitch = 0;      ///< positive looks up
  float roll = 0;

  void setAngles(float newHeading, float newPitch, float newRoll);

  // The mouse's moves. A drag is in pixels, y downwards, and the picture follows the pointer.
  // None of them tips the camera over or takes it into the ground.
  void turn(QPointF drag);
  void moveOverGround(QPointF drag);
  void moveSidewaysAndUp(QPointF drag);
  void moveAlongView(float wheelNotches);

  /// From offsets to the camera, along the world's axes, to clip space. Leaving the position out
  /// keeps the matrix exact wherever the camera is, and makes it fit for directions too.
  QMatrix4x4 projection(QSize viewport) const;
};

}  // namespace ds
