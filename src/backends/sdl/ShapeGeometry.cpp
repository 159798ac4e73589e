#include "backends/sdl/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

namespace wm {

namespace {

constexpr int kSlices = 24;
constexpr int kStacks = 12;

struct Builder {
    ShapeGeometry g;

    std::uint16_t vertex(Vec3 p, Vec3 n, float u, float v) {
        g.vertices.push_back({p, n.normalized(), u, v});
        return static_cast<std::uint16_t>(g.vertices.size() - 1);
    }
    void triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c) { g.indices.insert(g.indices.end(), {a, b, c}); }
    void quad(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
        triangle(a, b, c);
        triangle(a, c, d);
    }

    // A ring grid: `rows` rings of kSlices + 1 vertices from `point(row, angle)`.
    template <class Point> void rings(int rows, Point point) {
        auto first = static_cast<std::uint16_t>(g.vertices.size());
        for (int row = 0; row <= rows; ++row)
            for (int s = 0; s <= kSlices; ++s) {
                float a = 2 * kPi * static_cast<float>(s) / kSlices;
                auto [p, n] = point(row, a);
                vertex(p, n, static_cast<float>(s) / kSlices, static_cast<float>(row) / static_cast<float>(rows));
            }
        auto at = [&](int row, int s) { return static_cast<std::uint16_t>(first + row * (kSlices + 1) + s); };
        for (int row = 0; row < rows; ++row)
            for (int s = 0; s < kSlices; ++s) quad(at(row, s), at(row + 1, s), at(row + 1, s + 1), at(row, s + 1));
    }

    // A flat disc at height y facing up (+1) or down (-1).
    void disc(float y, float radius, float facing) {
        auto centre = vertex({0, y, 0}, {0, facing, 0}, 0.5f, 0.5f);
        auto first = static_cast<std::uint16_t>(g.vertices.size());
        for (int s = 0; s <= kSlices; ++s) {
            float a = 2 * kPi * static_cast<float>(s) / kSlices;
            vertex({std::cos(a) * radius, y, std::sin(a) * radius}, {0, facing, 0}, 0.5f + std::cos(a) * 0.5f,
                   0.5f + std::sin(a) * 0.5f);
        }
        for (int s = 0; s < kSlices; ++s)
            triangle(centre, static_cast<std::uint16_t>(first + s), static_cast<std::uint16_t>(first + s + 1));
    }

    // Turns every triangle so that it is counter-clockwise seen from the side its vertex
    // normals point to (outside), whatever order the loops above produced.
    ShapeGeometry finish() {
        for (std::size_t i = 0; i + 2 < g.indices.size(); i += 3) {
            const auto& a = g.vertices[g.indices[i]];
            const auto& b = g.vertices[g.indices[i + 1]];
            const auto& c = g.vertices[g.indices[i + 2]];
            Vec3 face = (b.position - a.position).cross(c.position - a.position);
            if (face.dot(a.normal + b.normal + c.normal) < 0) std::swap(g.indices[i + 1], g.indices[i + 2]);
        }
        return std::move(g);
    }
};

void box(Builder& b) {
    const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (Vec3 n : normals) {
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

void sphere(Builder& b) {
    b.rings(kStacks, [](int row, float a) {
        float t = kPi * static_cast<float>(row) / kStacks;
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
    float straight = 0.5f - capHeight;
    int half = kStacks / 2;
    b.rings(kStacks + 1, [&](int row, float a) {
        bool top = row <= half;
        int capRow = top ? row : row - 1;
        float t = kPi * static_cast<float>(capRow) / kStacks;
        Vec3 unit{std::sin(t) * std::cos(a), std::cos(t), std::sin(t) * std::sin(a)};
        Vec3 p{unit.x * 0.5f, unit.y * capHeight + (top ? straight : -straight), unit.z * 0.5f};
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

ShapeGeometry buildShape(MeshShape shape, float heightRatio) {
    Builder b;
    switch (shape) {
    case MeshShape::Box: box(b); break;
    case MeshShape::Sphere: sphere(b); break;
    case MeshShape::Cylinder: cylinder(b); break;
    case MeshShape::Capsule: capsule(b, std::max(1.0f, heightRatio)); break;
    case MeshShape::Cone: cone(b); break;
    case MeshShape::Plane: plane(b); break;
    }
    return b.finish();
}

} // namespace wm
