/*
 * Checks the viewer's ready-made meshes by counting their triangles and adding up the volume they
 * enclose.
 */
#include "meshes.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

using std::numbers::pi;

TEST(Meshes, SphereQualitySetsTheNumberOfTriangles) {
  // Each level has four times the triangles of the one before, 20 * 4^level, so level 3 has 1280.
  // Levels are held between 0 and 6, as 81920 = 20 * 4^6 shows.
  const std::pair<int, size_t> cases[] = {{-1, 20}, {0, 20}, {1, 80}, {3, 1280}, {1000, 81920}};
  for (const auto& [level, triangles] : cases) {
    EXPECT_EQ(ds::sphereMesh(level).indices.size(), 3 * triangles) << level;
  }
}

// A hole, or a triangle that faces inwards, takes away from the volume.
TEST(Meshes, AreClosedAndFaceOutwards) {
  const std::pair<ds::Mesh, double> cases[] = {{ds::sphereMesh(4), 4 * pi / 3},
                                               {ds::boxMesh(), 8},
                                               {ds::cylinderMesh(), 2 * pi},
                                               {ds::capsuleMesh(), 4 * pi / 3}};
  for (const auto& [mesh, expectedVolume] : cases) {
    double volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      const ds::Vertex& a = mesh.vertices.at(mesh.indices[i]);
      // Half the cross product is the triangle's area as a vector, pointing outwards if the
      // corners run counter-clockwise. A third of its dot product with a corner is the signed
      // volume of the tetrahedron that joins the triangle to the origin.
      const QVector3D area =
          QVector3D::crossProduct(mesh.vertices.at(mesh.indices[i + 1]).position - a.position,
                                  mesh.vertices.at(mesh.indices[i + 2]).position - a.position) /
          2;
      volume += QVector3D::dotProduct(a.position, area) / 3;
      ASSERT_NEAR(QVector3D::dotProduct(a.normal, area), area.length(), area.length() / 50 + 1e-6);
    }
    EXPECT_NEAR(volume, expectedVolume, expectedVolume / 100);
  }
}

}  // namespace
