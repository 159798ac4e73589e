/*
 * Keeps a component list sorted by scene order while putting off as much work as it can. Erasing
 * only notes the address; the next insert or read takes the noted ones out together. The list
 * counts as sorted only while the tree's order version matches the one it was sorted under.
 */
#include "platform/core/OrderedComponents.h"

#include <algorithm>
#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/ObjectTree.h"

namespace wm {

namespace {
std::size_t indexOnObject(const Component& c) {
    const auto& all = c.gameObject().components();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].get() == &c) return i;
    return all.size();
}

bool lessInScene(const Component* a, const Component* b) { return OrderedComponents::before(*a, *b); }
} // namespace

bool OrderedComponents::before(const Component& a, const Component& b) {
    const GameObject& x = a.gameObject();
    const GameObject& y = b.gameObject();
    if (&x != &y) return ObjectTree::before(x, y);
    return indexOnObject(a) < indexOnObject(b);
}

bool OrderedComponents::sortedNow() const { return sorted_ && sortedAt_ == tree_->orderVersion(); }

void OrderedComponents::insert(Component& component) {
    // Must come first: a component erased and now inserted again would otherwise be dropped by the
    // pending erase, and the search below would compare components whose objects may have left the
    // tree.
    removeErased();
    if (sortedNow()) {
        items_.insert(std::upper_bound(items_.begin(), items_.end(), &component, lessInScene), &component);
        return;
    }
    items_.push_back(&component);
    sorted_ = false;
}

void OrderedComponents::erase(const Component& component) { erased_.push_back(&component); }

void OrderedComponents::removeErased() {
    if (erased_.empty()) return;
    if (erased_.size() == 1) {
        // The place is found by address: an erased component's object may be gone from the tree.
        if (auto at = std::find(items_.begin(), items_.end(), erased_.front()); at != items_.end()) items_.erase(at);
    } else {
        std::less<const Component*> address;
        std::sort(erased_.begin(), erased_.end(), address);
        std::erase_if(
            items_, [&](const Component* c) { return std::binary_search(erased_.begin(), erased_.end(), c, address); });
    }
    erased_.clear();
}

const std::vector<Component*>& OrderedComponents::inSceneOrder() {
    removeErased();
    if (!sortedNow()) sort();
    return items_;
}

const std::vector<Component*>& OrderedComponents::inOrderOfLastInsert() {
    removeErased();
    // The version is deliberately not compared, so a move in the tree alone leaves the order as it
    // was; only an insert that had to append at the end forces a sort.
    if (!sorted_) sort();
    return items_;
}

void OrderedComponents::sort() {
    std::sort(items_.begin(), items_.end(), lessInScene);
    sorted_ = true;
    sortedAt_ = tree_->orderVersion();
}

} // namespace wm
