#include "camera.h"

#include <QQuaternion>

#include <algorithm>
#include <cmath>

namespace ds {
namespace {

constexpr float kNearPlane = 0.1f;  // m
constexpr float kFarPlane = 100;    // m
constexpr float kHalfSpan = 0.8f;   // m to each end of the picture's longer side, 1 m away

constexpr float kDegreesPerPixel = 0.2f;
constexpr float kMetresPerPixel = 0.003f;
constexpr float kMetresPerNotch = 0.1f;
constexpr float kLowestHeight = 0.05f;  // m

// The camera's own axes, which are the world's when all three angles are 0.
constexpr QVector3D kForward(1, 0, 0);
constexpr QVector3D kLeft(0, 1, 0);
constexpr QVector3D kUp(0, 0, 1);

float folded(float degrees) {
  const float rest = std::fmod(degrees, 360.0f);
  if (rest > 180) return rest - 360;
  if (rest < -180) return rest + 360;
  return rest;
}

QQuaternion headingOf(const Camera& camera) {
  return QQuaternion::fromAxisAndAngle(kUp, camera.heading);
}

QQuaternion attitudeOf(const Camera& camera) {
  return headingOf(camera) * QQuaternion::fromAxisAndAngle(kLeft, -camera.pitch) *
         QQuaternion::fromAxisAndAngle(kForward, camera.roll);
}

/// Moves by `way`, or as far along it as the ground allows.
void travel(Camera& camera, QVector3D way) {
  const float room = std::max(camera.position.z() - kLowestHeight, 0.0f);
  // A level move may dip by a rounding error, which must not stop it.
  if (-way.z() > room + 1e-6f) way *= room / -way.z();
  camera.position += way;
}

/// Drags go by the heading alone, which has a meaning even when the camera looks straight down.
void slide(Camera& camera, QPointF drag, QVector3D verticalDragAxis) {
  const QVector3D metres = QVector3D(drag) * kMetresPerPixel;
  travel(camera, headingOf(camera) * kLeft * metres.x());
  travel(camera, headingOf(camera) * verticalDragAxis * metres.y());
}

}  // namespace

void Camera::setAngles(float newHeading, float newPitch, float newRoll) {
  heading = folded(newHeading);
  pitch = folded(newPitch);
  roll = folded(newRoll);
}

void Camera::turn(QPointF drag) {
  const QVector3D degrees = QVector3D(drag) * kDegreesPerPixel;
  setAngles(heading + degrees.x(), std::clamp(pitch + degrees.y(), -90.0f, 90.0f), roll);
}

void Camera::moveOverGround(QPointF drag) {
  slide(*this, drag, kForward);
}

void Camera::moveSidewaysAndUp(QPointF drag) {
  slide(*this, drag, kUp);
}

void Camera::moveAlongView(float wheelNotches) {
  travel(*this, attitudeOf(*this) * kForward * wheelNotches * kMetresPerNotch);
}

QMatrix4x4 Camera::projection(QSize viewport) const {
  const QVector3D sides(QPoint(viewport.width(), viewport.height()));
  const QVector3D half = sides / std::max(sides.x(), sides.y()) * kHalfSpan * kNearPlane;
  const QQuaternion attitude = attitudeOf(*this);

  QMatrix4x4 matrix;
  matrix.frustum(-half.x(), half.x(), -half.y(), half.y(), kNearPlane, kFarPlane);
  matrix.lookAt({}, attitude * kForward, attitude * kUp);
  return matrix;
}

}  // namespace ds
