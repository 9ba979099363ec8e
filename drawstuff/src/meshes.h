#pragma once

#include <QVector3D>

#include <cstdint>
#include <vector>

namespace ds {

struct Vertex {
  QVector3D position;
  QVector3D normal;
  /// On a capsule, 1 in the upper half and -1 in the lower: the halves are moved apart rather than
  /// scaled, which would flatten the round ends.
  float half = 0;
};

/// A closed surface whose triangles run counter-clockwise when seen from outside.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
};

// Each mesh is centred on the origin and reaches from -1 to 1 along every axis.

/// An icosahedron whose triangles are split into four `level` times; `level` is limited to 0..6.
Mesh sphereMesh(int level);
Mesh boxMesh();
Mesh cylinderMesh();
/// A capsule of no length; see Vertex::half.
Mesh capsuleMesh();

}  // namespace ds
