#pragma once

#include <QImage>
#include <QMatrix4x4>
#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>
#include <QOpenGLVertexArrayObject>

#include <map>
#include <vector>

#include "meshes.h"
#include "shared_state.h"

namespace ds {

enum class Shape { Sphere, Box, Cylinder, Capsule };

struct Solid {
  Shape shape;
  QMatrix4x4 pose;
  QVector3D scale;    ///< of the shape's mesh, along its own axes
  float stretch = 0;  ///< how far each half of a capsule is moved from the centre
};

/// Collects a frame's solids and draws them with the sky, the ground and the shadows. It needs its
/// OpenGL context to be current for as long as it lives.
class Renderer : private QOpenGLFunctions {
 public:
  Renderer(const QImage& sky, const QImage& ground);

  /// Forgets the last frame's solids and colour.
  void beginFrame();
  void setColor(QVector3D color) { color_ = color; }
  /// Builds the sphere mesh, unless there is one already.
  void prepareSpheres(int quality);
  void add(const Solid& solid) { solids_.push_back({solid, color_}); }
  void drawFrame(const Controls& controls);

 private:
  struct ColoredSolid : Solid {
    QVector3D color;
  };

  struct GpuMesh {
    QOpenGLVertexArrayObject layout;
    QOpenGLBuffer vertices{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer indices{QOpenGLBuffer::IndexBuffer};
    GLsizei indexCount = 0;
  };

  void upload(Shape shape, const Mesh& mesh);
  void addMarkers();
  void drawSolids(QOpenGLShaderProgram& program);
  void drawBackdrop(float side);

  QOpenGLShaderProgram solidProgram_;
  QOpenGLShaderProgram shadowProgram_;
  QOpenGLShaderProgram backdropProgram_;
  QOpenGLTexture skyTexture_;
  QOpenGLTexture groundTexture_;
  QOpenGLTexture blankTexture_;        ///< white, for when textures are off
  QOpenGLVertexArrayObject noLayout_;  ///< OpenGL wants one even for a triangle without data
  std::map<Shape, GpuMesh> meshes_;

  std::vector<ColoredSolid> solids_;  ///< keeps its memory from frame to frame
  QVector3D color_;
};

}  // namespace ds
