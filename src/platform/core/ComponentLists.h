#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <map>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/core/OrderedComponents.h"

namespace wm {

class Component;
class ComponentType;
class ObjectTree;

// The live components of one scene (enabled, on a shown object, their onEnable has run),
// each list in scene order, so that the frame and the lookups made every frame never
// search the tree:
// - by phase of the frame: those whose class has its own physicsUpdate, update or
//   lateUpdate (ComponentType::phases), and those still to start;
// - by class looked up (cameras, buttons, audio sources, ...): a class's list is made at
//   its first lookup and kept from then on; it holds the components of the class and of
//   every class derived from it.
// Its Scene tells it of every component that goes live or stops being live.
class ComponentLists {
public:
    enum class Phase { Starting, PhysicsUpdate, Update, LateUpdate };

    explicit ComponentLists(const ObjectTree& tree);

    // `component` goes live (its onEnable is about to run) or stops being live.
    void wentLive(Component& component);
    void stoppedLive(Component& component);
    // `component` is about to start: it leaves the components still to start.
    void starting(Component& component);

    [[nodiscard]] const std::vector<Component*>& phase(Phase phase);
    template <class T> [[nodiscard]] const std::vector<Component*>& ofClass() {
        return ofClass(typeid(T), [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
    }

private:
    using Matches = bool (*)(const Component&);
    struct ClassList {
        Matches matches;
        OrderedComponents components;
    };
    // Which class lists the components of one type belong to, tested against the
    // first `tested` lists.
    struct Membership {
        std::vector<std::size_t> lists;
        std::size_t tested = 0;
    };

    [[nodiscard]] const std::vector<Component*>& ofClass(const std::type_info& cls, Matches matches);
    // Calls `change(OrderedComponents&)` on every list the component belongs in while live.
    template <class Change> void forEachListOf(const Component& component, Change change);
    [[nodiscard]] const Membership& membershipOf(const Component& component);
    [[nodiscard]] OrderedComponents& list(Phase phase) { return phases_[static_cast<std::size_t>(phase)]; }

    const ObjectTree& tree_;
    std::array<OrderedComponents, 4> phases_;
    std::map<std::type_index, std::size_t> classIndex_;
    std::deque<ClassList> classes_; // a list stays where it is while others are made (ActiveView)
    std::unordered_map<const ComponentType*, Membership> memberships_;
};

} // namespace wm
