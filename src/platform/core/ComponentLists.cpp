#include "platform/core/ComponentLists.h"

#include "platform/core/GameObject.h"
#include "platform/core/ObjectTree.h"
#include "platform/core/Registry.h"

namespace wm {

namespace {
// A class takes part in the starting phase when something of it runs after its start:
// start itself, or an update or late update that waits for it.
bool startsInUpdateStep(const FramePhases& phases) { return phases.start || phases.update || phases.lateUpdate; }
} // namespace

ComponentLists::ComponentLists(const ObjectTree& tree)
    : tree_(tree), phases_{OrderedComponents(tree), OrderedComponents(tree), OrderedComponents(tree),
                           OrderedComponents(tree)} {}

void ComponentLists::wentLive(Component& component) {
    forEachListOf(component, [&](OrderedComponents& list) { list.insert(component); });
}

void ComponentLists::stoppedLive(Component& component) {
    forEachListOf(component, [&](OrderedComponents& list) { list.erase(component); });
}

template <class Change> void ComponentLists::forEachListOf(const Component& component, Change change) {
    const FramePhases& phases = component.type().phases();
    if (!component.started_ && startsInUpdateStep(phases)) change(list(Phase::Starting));
    if (phases.physicsUpdate) change(list(Phase::PhysicsUpdate));
    if (phases.update) change(list(Phase::Update));
    if (phases.lateUpdate) change(list(Phase::LateUpdate));
    for (std::size_t i : membershipOf(component).lists) change(classes_[i].components);
}

void ComponentLists::starting(Component& component) { list(Phase::Starting).erase(component); }

const std::vector<Component*>& ComponentLists::phase(Phase phase) { return list(phase).inSceneOrder(); }

const std::vector<Component*>& ComponentLists::ofClass(const std::type_info& cls, Matches matches) {
    auto [at, made] = classIndex_.try_emplace(std::type_index(cls), classes_.size());
    if (made) {
        // The first lookup of the class: its live components as the scene stands now.
        ClassList fresh{matches, OrderedComponents(tree_)};
        tree_.forEachShown([&](GameObject& object) {
            for (auto& c : object.components())
                if (c->enableCalled_ && matches(*c)) fresh.components.insert(*c);
        });
        classes_.push_back(std::move(fresh));
    }
    return classes_[at->second].components.inSceneOrder();
}

// Every component of one type is of one class, so the first of them tested answers for all.
const ComponentLists::Membership& ComponentLists::membershipOf(const Component& component) {
    Membership& m = memberships_[&component.type()];
    for (; m.tested < classes_.size(); ++m.tested)
        if (classes_[m.tested].matches(component)) m.lists.push_back(m.tested);
    return m;
}

} // namespace wm
