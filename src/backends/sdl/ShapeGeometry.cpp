/*
 * Generates indexed triangle meshes for unit shapes. buildShape() sets the segment counts, lets
 * one shape function append to a Builder, and has finish() settle the winding and drop empty
 * triangles. The shape functions may therefore list corners in either direction, but their normals
 * must point outwards.
 */
#include "backends/sdl/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

namespace wm {

namespace {

// Set slices and stacks before a shape is added, and call finish() last, because it moves the
// geometry out.
struct Builder {
    ShapeGeometry g;
    int slices = 24; // segments around
    int stacks = 12; // rows from pole to pole

    // Takes normals of any length but zero. Indices have 16 bits, which leaves room for 65536
    // vertices in a mesh.
    std::uint16_t vertex(Vec3 p, Vec3 n, float u, float v) {
        g.vertices.push_back({p, n.normalized(), u, v});
        return static_cast<std::uint16_t>(g.vertices.size() - 1);
    }
    void triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c) { g.indices.insert(g.indices.end(), {a, b, c}); }
    // The corners must follow each other around the edge, as the split runs from a to c.
    void quad(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
        triangle(a, b, c);
        triangle(a, c, d);
    }

    // A ring grid: `rows` rings of slices + 1 vertices from `point(row, angle)`.
    template <class Point> void rings(int rows, Point point) {
        auto first = static_cast<std::uint16_t>(g.vertices.size());
        // Both end rows are included, making rows + 1 rings. The last vertex of a ring repeats the
        // first position with u = 1 instead of 0, so the texture does not run backwards across the
        // seam.
        for (int row = 0; row <= rows; ++row)
            for (int s = 0; s <= slices; ++s) {
                float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(slices);
                auto [p, n] = point(row, a);
                vertex(p, n, static_cast<float>(s) / static_cast<float>(slices),
                       static_cast<float>(row) / static_cast<float>(rows));
            }
        // With 24 slices and first = 0, row 2 and s = 3 give 2 * 25 + 3 = 53.
        auto at = [&](int row, int s) { return static_cast<std::uint16_t>(first + row * (slices + 1) + s); };
        for (int row = 0; row < rows; ++row)
            for (int s = 0; s < slices; ++s) quad(at(row, s), at(row + 1, s), at(row + 1, s + 1), at(row, s + 1));
    }

    // A flat disc at height y facing up (+1) or down (-1).
    void disc(float y, float radius, float facing) {
        // The disc has its own rim vertices, since their normals differ from those of the side it
        // closes.
        auto centre = vertex({0, y, 0}, {0, facing, 0}, 0.5f, 0.5f);
        auto first = static_cast<std::uint16_t>(g.vertices.size());
        for (int s = 0; s <= slices; ++s) {
            float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(slices);
            vertex({std::cos(a) * radius, y, std::sin(a) * radius}, {0, facing, 0}, 0.5f + std::cos(a) * 0.5f,
                   0.5f + std::sin(a) * 0.5f);
        }
        for (int s = 0; s < slices; ++s)
            triangle(centre, static_cast<std::uint16_t>(first + s), static_cast<std::uint16_t>(first + s + 1));
    }

