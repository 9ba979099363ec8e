/*
 * Builds the unit shapes as vertex and index lists. The sphere starts as an icosahedron and is
 * refined by splitting triangles, the box is put together face by face, and cylinder and capsule
 * are outlines swept around the z axis. All of them keep one winding, counter-clockwise from
 * outside, because the renderer culls back faces.
 */
#include "meshes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace ds {
namespace {

constexpr int kFinestSphere = 6;  // 81,920 triangles
constexpr int kSegments = 48;     // around a cylinder or capsule
constexpr float kSegmentAngle = 2 * std::numbers::pi_v<float> / kSegments;

uint32_t add(Mesh& mesh, const Vertex& vertex) {
  mesh.vertices.push_back(vertex);
  return static_cast<uint32_t>(mesh.vertices.size() - 1);
}

uint32_t addOnSphere(Mesh& mesh, QVector3D direction) {
  return add(mesh, {direction.normalized(), direction.normalized()});
}

void addQuad(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
}

/// Two poles, and between them a zigzag of ten corners around the equator.
Mesh icosahedron() {
  constexpr uint32_t kZigzag = 10;
  Mesh mesh;
  for (uint32_t i = 0; i < kZigzag; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kZigzag;
    // Even corners lie above the equator and odd ones below. Scaling to length 1 turns 0.5 into
    // 0.5 / sqrt(1.25) = 0.447, the height at which all 20 triangles are equilateral.
    addOnSphere(mesh, {std::cos(angle), std::sin(angle), i % 2 == 0 ? 0.5f : -0.5f});
  }
  const uint32_t north = addOnSphere(mesh, {0, 0, 1});
  const uint32_t south = addOnSphere(mesh, {0, 0, -1});
  for (uint32_t i = 0; i < kZigzag; i += 2) {
    const auto corner = [i](uint32_t ahead) { return (i + ahead) % kZigzag; };
    addQuad(mesh, corner(0), corner(1), corner(2), north);
    addQuad(mesh, corner(1), south, corner(3), corner(2));
  }
  return mesh;
}

void subdivide(Mesh& sphere) {
  std::map<std::pair<uint32_t, uint32_t>, uint32_t> midpoints;  // two triangles share each
  const auto midpoint = [&](uint32_t a, uint32_t b) {
    // The key is the edge with its smaller index first, so both triangles at an edge get the same
    // vertex: the first split adds 30 vertices to the 12, not 60.
    const auto [entry, isNew] = midpoints.try_emplace(std::minmax(a, b));
    if (isNew) {
      entry->second =
          addOnSphere(sphere, sphere.vertices[a].position + sphere.vertices[b].position);
    }
    return entry->second;
  };

  std::vector<uint32_t> finer;
  for (size_t i = 0; i < sphere.indices.size(); i += 3) {
    const uint32_t a = sphere.indices[i];
    const uint32_t b = sphere.indices[i + 1];
    const uint32_t c = sphere.indices[i + 2];
    const uint32_t ab = midpoint(a, b);
    const uint32_t bc = midpoint(b, c);
    const uint32_t ca = midpoint(c, a);
    // Three corner triangles and the middle one, each wound like the triangle they replace.
    finer.insert(finer.end(), {a, ab, ca, b, bc, ab, c, ca, bc, ab, bc, ca});
  }
  sphere.indices = std::move(finer);
}

/// Sweeps an outline in the x-z plane, given from the bottom up, around the z axis.
Mesh revolve(const std::vector<Vertex>& outline) {
  Mesh mesh;
  for (const Vertex& point : outline) {
    for (int segment = 0; segment < kSegments; ++segment) {
      const float angle = kSegmentAngle * static_cast<float>(segment);
      const auto turned = [angle](QVector3D v) {
        return QVector3D(v.x() * std::cos(angle), v.x() * std::sin(angle), v.z());
      };
      add(mesh, {turned(point.position), turned(point.normal), point.half});
    }
  }
  // Ring r starts at vertex 48 * r, and each ring but the last is joined to the one above. Outline
  // points on the axis, or given twice, yield triangles without area, which draw nothing. An
  // outline given from the top down would turn the surface inside out.
  for (uint32_t ring = 0; ring + kSegments < mesh.vertices.size(); ring += kSegments) {
    for (uint32_t segment = 0; segment < kSegments; ++segment) {
      const uint32_t here = ring + segment;
      // Segment 47 joins up with segment 0 again.
      const uint32_t next = ring + (segment + 1) % kSegments;
      addQuad(mesh, here, next, next + kSegments, here + kSegments);
    }
  }
  return mesh;
}

}  // namespace

Mesh sphereMesh(int level) {
  Mesh mesh = icosahedron();
  // A level of 0 or less leaves the plain icosahedron, and 9 counts as 6.
  for (int i = 0; i < std::min(level, kFinestSphere); ++i) subdivide(mesh);
  return mesh;
}

Mesh boxMesh() {
  Mesh mesh;
  for (const QVector3D axis : {QVector3D(1, 0, 0), QVector3D(0, 1, 0), QVector3D(0, 0, 1)}) {
    for (const QVector3D normal : {axis, -axis}) {
      const QVector3D u(axis.z(), axis.x(), axis.y());
      // Taking v from the normal flips it along with the face, so the corners below run
      // counter-clockwise on both sides. For +x, u is +y and v is +z; for -x, v is -z.
      const QVector3D v = QVector3D::crossProduct(normal, u);
      const auto first = static_cast<uint32_t>(mesh.vertices.size());
      for (const QVector3D corner : {-u - v, u - v, u + v, v - u}) {
        add(mesh, {normal + corner, normal});
      }
      addQuad(mesh, first, first + 1, first + 2, first + 3);
    }
  }
  return mesh;
}

Mesh cylinderMesh() {
  const QVector3D up(0, 0, 1);
  const QVector3D out(1, 0, 0);
  // Each rim comes twice, with two normals, to keep it sharp.
  return revolve(
      {{-up, -up}, {out - up, -up}, {out - up, out}, {out + up, out}, {out + up, up}, {up, up}});
}

Mesh capsuleMesh() {
  constexpr int kQuarter = kSegments / 4;
  std::vector<Vertex> outline;
  const auto addArc = [&](int from, int to, float half) {
    for (int i = from; i <= to; ++i) {
      const float latitude = kSegmentAngle * static_cast<float>(i);
      const QVector3D point(std::cos(latitude), 0, std::sin(latitude));
      outline.push_back({point, point, half});
    }
  };
  // The arcs run from -90 to 0 and from 0 to 90 degrees in steps of 7.5. The equator comes twice,
  // and the band between its two rings becomes the straight side once the halves are moved apart.
  addArc(-kQuarter, 0, -1);
  addArc(0, kQuarter, 1);
  return revolve(outline);
}

}  // namespace ds
