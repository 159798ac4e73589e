#include "platform/core/OrderedComponents.h"

#include <algorithm>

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
    if (sortedNow()) {
        items_.insert(std::upper_bound(items_.begin(), items_.end(), &component, lessInScene), &component);
        return;
    }
    items_.push_back(&component);
    sorted_ = false;
}

void OrderedComponents::erase(const Component& component) {
    auto at = items_.end();
    if (sortedNow()) {
        auto candidate = std::lower_bound(items_.begin(), items_.end(), &component, lessInScene);
        if (candidate != items_.end() && *candidate == &component) at = candidate;
    }
    if (at == items_.end()) at = std::find(items_.begin(), items_.end(), &component);
    if (at != items_.end()) items_.erase(at);
}

const std::vector<Component*>& OrderedComponents::inSceneOrder() {
    if (!sortedNow()) sort();
    return items_;
}

const std::vector<Component*>& OrderedComponents::inOrderOfLastInsert() {
    if (!sorted_) sort();
    return items_;
}

void OrderedComponents::sort() {
    std::sort(items_.begin(), items_.end(), lessInScene);
    sorted_ = true;
    sortedAt_ = tree_->orderVersion();
}

} // namespace wm
