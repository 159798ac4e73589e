#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/world/Geometry.h"

namespace wm {

// Finds which boxes may touch without testing every pair, in time that grows with the
// number of boxes and of nearby pairs whatever their layout (a plane, a line along any
// axis, a tower). Boxes are numbered 0..n-1 by the caller and put into a uniform grid of
// cells as wide as twice the median box, hashed into one flat table that is built anew
// for each set of boxes; an axis along which all boxes lie within a few cells is not cut.
// A box that covers more than a few dozen cells (a volume over the whole field), or whose
// bounds are not finite, is kept aside and tested against every other box.
class BroadPhase {
public:
    struct Box {
        Aabb bounds;
        // Meets every other box; two boxes that both do not (solid colliders) never pair.
        bool meetsAll = false;
    };
    using Pair = std::pair<std::uint32_t, std::uint32_t>;

    // An empty grid.
    BroadPhase() { build({}); }

    // Puts these boxes into the grid (box i is number i), forgetting the ones before.
    void build(std::span<const Box> boxes);
    // Every pair (i, j), i < j, of boxes whose bounds overlap (touching counts) and of
    // which at least one meets all, each pair once, in no particular order.
    void overlappingPairs(std::vector<Pair>& out) const;
    // The numbers of the boxes whose bounds overlap `box` (touching counts), each once,
    // in no particular order.
    void overlapping(const Aabb& box, std::vector<std::uint32_t>& out) const;

private:
    struct Cell {
        std::int32_t x, y, z;
        bool operator==(const Cell&) const = default;
    };
    struct Range {
        Cell min, max;
    };
    struct Item {
        std::uint32_t box;
        Cell cell;
    };

    [[nodiscard]] Cell cellOf(Vec3 point) const;
    [[nodiscard]] Range rangeOf(const Aabb& bounds) const;
    // Cells a range covers.
    [[nodiscard]] static std::uint64_t cellCount(const Range& range);
    // Chooses the size of the cells and the axes that are cut for the boxes of now.
    void chooseCells();
    [[nodiscard]] std::size_t bucketOf(const Cell& cell) const;
    // The cell where two overlapping boxes' common part begins: a pair that shares many
    // cells is reported from this one only.
    [[nodiscard]] Cell firstSharedCell(const Aabb& a, const Aabb& b) const;
    template <class Visit> void forEachItemIn(const Cell& cell, Visit visit) const;
    template <class Visit> static void forEachCellIn(const Range& range, Visit visit);

    std::vector<Box> boxes_;
    std::vector<Range> ranges_;
    std::vector<bool> apart_; // kept aside: too large for the grid, or not finite
    std::vector<std::uint32_t> apartList_;
    std::vector<std::uint32_t> bucketStart_; // bucket b holds items_[bucketStart_[b], bucketStart_[b + 1])
    std::vector<Item> items_;
    std::size_t bucketMask_ = 0;
    Vec3 inverseCell_{1, 1, 1}; // cells per unit along each axis; 0 where the axis is not cut
    // Scratch of the choice of cells and of laying out the table.
    std::vector<float> extents_;
    std::vector<Item> scratch_;
    std::vector<std::uint32_t> bucketOfItem_;
    std::vector<std::uint32_t> fill_;
};

} // namespace wm
