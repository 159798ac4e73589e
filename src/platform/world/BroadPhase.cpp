#include "platform/world/BroadPhase.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <utility>

namespace wm {

namespace {
// A box covering more cells than this is kept apart from the grid.
constexpr std::uint64_t kMostCellsPerBox = 64;
// A query covering more cells than this tests every box instead.
constexpr std::uint64_t kMostCellsPerQuery = 512;
// Cells are this many times as wide as the median box, and never narrower than this.
constexpr float kCellsPerBox = 2.0f;
constexpr float kNarrowestCell = 0.05f;
// An axis along which every box starts within this many cells is not cut at all: on
// flat ground or along a line, the grid has fewer dimensions and a box fewer cells.
constexpr float kLeastCellsToCut = 4.0f;
// A ray walk that would take more stretches than this, and than a quarter of the boxes,
// is one stretch of every box instead.
constexpr std::size_t kMostStretches = 16;
// The typical size of a box is told from this many of them at the most.
constexpr std::size_t kSampledBoxes = 256;
// Cell numbers stay well inside 32 bits; what lies beyond shares the outermost cells.
constexpr float kFarthestCell = 1.0e9f;

bool finite(const Aabb& b) {
    return std::isfinite(b.min.x) && std::isfinite(b.min.y) && std::isfinite(b.min.z) && std::isfinite(b.max.x) &&
           std::isfinite(b.max.y) && std::isfinite(b.max.z);
}

// The cell along one axis of a finite coordinate: the floor of it in cells, by hand, as
// this is the grid's most frequent sum.
inline std::int32_t cellNumber(float coordinate, float inverseCell) {
    float cells = std::clamp(coordinate * inverseCell, -kFarthestCell, kFarthestCell);
    auto whole = static_cast<std::int32_t>(cells);
    return cells < static_cast<float>(whole) ? whole - 1 : whole;
}

Vec3 maxOf(Vec3 a, Vec3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
Vec3 minOf(Vec3 a, Vec3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }

// A ray walk looks at bounds a little wider than they are, so that rounding in the sums
// of where the ray is never loses a box it touches.
float margin(float coordinate) { return 1e-3f + std::abs(coordinate) * 1e-5f; }
Aabb widened(const Aabb& b) {
    auto out = [](Vec3 v) { return Vec3{margin(v.x), margin(v.y), margin(v.z)}; };
    return {b.min - out(b.min), b.max + out(b.max)};
}

// Where the ray is inside `box` along one axis, narrowing [from, to]; false when never.
bool clipAlong(float origin, float direction, float lo, float hi, float& from, float& to) {
    if (direction == 0) return origin >= lo && origin <= hi;
    float a = (lo - origin) / direction, b = (hi - origin) / direction;
    from = std::max(from, std::min(a, b));
    to = std::min(to, std::max(a, b));
    return from <= to;
}

// Whether the ray meets `box` somewhere between `from` and `to`, and where it is inside it.
bool clip(const Aabb& box, Vec3 origin, Vec3 direction, float& from, float& to) {
    return clipAlong(origin.x, direction.x, box.min.x, box.max.x, from, to) &&
           clipAlong(origin.y, direction.y, box.min.y, box.max.y, from, to) &&
           clipAlong(origin.z, direction.z, box.min.z, box.max.z, from, to);
}
} // namespace

template <class Visit> void BroadPhase::forEachCellIn(const Range& r, Visit visit) {
    for (std::int32_t x = r.min.x; x <= r.max.x; ++x)
        for (std::int32_t y = r.min.y; y <= r.max.y; ++y)
            for (std::int32_t z = r.min.z; z <= r.max.z; ++z) visit(Cell{x, y, z});
}

inline BroadPhase::Cell BroadPhase::cellOf(Vec3 p) const {
    return {cellNumber(p.x, inverseCell_.x), cellNumber(p.y, inverseCell_.y), cellNumber(p.z, inverseCell_.z)};
}

inline BroadPhase::Range BroadPhase::rangeOf(const Aabb& bounds) const {
    return {cellOf(bounds.min), cellOf(bounds.max)};
}

std::uint64_t BroadPhase::cellCount(const Range& r) {
    // Each axis counts at most 2^20 cells, so the product cannot overflow; that is far more
    // than any box or query may cover in the grid.
    auto span = [](std::int32_t lo, std::int32_t hi) {
        return std::min<std::uint64_t>(static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo + 1), 1u << 20);
    };
    return span(r.min.x, r.max.x) * span(r.min.y, r.max.y) * span(r.min.z, r.max.z);
}

inline std::size_t BroadPhase::bucketOf(const Cell& c) const {
    auto h = static_cast<std::uint32_t>(c.x) * 73856093u ^ static_cast<std::uint32_t>(c.y) * 19349663u ^
             static_cast<std::uint32_t>(c.z) * 83492791u;
    return h & bucketMask_;
}

inline BroadPhase::Cell BroadPhase::firstSharedCell(const Aabb& a, const Aabb& b) const {
    return cellOf(maxOf(a.min, b.min));
}

template <class Visit> void BroadPhase::forEachItemIn(const Cell& cell, Visit visit) const {
    std::size_t bucket = bucketOf(cell);
    for (std::uint32_t i = bucketStart_[bucket]; i < bucketStart_[bucket + 1]; ++i)
        if (items_[i].cell == cell) visit(items_[i].box);
}

void BroadPhase::build(std::span<const Box> boxes) {
    boxes_.assign(boxes.begin(), boxes.end());
    const std::size_t n = boxes_.size();
    chooseCells();

    ranges_.resize(n);
    apart_.assign(n, false);
    apartList_.clear();
    scratch_.clear();
    extentKnown_ = false;
    for (std::size_t i = 0; i < n; ++i) {
        const Aabb& bounds = boxes_[i].bounds;
        std::uint64_t cells = 0;
        if (finite(bounds)) {
            ranges_[i] = rangeOf(bounds);
            cells = cellCount(ranges_[i]);
        }
        if (cells == 0 || cells > kMostCellsPerBox) {
            apart_[i] = true;
            apartList_.push_back(static_cast<std::uint32_t>(i));
            continue;
        }
        forEachCellIn(ranges_[i], [&](const Cell& c) { scratch_.push_back({static_cast<std::uint32_t>(i), c}); });
    }

    // One flat table: count the items of each bucket, then lay the buckets end to end.
    std::size_t buckets = std::bit_ceil(std::max<std::size_t>(scratch_.size(), 16));
    bucketMask_ = buckets - 1;
    bucketStart_.assign(buckets + 1, 0);
    bucketOfItem_.resize(scratch_.size());
    for (std::size_t k = 0; k < scratch_.size(); ++k) {
        bucketOfItem_[k] = static_cast<std::uint32_t>(bucketOf(scratch_[k].cell));
        ++bucketStart_[bucketOfItem_[k] + 1];
    }
    for (std::size_t b = 0; b < buckets; ++b) bucketStart_[b + 1] += bucketStart_[b];
    items_.resize(scratch_.size());
    fill_.assign(bucketStart_.begin(), bucketStart_.end() - 1);
    for (std::size_t k = 0; k < scratch_.size(); ++k) items_[fill_[bucketOfItem_[k]]++] = scratch_[k];
}

// Cells twice as wide as the median box (of an even sample of at most kSampledBoxes),
// so most boxes cover one or two cells along each axis that is cut.
void BroadPhase::chooseCells() {
    extents_.clear();
    Vec3 lowest{kFarthestCell, kFarthestCell, kFarthestCell};
    Vec3 highest = -lowest;
    const std::size_t stride = boxes_.size() / kSampledBoxes + 1;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const Aabb& b = boxes_[i].bounds;
        if (!finite(b)) continue;
        lowest = {std::min(lowest.x, b.min.x), std::min(lowest.y, b.min.y), std::min(lowest.z, b.min.z)};
        highest = maxOf(highest, b.min);
        if (i % stride != 0) continue;
        Vec3 size = b.max - b.min;
        extents_.push_back(std::max({size.x, size.y, size.z}));
    }
    if (extents_.empty()) return;
    auto middle = extents_.begin() + static_cast<std::ptrdiff_t>(extents_.size() / 2);
    std::nth_element(extents_.begin(), middle, extents_.end());
    float cell = std::max(*middle * kCellsPerBox, kNarrowestCell);
    auto inverseAlong = [cell](float spread) { return spread < kLeastCellsToCut * cell ? 0.0f : 1.0f / cell; };
    Vec3 spread = highest - lowest;
    inverseCell_ = {inverseAlong(spread.x), inverseAlong(spread.y), inverseAlong(spread.z)};
}

