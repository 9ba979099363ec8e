#include "renderer.h"

#include <QOpenGLContext>

#include <cstddef>

#include "application.h"
#include "shaders.h"

namespace ds {
namespace {

/// How the sky or the ground looks.
struct Plane {
  float tileSize;        ///< m covered by one copy of the texture
  float hazeRange;       ///< m at which the haze is half way
  float thickestHaze;    ///< from 0 to 1, reached at the horizon
  QVector3D plainColor;  ///< with textures off
};

constexpr Plane kSky = {80, 60, 1, {0.33f, 0.56f, 0.90f}};
constexpr Plane kGround = {2, 40, 0.5f, {0.74f, 0.70f, 0.63f}};
constexpr float kCloudHeight = 10;  // m over the camera, however high that is

constexpr QVector3D kWhite(1, 1, 1);
constexpr QVector3D kHazeColor(0.80f, 0.87f, 0.95f);
constexpr QVector3D kShadowTint(0.58f, 0.60f, 0.67f);  // bluish, as only the sky lights a shadow

// A stud marks each whole metre around the origin.
constexpr int kMarkerReach = 2;                         // m
constexpr QVector3D kMarkerScale(0.02f, 0.02f, 0.01f);  // m from its centre
constexpr QVector3D kMarkerColor(0.35f, 0.50f, 0.80f);

void build(QOpenGLShaderProgram& program, const QByteArray& vertex, const QByteArray& fragment) {
  if (!program.addShaderFromSourceCode(QOpenGLShader::Vertex, shaders::kPrelude + vertex) ||
      !program.addShaderFromSourceCode(QOpenGLShader::Fragment, shaders::kPrelude + fragment) ||
      !program.link()) {
    fail("Can't build the OpenGL shaders: " + program.log());
  }
}

/// The image, shrunk if the graphics card cannot take it.
QImage fitted(const QImage& image) {
  GLint limit = 0;
  QOpenGLContext::currentContext()->functions()->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
  return image.scaled(image.size().boundedTo({limit, limit}));
}

QImage whitePixel() {
  QImage image(1, 1, QImage::Format_RGB888);
  image.fill(Qt::white);
  return image;
}

}  // namespace

Renderer::Renderer(const QImage& sky, const QImage& ground)
    : skyTexture_(fitted(sky)), groundTexture_(fitted(ground)), blankTexture_(whitePixel()) {
  initializeOpenGLFunctions();

  const QByteArray meshInput = shaders::kMeshInput;
  build(solidProgram_, meshInput + shaders::kSolidVertex, shaders::kSolidFragment);
  build(shadowProgram_, meshInput + shaders::kShadowVertex, shaders::kPlaneFragment);
  build(backdropProgram_, shaders::kBackdropVertex, shaders::kPlaneFragment);

  for (QOpenGLTexture* texture : {&skyTexture_, &groundTexture_}) {
    texture->setMinMagFilters(QOpenGLTexture::LinearMipMapLinear, QOpenGLTexture::Linear);
  }
  noLayout_.create();
  upload(Shape::Box, boxMesh());
  upload(Shape::Cylinder, cylinderMesh());
  upload(Shape::Capsule, capsuleMesh());

  glClearColor(kHazeColor.x(), kHazeColor.y(), kHazeColor.z(), 1);
  glEnable(GL_CULL_FACE);
  glEnable(GL_CLIP_DISTANCE0);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);  // the backdrop lies on the far plane itself
}

void Renderer::upload(Shape shape, const Mesh& mesh) {
  const auto fill = [](QOpenGLBuffer& buffer, const auto& items) {
    buffer.create();
    buffer.bind();
    buffer.allocate(items.data(), static_cast<int>(items.size() * sizeof(items[0])));
  };
  const auto describe = [this](int location, int offset, int floats) {
    solidProgram_.enableAttributeArray(location);
    solidProgram_.setAttributeBuffer(location, GL_FLOAT, offset, floats, sizeof(Vertex));
  };

  GpuMesh& gpu = meshes_[shape];
  const QOpenGLVertexArrayObject::Binder binder(&gpu.layout);
  fill(gpu.vertices, mesh.vertices);
  fill(gpu.indices, mesh.indices);
  gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
  describe(0, offsetof(Vertex, position), 3);
  describe(1, offsetof(Vertex, normal), 3);
  describe(2, offsetof(Vertex, half), 1);
}

void Renderer::prepareSpheres(int quality) {
  if (!meshes_.contains(Shape::Sphere)) upload(Shape::Sphere, sphereMesh(quality));
}

void Renderer::beginFrame() {
  solids_.clear();
  addMarkers();
  setColor(kWhite);
}

void Renderer::addMarkers() {
  setColor(kMarkerColor);
  for (int x = -kMarkerReach; x <= kMarkerReach; ++x) {
    for (int y = -kMarkerReach; y <= kMarkerReach; ++y) {
      QMatrix4x4 pose;
      pose.translate(QVector3D(QPoint(x, y)) + QVector3D(0, 0, kMarkerScale.z()));
      add({Shape::Box, pose, kMarkerScale});
    }
  }
}

// The order is front to back, so that the costly pixels of sky and ground are only computed where
// they show.
void Renderer::drawFrame(const Controls& controls) {
  const QVector3D eye = controls.camera.position;
  const QMatrix4x4 projection = controls.camera.projection(controls.viewport);
  const auto use = [&](QOpenGLShaderProgram& program) {
    program.bind();
    program.setUniformValue("projection", projection);
    program.setUniformValue("eye", eye);
  };
  const auto paint = [&](QOpenGLShaderProgram& program, const Plane& plane, QOpenGLTexture& texture,
                         float height, QVector3D light) {
    (controls.textures ? texture : blankTexture_).bind();
    program.setUniformValue("tint", controls.textures ? light : light * plane.plainColor);
    program.setUniformValue("origin", eye.toVector2D() / plane.tileSize);
    program.setUniformValue("height", height / plane.tileSize);
    program.setUniformValue("hazeRange", plane.hazeRange / plane.tileSize);
    program.setUniformValue("thickestHaze", plane.thickestHaze);
    program.setUniformValue("hazeColor", kHazeColor);
  };

  glViewport(0, 0, controls.viewport.width(), controls.viewport.height());
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  use(solidProgram_);
  drawSolids(solidProgram_);

  // A shadow is not a veil over the ground but darker ground, so two are no darker than one.
  if (controls.shadows && eye.z() > 0) {
    use(shadowProgram_);
    paint(shadowProgram_, kGround, groundTexture_, eye.z(), kShadowTint);
    drawSolids(shadowProgram_);
  }

  use(backdropProgram_);
  backdropProgram_.setUniformValue("unprojection", projection.inverted());
  if (eye.z() > 0) {
    paint(backdropProgram_, kGround, groundTexture_, eye.z(), kWhite);
    drawBackdrop(-1);
  }
  paint(backdropProgram_, kSky, skyTexture_, kCloudHeight, kWhite);
  drawBackdrop(1);
}

void Renderer::drawSolids(QOpenGLShaderProgram& program) {
  for (const ColoredSolid& solid : solids_) {
    program.setUniformValue("pose", solid.pose);
    program.setUniformValue("scale", solid.scale);
    program.setUniformValue("stretch", solid.stretch);
    program.setUniformValue("color", solid.color);
    GpuMesh& mesh = meshes_.at(solid.shape);
    mesh.layout.bind();
    glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
  }
}

void Renderer::drawBackdrop(float side) {
  backdropProgram_.setUniformValue("side", side);
  noLayout_.bind();
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace ds
