/*
 * Turns a pass's items into stretches of pointers, each drawable by one instanced call. Every item
 * gets its key first; then equal keys are gathered across the whole list, or only joined between
 * neighbours where the order must stand. Batches and keys point into the caller's items and
 * texture strings, so those must stay in place while the result is used.
 */
#include "backends/sdl/DrawBatches.h"

#include "backends/sdl/Meshes.h"

namespace wm {

void DrawBatches::build(std::span<const DrawList::Item> items, Order order, bool textured) {
    items_.clear();
    batches_.clear();
    keys_.clear();
    for (const auto& item : items)
        keys_.push_back({Meshes::keyOf(item.renderer->mesh, item.heightRatio, item.segments), item.mirrored,
                         textured ? std::string_view(item.renderer->texture) : std::string_view()});
    if (order == Order::Grouped) group(items);
    else keep(items);
}

void DrawBatches::group(std::span<const DrawList::Item> items) {
    // Counts first, then each item into its batch's stretch. A scene has few kinds of
    // shape, so a search through the batches so far finds an item's.
    batchOf_.clear();
    auto keyOfBatch = [&](const Batch& batch) -> const Key& {
        return keys_[static_cast<std::size_t>(batch.lead - items.data())];
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::size_t b = 0;
        while (b < batches_.size() && !(keyOfBatch(batches_[b]) == keys_[i])) ++b;
        if (b == batches_.size()) batches_.push_back({&items[i], 0, 0});
        ++batches_[b].count;
        batchOf_.push_back(b);
    }
    // Counts become start offsets, and each count restarts at zero as the write position of the
    // next loop. Keys A B A give A first 0 and B first 2, so the items end up as 0, 2, 1.
    std::size_t next = 0;
    for (auto& batch : batches_) {
        batch.first = next;
        next += batch.count;
        batch.count = 0;
    }
    items_.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto& batch = batches_[batchOf_[i]];
        items_[batch.first + batch.count++] = &items[i];
    }
}

void DrawBatches::keep(std::span<const DrawList::Item> items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i == 0 || !(keys_[i] == keys_[i - 1])) batches_.push_back({&items[i], i, 0});
        ++batches_.back().count;
        items_.push_back(&items[i]);
    }
}

} // namespace wm
