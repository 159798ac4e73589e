#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "backends/sdl/DrawList.h"

namespace wm {

// The items of a pass gathered into batches that one instanced draw each can make:
// the same mesh (shape and detail), the same winding and (when it matters) the same texture. Built
// without touching the GPU.
class DrawBatches {
public:
    enum class Order {
        Grouped, // each batch stands where its first item stood, its items in their order (depth-tested)
        Kept,    // exactly the order given: only neighbours share a batch (blended)
    };
    struct Batch {
        const DrawList::Item* lead; // the first item: its mesh, winding and texture are the batch's
        std::size_t first;          // into items()
        std::size_t count;
    };

    // `textured`: whether items with different textures need different batches.
    void build(std::span<const DrawList::Item> items, Order order, bool textured);

    // The items in drawing order; each batch is a stretch of them.
    [[nodiscard]] const std::vector<const DrawList::Item*>& items() const { return items_; }
    [[nodiscard]] const std::vector<Batch>& batches() const { return batches_; }

private:
    // What items of one batch share.
    struct Key {
        int mesh;
        bool mirrored;
        std::string_view texture;
        bool operator==(const Key&) const = default;
    };
    void group(std::span<const DrawList::Item> items);
    void keep(std::span<const DrawList::Item> items);

    std::vector<const DrawList::Item*> items_;
    std::vector<Batch> batches_;
    std::vector<Key> keys_;            // of each item given
    std::vector<std::size_t> batchOf_; // of each item given
};

} // namespace wm