void BroadPhase::overlappingPairs(std::vector<Pair>& out) const {
    const auto n = static_cast<std::uint32_t>(boxes_.size());
    // From each box that meets all, through its cells; a pair of two such boxes is taken
    // from the lower number only.
    for (std::uint32_t a = 0; a < n; ++a) {
        if (apart_[a] || !boxes_[a].meetsAll) continue;
        const Aabb& ba = boxes_[a].bounds;
        forEachCellIn(ranges_[a], [&](const Cell& cell) {
            forEachItemIn(cell, [&](std::uint32_t b) {
                if (b == a || (boxes_[b].meetsAll && b < a)) return;
                const Aabb& bb = boxes_[b].bounds;
                if (ba.overlaps(bb) && firstSharedCell(ba, bb) == cell) out.push_back(std::minmax(a, b));
            });
        });
    }
    // Boxes kept apart meet every box; a pair of two of them is taken from the lower number.
    for (std::uint32_t a : apartList_)
        for (std::uint32_t b = 0; b < n; ++b) {
            if (b == a || (apart_[b] && b < a)) continue;
            if (!boxes_[a].meetsAll && !boxes_[b].meetsAll) continue;
            if (boxes_[a].bounds.overlaps(boxes_[b].bounds)) out.push_back(std::minmax(a, b));
        }
}

