#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <random>
#include <vector>

#include "platform/world/BroadPhase.h"

namespace wm {
namespace {

using Pair = BroadPhase::Pair;

std::vector<Pair> bruteForcePairs(const std::vector<BroadPhase::Box>& boxes) {
    std::vector<Pair> out;
    for (std::uint32_t i = 0; i < boxes.size(); ++i)
        for (std::uint32_t j = i + 1; j < boxes.size(); ++j)
            if ((boxes[i].meetsAll || boxes[j].meetsAll) && boxes[i].bounds.overlaps(boxes[j].bounds))
                out.push_back({i, j});
    return out;
}

std::vector<std::uint32_t> bruteForceNear(const std::vector<BroadPhase::Box>& boxes, const Aabb& box) {
    std::vector<std::uint32_t> out;
    for (std::uint32_t i = 0; i < boxes.size(); ++i)
        if (box.overlaps(boxes[i].bounds)) out.push_back(i);
    return out;
}

template <class T> std::vector<T> sorted(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// Boxes laid out in many ways, some touching exactly, a few huge ones, one wider than the
// grid can count, one that is not a number and one that reaches to infinity: the grid
// finds the very pairs and neighbours that testing everything against everything finds,
// each once.
TEST(WorldBroadPhaseTest, FindsWhatTestingEveryPairFindsInEveryLayout) {
    struct Layout {
        const char* name;
        Vec3 spread; // where box centres fall: a plane, a line along one axis, a tower, a heap
    };
    const Layout layouts[] = {{"plane", {60, 0, 60}},
                              {"line along x", {400, 0, 0}},
                              {"line along z", {0, 0, 400}},
                              {"tower", {0, 300, 0}},
                              {"heap", {3, 3, 3}}};
    const float inf = std::numeric_limits<float>::infinity();
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        std::mt19937 random(3);
        std::uniform_real_distribution<float> unit(0, 1);
        std::vector<BroadPhase::Box> boxes;
        for (int i = 0; i < 400; ++i) {
            Vec3 c{unit(random) * layout.spread.x, unit(random) * layout.spread.y, unit(random) * layout.spread.z};
            float size = i % 50 == 0 ? 80.0f : 0.2f + unit(random) * 2.0f;
            Vec3 half = Vec3{size, size * (0.5f + unit(random)), size} * 0.5f;
            boxes.push_back({{c - half, c + half}, i % 3 != 0});
        }
        // Touching exactly, face to face and corner to corner.
        boxes.push_back({{{0, 0, 0}, {1, 1, 1}}, true});
        boxes.push_back({{{1, 0, 0}, {2, 1, 1}}, false});
        boxes.push_back({{{2, 1, 1}, {3, 2, 2}}, true});
        boxes.push_back({{{std::nanf(""), 0, 0}, {1, 1, 1}}, true});
        boxes.push_back({{{-inf, -1, -1}, {inf, 1, 1}}, false});
        boxes.push_back({{{-1e30f, -1e30f, -1e30f}, {1e30f, 1e30f, 1e30f}}, true}); // finite, beyond every cell

        BroadPhase grid;
        grid.build(boxes);
        std::vector<Pair> pairs;
        grid.overlappingPairs(pairs);
        EXPECT_EQ(sorted(pairs), bruteForcePairs(boxes));

        for (int q = 0; q < 50; ++q) {
            Vec3 c{unit(random) * layout.spread.x, unit(random) * layout.spread.y, unit(random) * layout.spread.z};
            Vec3 half = Vec3::one() * (q % 10 == 0 ? 200.0f : 0.1f + unit(random) * 3.0f);
            Aabb box{c - half, c + half};
            std::vector<std::uint32_t> near;
            grid.overlapping(box, near);
            EXPECT_EQ(sorted(near), bruteForceNear(boxes, box)) << "query " << q;
        }
    }
}

TEST(WorldBroadPhaseTest, EmptyAndSingleBoxesFindNothingToPair) {
    BroadPhase grid;
    std::vector<Pair> pairs;
    grid.build({});
    grid.overlappingPairs(pairs);
    EXPECT_TRUE(pairs.empty());
    std::vector<BroadPhase::Box> one{{{{0, 0, 0}, {1, 1, 1}}, true}};
    grid.build(one);
    grid.overlappingPairs(pairs);
    EXPECT_TRUE(pairs.empty());
    std::vector<std::uint32_t> near;
    grid.overlapping({{0.5f, 0.5f, 0.5f}, {0.6f, 0.6f, 0.6f}}, near);
    EXPECT_EQ(near, std::vector<std::uint32_t>{0});
}

// Where the ray first touches the box, by testing it alone: nothing when it passes by
// within `length`.
std::optional<float> rayMeets(const Aabb& box, Vec3 origin, Vec3 direction, float length) {
    float from = 0, to = length;
    const float o[3] = {origin.x, origin.y, origin.z}, d[3] = {direction.x, direction.y, direction.z};
    const float lo[3] = {box.min.x, box.min.y, box.min.z}, hi[3] = {box.max.x, box.max.y, box.max.z};
    for (int axis = 0; axis < 3; ++axis) {
        if (d[axis] == 0) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) return std::nullopt;
            continue;
        }
        float a = (lo[axis] - o[axis]) / d[axis], b = (hi[axis] - o[axis]) / d[axis];
        from = std::max(from, std::min(a, b));
        to = std::min(to, std::max(a, b));
    }
    if (from > to) return std::nullopt;
    return from;
}

