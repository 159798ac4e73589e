#pragma once

#include <cstdint>
#include <vector>

namespace wm {

class Component;
class ObjectTree;

// A list of components of one scene kept in scene order: by their objects' places in
// the tree (ObjectTree::before), and on one object in the order they were added. A
// component comes in with `insert`, which finds its place by halving the list while the
// tree's order holds; after an object moved to another parent the list is sorted again
// when next read in the tree's order. Components go with `erase`, all that went since
// the last read or insert in one pass, so hiding a large part of the scene (or ending
// it) costs one walk of the list, not one per component.
class OrderedComponents {
public:
    explicit OrderedComponents(const ObjectTree& tree) : tree_(&tree) {}

    // Adds a component that is not in the list (or was erased since); its object must be live.
    void insert(Component& component);
    // Removes a component if it is in the list. Its object may be destroyed by the time
    // the list is next read.
    void erase(const Component& component);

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
    // Takes out the components erased since the last call.
    void removeErased();

    const ObjectTree* tree_;
    std::vector<Component*> items_;
    std::vector<const Component*> erased_; // to be taken out of items_
    bool sorted_ = true;
    std::uint64_t sortedAt_ = 0; // the tree's order version the items were sorted under
};

} // namespace wm
