#pragma once

#include <cstdint>
#include <vector>

namespace wm {

class Component;
class ObjectTree;

// A list of components of one scene kept in scene order: by their objects' places in
// the tree (ObjectTree::before), and on one object in the order they were added. A
// component comes in with `insert` and goes with `erase`; while the tree's order holds,
// both find the place by halving the list. After an object moved to another parent the
// list is sorted again when next read in the tree's order.
class OrderedComponents {
public:
    explicit OrderedComponents(const ObjectTree& tree) : tree_(&tree) {}

    // Adds a component that is not in the list; its object must be live.
    void insert(Component& component);
    // Removes a component if it is in the list.
    void erase(const Component& component);
    [[nodiscard]] bool empty() const { return items_.empty(); }
    [[nodiscard]] std::size_t size() const { return items_.size(); }

    // The components in scene order as the tree stands now.
    [[nodiscard]] const std::vector<Component*>& inSceneOrder();
    // The components in scene order as the tree stood when one was last inserted: moving
    // an object to another parent alone does not reorder them.
    [[nodiscard]] const std::vector<Component*>& inOrderOfLastInsert();

    // Whether `a` comes before `b` in scene order (both on live objects).
    [[nodiscard]] static bool before(const Component& a, const Component& b);

private:
    // True when the items are sorted in the tree's order of now.
    [[nodiscard]] bool sortedNow() const;
    void sort();

    const ObjectTree* tree_;
    std::vector<Component*> items_;
    bool sorted_ = true;
    std::uint64_t sortedAt_ = 0; // the tree's order version the items were sorted under
};

} // namespace wm
