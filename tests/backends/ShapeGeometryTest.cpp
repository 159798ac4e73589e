/*
 * Builds the meshes and measures them, without drawing anything. The first test takes six shapes
 * through all the segment counts and checks bounds, unit normals, and the winding and area of the
 * triangles. The second looks at the capsule alone, whose ends must be round after scaling and not
 * in the unit cube.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "backends/sdl/MeshDetail.h"
#include "backends/sdl/ShapeGeometry.h"

namespace wm {
namespace {

TEST(ShapeGeometry, EveryShapeFillsTheUnitCubeWithOutwardTrianglesAtEveryDetail) {
    struct Case {
        MeshShape shape;
        Vec3 extent; // half size along x, y, z
    };
    for (int segments : MeshDetail::kSegments)
        for (Case c : {Case{MeshShape::Box, {0.5f, 0.5f, 0.5f}}, Case{MeshShape::Sphere, {0.5f, 0.5f, 0.5f}},
                       Case{MeshShape::Cylinder, {0.5f, 0.5f, 0.5f}}, Case{MeshShape::Capsule, {0.5f, 0.5f, 0.5f}},
                       Case{MeshShape::Cone, {0.5f, 0.5f, 0.5f}}, Case{MeshShape::Plane, {0.5f, 0.0f, 0.5f}}}) {
            SCOPED_TRACE(testing::Message()
                         << "shape " << static_cast<int>(c.shape) << ", " << segments << " segments");
            ShapeGeometry g = buildShape(c.shape, 3.0f, segments);
            ASSERT_FALSE(g.indices.empty());
            ASSERT_EQ(g.indices.size() % 3, 0u);
            // The bounds start inverted, so the first vertex replaces both corners.
            Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
            for (const auto& v : g.vertices) {
                lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y), std::min(lo.z, v.position.z)};
                hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y), std::max(hi.z, v.position.z)};
                EXPECT_NEAR(v.normal.length(), 1.0f, 1e-4f);
            }
            EXPECT_NEAR(hi.x, c.extent.x, 1e-3f);
            EXPECT_NEAR(-lo.x, c.extent.x, 1e-3f);
            EXPECT_NEAR(hi.y, c.extent.y, 1e-3f);
            EXPECT_NEAR(-lo.y, c.extent.y, 1e-3f);
            EXPECT_NEAR(hi.z, c.extent.z, 1e-3f);
            // Counter-clockwise seen from outside: the face normal points away from the centre.
            for (std::size_t i = 0; i < g.indices.size(); i += 3) {
                Vec3 a = g.vertices[g.indices[i]].position, b = g.vertices[g.indices[i + 1]].position,
                     d = g.vertices[g.indices[i + 2]].position;
                // The cross product is as long as twice the triangle's area and points to the side
                // from which the corners run counter-clockwise. A sliver or repeated corner gives
                // nearly zero.
                Vec3 face = (b - a).cross(d - a);
                EXPECT_GT(face.length(), 1e-6f) << "a triangle without area, " << i / 3;
                Vec3 centroid = (a + b + d) / 3;
                // The solids surround the origin, so an outward face has a positive dot product
                // with its own centroid. The plane lies at y = 0, where that product would be 0,
                // so its faces are checked for pointing up instead.
                if (c.shape == MeshShape::Plane) EXPECT_GT(face.y, 0);
                else EXPECT_GT(face.dot(centroid), 0) << static_cast<int>(c.shape) << " triangle " << i / 3;
            }
        }
}

TEST(ShapeGeometry, CapsuleEndsAreRoundOnceScaledToTheirRatio) {
    // Built for 3 : 1 and scaled to 1 wide and 3 tall, the top end is a hemisphere of radius 0.5.
    ShapeGeometry g = buildShape(MeshShape::Capsule, 3.0f);
    // Scaling y by 3 puts the top at 1.5 and the centre of the upper cap at 1.0. The tip (0, 0.5,
    // 0) becomes (0, 1.5, 0), which is 0.5 from that centre. Vertices at or below 1.0 belong to
    // the side or the lower end and are skipped.
    for (const auto& v : g.vertices) {
        Vec3 p{v.position.x, v.position.y * 3, v.position.z};
        if (p.y <= 1.0f) continue;
        EXPECT_NEAR((p - Vec3{0, 1.0f, 0}).length(), 0.5f, 1e-3f);
    }
}

} // namespace
} // namespace wm
