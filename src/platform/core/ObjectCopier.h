#pragma once

#include <map>

#include "platform/core/GameObject.h"

namespace wm {

class ObjectTree;

// Makes the copies that Scene::instantiate hands out, and counts the live ones. A copy
// holds the original's children and components with their scene fields, and every
// reference into the original's tree points at the copy's counterpart. Its Scene calls
// it at any time; the copy it returns has not woken (the scene wakes it when shown).
class ObjectCopier {
public:
    explicit ObjectCopier(ObjectTree& tree);

    // The copy of `original` under `parent` (the roots when nullptr), named
    // "<name>(Clone)" and standing where the original stands in the world.
    GameObject& copy(const GameObject& original, GameObject* parent);
    // Number of live copies made from `original`.
    [[nodiscard]] int liveCopies(const GameObject& original) const;

private:
    using Mapping = std::map<const GameObject*, GameObject*>;

    GameObject& copyTree(const GameObject& original, GameObject* parent, Mapping& mapping);
    // Points the references of every copied component into the copy's own tree.
    static void remapReferences(const Mapping& mapping);

    ObjectTree& tree_;
};

} // namespace wm