void BroadPhase::overlapping(const Aabb& box, std::vector<std::uint32_t>& out) const {
    overlappingInGrid(box, out);
    for (std::uint32_t b : apartList_)
        if (box.overlaps(boxes_[b].bounds)) out.push_back(b);
}

void BroadPhase::overlappingInGrid(const Aabb& box, std::vector<std::uint32_t>& out) const {
    const auto n = static_cast<std::uint32_t>(boxes_.size());
    Range r{};
    std::uint64_t cells = 0;
    if (finite(box)) {
        r = rangeOf(box);
        cells = cellCount(r);
    }
    if (cells == 0 || cells > kMostCellsPerQuery) {
        for (std::uint32_t b = 0; b < n; ++b)
            if (!apart_[b] && box.overlaps(boxes_[b].bounds)) out.push_back(b);
        return;
    }
    forEachCellIn(r, [&](const Cell& cell) {
        forEachItemIn(cell, [&](std::uint32_t b) {
            const Aabb& bb = boxes_[b].bounds;
            if (box.overlaps(bb) && firstSharedCell(box, bb) == cell) out.push_back(b);
        });
    });
}

BroadPhase::RayWalk BroadPhase::walk(Vec3 origin, Vec3 direction, float length) const {
    RayWalk w;
    w.grid_ = this;
    w.origin_ = origin;
    w.direction_ = direction;
    if (!extentKnown_) {
        extent_ = {{0, 0, 0}, {-1, -1, -1}};
        bool none = true;
        for (std::size_t i = 0; i < boxes_.size(); ++i) {
            if (apart_[i]) continue;
            const Aabb& b = boxes_[i].bounds;
            extent_ = none ? b : Aabb{minOf(extent_.min, b.min), maxOf(extent_.max, b.max)};
            none = false;
        }
        extentKnown_ = true;
    }
    float from = 0, to = length;
    if (extent_.min.x <= extent_.max.x && clip(widened(extent_), origin, direction, from, to)) {
        w.at_ = from;
        w.end_ = to;
    }
    // A stretch is as long as the narrowest cell, or the whole way where no axis is cut.
    float cell = std::numeric_limits<float>::infinity();
    for (float inverse : {inverseCell_.x, inverseCell_.y, inverseCell_.z})
        if (inverse > 0) cell = std::min(cell, 1 / inverse);
    w.step_ = cell;
    float stretches = (w.end_ - w.at_) / cell;
    w.everyBox_ = stretches > static_cast<float>(std::max<std::size_t>(kMostStretches, boxes_.size() / 4));
    return w;
}

bool BroadPhase::RayWalk::next(std::vector<std::uint32_t>& out, float& reach) {
    out.clear();
    const BroadPhase& g = *grid_;
    bool first = std::exchange(first_, false);
    if (first) out.assign(g.apartList_.begin(), g.apartList_.end());
    if (!(at_ <= end_)) {
        reach = std::numeric_limits<float>::infinity();
        return first && !out.empty();
    }
    float to = everyBox_ ? end_ : std::min(end_, at_ + step_);
    Vec3 a = origin_ + direction_ * at_, b = origin_ + direction_ * to;
    std::size_t start = out.size();
    if (everyBox_) {
        for (std::uint32_t i = 0; i < g.boxes_.size(); ++i)
            if (!g.apart_[i]) out.push_back(i);
    } else {
        g.overlappingInGrid(widened({minOf(a, b), maxOf(a, b)}), out);
    }
    // Of the boxes near the stretch, those the ray itself may touch along it.
    float lo = at_ - margin(at_), hi = to + margin(to);
    auto passedBy = [&](std::uint32_t i) {
        float from = lo, upTo = hi;
        return !clip(widened(g.boxes_[i].bounds), origin_, direction_, from, upTo);
    };
    out.erase(std::remove_if(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(), passedBy), out.end());
    reach = to;
    if (to >= end_) end_ = -1; // that was the last stretch
    at_ = to;
    return true;
}

} // namespace wm