    // Turns every triangle so that it is counter-clockwise seen from the side its vertex
    // normals point to (outside), whatever order the loops above produced, and drops
    // the ones without area (where a ring grid closes in on a pole or a tip).
    ShapeGeometry finish() {
        std::vector<std::uint16_t> kept;
        kept.reserve(g.indices.size());
        for (std::size_t i = 0; i + 2 < g.indices.size(); i += 3) {
            std::uint16_t ia = g.indices[i], ib = g.indices[i + 1], ic = g.indices[i + 2];
            const auto& a = g.vertices[ia];
            const auto& b = g.vertices[ib];
            const auto& c = g.vertices[ic];
            Vec3 face = (b.position - a.position).cross(c.position - a.position);
            // The length of the cross product is twice the area. Empty triangles go first, as they
            // have no direction to test.
            if (face.length() < 1e-6f) continue;
            if (face.dot(a.normal + b.normal + c.normal) < 0) std::swap(ib, ic);
            kept.insert(kept.end(), {ia, ib, ic});
        }
        g.indices = std::move(kept);
        return std::move(g);
    }
};

// Each face gets its own four vertices, 24 in all, so that the edges stay sharp.
void box(Builder& b) {
    const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (Vec3 n : normals) {
        // u must not be parallel to n, or the cross product below would be zero; the top and
        // bottom therefore use x instead of y.
        Vec3 u = std::abs(n.y) > 0.5f ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
        Vec3 v = n.cross(u);
        Vec3 c = n * 0.5f;
        auto p0 = b.vertex(c - u * 0.5f - v * 0.5f, n, 0, 0);
        auto p1 = b.vertex(c + u * 0.5f - v * 0.5f, n, 1, 0);
        auto p2 = b.vertex(c + u * 0.5f + v * 0.5f, n, 1, 1);
        auto p3 = b.vertex(c - u * 0.5f + v * 0.5f, n, 0, 1);
        b.quad(p0, p1, p2, p3);
    }
}

// Rows run from the top pole (t = 0) to the bottom one (t = pi).
void sphere(Builder& b) {
    b.rings(b.stacks, [&b](int row, float a) {
        float t = kPi * static_cast<float>(row) / static_cast<float>(b.stacks);
        Vec3 n{std::sin(t) * std::cos(a), std::cos(t), std::sin(t) * std::sin(a)};
        return std::pair{n * 0.5f, n};
    });
}

void cylinder(Builder& b) {
    b.rings(1, [](int row, float a) {
        Vec3 n{std::cos(a), 0, std::sin(a)};
        return std::pair{Vec3{n.x * 0.5f, row == 0 ? 0.5f : -0.5f, n.z * 0.5f}, n};
    });
    b.disc(0.5f, 0.5f, 1);
    b.disc(-0.5f, 0.5f, -1);
}

// The tip is a whole ring of vertices at one point, each with the normal of its own direction, so
// the shading follows the side up to the top.
void cone(Builder& b) {
    // Side normals lean up by the slope: radius 0.5 over height 1.
    b.rings(1, [](int row, float a) {
        Vec3 n{std::cos(a), 0.5f, std::sin(a)};
        float r = row == 0 ? 0.0f : 0.5f;
        return std::pair{Vec3{std::cos(a) * r, row == 0 ? 0.5f : -0.5f, std::sin(a) * r}, n};
    });
    b.disc(-0.5f, 0.5f, -1);
}

void capsule(Builder& b, float ratio) {
    // In mesh space the capsule is 1 wide and 1 tall; its ends are half-ellipsoids
    // 0.5 / ratio high, which become round hemispheres once the object is `ratio` times
    // taller than wide.
    float capHeight = 0.5f / ratio;
    // Half the height of the straight wall: a ratio of 2 gives caps of 0.25 and a wall from -0.25
    // to 0.25.
    float straight = 0.5f - capHeight;
    int half = b.stacks / 2;
    // The extra row is the wall. The equator is used twice, once raised and once lowered: with 12
    // stacks, rows 6 and 7 both have capRow 6.
    b.rings(b.stacks + 1, [&](int row, float a) {
        bool top = row <= half;
        int capRow = top ? row : row - 1;
        float t = kPi * static_cast<float>(capRow) / static_cast<float>(b.stacks);
        Vec3 unit{std::sin(t) * std::cos(a), std::cos(t), std::sin(t) * std::sin(a)};
        Vec3 p{unit.x * 0.5f, unit.y * capHeight + (top ? straight : -straight), unit.z * 0.5f};
        // An ellipsoid's normal is the unit direction divided by the half-axes, not multiplied as
        // the position is; vertex() normalizes it.
        Vec3 n{unit.x / 0.5f, unit.y / capHeight, unit.z / 0.5f};
        return std::pair{p, n};
    });
}

void plane(Builder& b) {
    Vec3 up{0, 1, 0};
    auto p0 = b.vertex({-0.5f, 0, -0.5f}, up, 0, 0);
    auto p1 = b.vertex({0.5f, 0, -0.5f}, up, 1, 0);
    auto p2 = b.vertex({0.5f, 0, 0.5f}, up, 1, 1);
    auto p3 = b.vertex({-0.5f, 0, 0.5f}, up, 0, 1);
    b.quad(p0, p1, p2, p3);
}

} // namespace

ShapeGeometry buildShape(MeshShape shape, float heightRatio, int segments) {
    Builder b;
    b.slices = std::max(3, segments);
    // Half the slices, rounded up to an even number: 24 gives 12, 10 gives 6, and 3 is raised from
    // 2 to 4.
    b.stacks = std::max(4, (b.slices + 3) / 4 * 2);
    switch (shape) {
    case MeshShape::Box: box(b); break;
    case MeshShape::Sphere: sphere(b); break;
    case MeshShape::Cylinder: cylinder(b); break;
    // A ratio below 1 would make the caps higher than half the capsule and the wall negative.
    case MeshShape::Capsule: capsule(b, std::max(1.0f, heightRatio)); break;
    case MeshShape::Cone: cone(b); break;
    case MeshShape::Plane: plane(b); break;
    }
    return b.finish();
}

} // namespace wm