// Rays through boxes laid out as above, from inside and from far outside, along the axes
// and slantwise, long and short: every box a ray touches within its length comes with the
// stretch whose reach first passes where it touches it (or an earlier one), and stretches
// come nearest first.
TEST(WorldBroadPhaseTest, ARayWalkBringsEveryBoxItTouchesByTheStretchThatReachesIt) {
    const float inf = std::numeric_limits<float>::infinity();
    const Vec3 spreads[] = {{60, 0, 60}, {400, 0, 0}, {0, 300, 0}, {3, 3, 3}, {60, 10, 60}};
    for (Vec3 spread : spreads) {
        std::mt19937 random(7);
        std::uniform_real_distribution<float> unit(0, 1);
        std::vector<BroadPhase::Box> boxes;
        for (int i = 0; i < 300; ++i) {
            Vec3 c{unit(random) * spread.x, unit(random) * spread.y, unit(random) * spread.z};
            float size = i % 60 == 0 ? 90.0f : 0.2f + unit(random) * 3.0f;
            Vec3 half = Vec3{size, size * (0.5f + unit(random)), size} * 0.5f;
            boxes.push_back({{c - half, c + half}, true});
        }
        boxes.push_back({{{-inf, -1, -1}, {inf, 1, 1}}, false});
        BroadPhase grid;
        grid.build(boxes);
        for (int r = 0; r < 200; ++r) {
            SCOPED_TRACE("ray " + std::to_string(r));
            Vec3 from = r % 4 == 0 ? Vec3{-500, unit(random) * spread.y, unit(random) * spread.z}
                                   : Vec3{unit(random) * spread.x, unit(random) * spread.y, unit(random) * spread.z};
            Vec3 along = r % 5 == 0 ? Vec3{1, 0, 0}
                         : r % 5 == 1
                             ? Vec3{0, 0, -1}
                             : Vec3{unit(random) - 0.3f, unit(random) - 0.5f, unit(random) - 0.5f}.normalized();
            float length = r % 3 == 0 ? inf : unit(random) * 100;
            std::vector<bool> come(boxes.size(), false);
            std::vector<std::uint32_t> stretch;
            float reach = 0, last = -1;
            auto walk = grid.walk(from, along, length);
            while (walk.next(stretch, reach)) {
                EXPECT_GE(reach, last);
                last = reach;
                for (std::uint32_t b : stretch) come[b] = true;
                for (std::uint32_t b = 0; b < boxes.size(); ++b) {
                    auto t = rayMeets(boxes[b].bounds, from, along, length);
                    if (t && *t <= reach) {
                        ASSERT_TRUE(come[b]) << "box " << b << " touched at " << *t << ", reach " << reach;
                    }
                }
            }
            for (std::uint32_t b = 0; b < boxes.size(); ++b) {
                if (rayMeets(boxes[b].bounds, from, along, length)) {
                    EXPECT_TRUE(come[b]) << "box " << b;
                }
            }
        }
    }
}

} // namespace
} // namespace wm
