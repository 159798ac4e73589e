/*
 * Checks how a pass is cut into batches, stretches of neighbouring items that can be drawn
 * together. Scenery makes the items, build arranges them, and drawn turns the result into lists of
 * item numbers that can be compared at a glance. Grouped order may pull a later item forward to
 * join its like, while kept order may not move anything. The last argument of build says whether
 * textures separate batches.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/sdl/DrawBatches.h"
#include "platform/world/MeshRenderer.h"

namespace wm {
namespace {

// Shapes of a pass: each item names its renderer (mesh and texture), its capsule ratio
// and its winding; `distance` tells the items apart.
struct Scenery {
    // Sized once in the constructor, because the items hold pointers into it: growing it later
    // could move the renderers and leave those pointers dangling.
    std::vector<MeshRenderer> renderers;
    std::vector<DrawList::Item> items;

    // count must be at least the number of add calls, since add takes the renderer at the index of
    // the next item.
    explicit Scenery(std::size_t count) : renderers(count) {}
    Scenery& add(MeshShape mesh, float heightRatio = 2.0f, bool mirrored = false, std::string texture = "") {
        MeshRenderer& r = renderers[items.size()];
        r.mesh = mesh;
        r.texture = std::move(texture);
        // The size is read before the item is appended, so the first item gets distance 0, the
        // second 1 and so on.
        items.push_back({&r, Mat4(1.0f), {}, 1, static_cast<float>(items.size()), heightRatio, false, mirrored});
        return *this;
    }
};

// Each batch as the distances (indices) of its items, in drawing order.
std::vector<std::vector<int>> drawn(const DrawBatches& b) {
    std::vector<std::vector<int>> out;
    for (const auto& batch : b.batches()) {
        auto& stretch = out.emplace_back();
        for (std::size_t i = batch.first; i < batch.first + batch.count; ++i)
            stretch.push_back(static_cast<int>(b.items()[i]->distance));
        // The lead of a batch must be its first item in drawing order.
        EXPECT_EQ(batch.lead, b.items()[batch.first]);
    }
    return out;
}

using Drawn = std::vector<std::vector<int>>;

TEST(DrawBatches, GroupedBatchesStandWhereTheirFirstItemStoodAndKeepTheirItemsInOrder) {
    Scenery s(6);
    s.add(MeshShape::Sphere)
        .add(MeshShape::Box)
        .add(MeshShape::Sphere)
        .add(MeshShape::Cone)
        .add(MeshShape::Box)
        .add(MeshShape::Sphere);
    DrawBatches b;
    b.build(s.items, DrawBatches::Order::Grouped, true);
    // The spheres were added as 0, 2 and 5, the boxes as 1 and 4, the cone as 3. The batches
    // follow the first appearance of their kind.
    EXPECT_EQ(drawn(b), (Drawn{{0, 2, 5}, {1, 4}, {3}}));
}

TEST(DrawBatches, KeptOrderOnlyJoinsNeighbours) {
    Scenery s(5);
    s.add(MeshShape::Box).add(MeshShape::Box).add(MeshShape::Sphere).add(MeshShape::Box).add(MeshShape::Box);
    DrawBatches b;
    b.build(s.items, DrawBatches::Order::Kept, true);
    // Box 3 cannot join boxes 0 and 1, because sphere 2 is drawn between them.
    EXPECT_EQ(drawn(b), (Drawn{{0, 1}, {2}, {3, 4}}));
}

TEST(DrawBatches, OnlyShapesOfOneMeshWindingAndTextureShareABatch) {
    struct Case {
        const char* what;
        bool textured;
        Drawn expected;
    };
    // With textures, just the capsules 0 and 1 match. Without them, the bark capsule 5 joins those
    // two and the bark sphere 6 joins sphere 4. The mirrored capsule 3 stays alone in both cases
    // because of its winding.
    for (const Case& c : {Case{"lit", true, {{0, 1}, {2}, {3}, {4}, {5}, {6}}},
                          Case{"depth only: textures do not matter", false, {{0, 1, 5}, {2}, {3}, {4, 6}}}}) {
        Scenery s(7);
        s.add(MeshShape::Capsule, 3.0f)
            .add(MeshShape::Capsule, 3.04f) // rounds to the same capsule mesh
            .add(MeshShape::Capsule, 3.5f)  // another capsule mesh
            .add(MeshShape::Capsule, 3.0f, true)
            .add(MeshShape::Sphere)
            .add(MeshShape::Capsule, 3.0f, false, "bark")
            .add(MeshShape::Sphere, 2.0f, false, "bark");
        DrawBatches b;
        b.build(s.items, DrawBatches::Order::Grouped, c.textured);
        EXPECT_EQ(drawn(b), c.expected) << c.what;
    }
}

TEST(DrawBatches, NothingToDrawMakesNoBatch) {
    DrawBatches b;
    b.build({}, DrawBatches::Order::Grouped, true);
    EXPECT_TRUE(b.batches().empty());
    EXPECT_TRUE(b.items().empty());
}

} // namespace
} // namespace wm
