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

    // A ray's way through the grid, nearest first, in stretches of about a cell: each
    // stretch gives the boxes whose bounds the ray may meet along it (a box may come again
    // with a later stretch; the boxes kept aside come with the first) and how far along
    // the ray it reaches. A box whose bounds the ray meets at a distance at most a stretch's
    // reach has come by the end of that stretch, so a walk can stop at the first stretch
    // that reaches beyond a hit. Only the cells near the ray are looked at, up to where it
    // leaves the bounds of the boxes in the grid; a ray that would cross very many cells
    // for the boxes there are is one stretch of every box.
    class RayWalk {
    public:
        // The boxes of the next stretch into `out` (cleared first) and its reach; false
        // when the walk is over.
        bool next(std::vector<std::uint32_t>& out, float& reach);

    private:
        friend class BroadPhase;
        const BroadPhase* grid_ = nullptr;
        Vec3 origin_, direction_;
        float at_ = 0, end_ = -1, step_ = 0; // the stretch from at_, up to end_
        bool first_ = true, everyBox_ = false;
    };
    // The walk of the ray from `origin` along the unit `direction` up to `length` (which
    // may be infinite).
    [[nodiscard]] RayWalk walk(Vec3 origin, Vec3 direction, float length) const;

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

    // The boxes in the grid (and not kept aside) whose bounds overlap `box`, each once.
    void overlappingInGrid(const Aabb& box, std::vector<std::uint32_t>& out) const;

    std::vector<Box> boxes_;
    // Bounds of the boxes in the grid (empty without any), found at the first walk.
    mutable Aabb extent_;
    mutable bool extentKnown_ = false;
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
