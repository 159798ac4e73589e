#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/ActiveView.h"
#include "platform/core/ComponentLists.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectCopier.h"
#include "platform/core/ObjectTree.h"
#include "platform/core/SceneHost.h"
#include "platform/core/SceneSystem.h"
#include "platform/core/Sequence.h"
#include "platform/core/Timeline.h"
#include "platform/core/Value.h"

namespace wm {

class GameClock;
struct OperationInfo;
struct Services;

// One loaded scene, the front its components use: the object tree (ObjectTree), copies
// (ObjectCopier), what waits on game time (Timeline) and the systems that act on it
// (SceneSystem: the physics world, the input axes). The scene itself calls the lifecycle
// hooks and runs the phases of the frame. Created by a SceneSource, run by its host's frame.
class Scene {
public:
    // The host gives the new scene its systems.
    Scene(std::string name, int buildIndex, SceneHost& host);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] int buildIndex() const { return buildIndex_; }
    // What runs the scene: scene changes, the clock's time scale, the canvas.
    [[nodiscard]] SceneHost& host() const { return *host_; }
    [[nodiscard]] Services& services() const;
    [[nodiscard]] const GameClock& clock() const;
    // The object tree, for what keeps lists in scene order (OrderedComponents).
    [[nodiscard]] const ObjectTree& tree() const { return tree_; }

    // --- Objects -----------------------------------------------------------------------
    using Reach = wm::Reach;
    // Makes a new object (active) under `parent`, or at the root when parent is nullptr.
    // While the scene is running, a new active object under a shown parent wakes at once.
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    [[nodiscard]] const std::vector<GameObject*>& roots() const { return tree_.roots(); }
    // Resolves "/A/B/C" from the root, or a path without the leading "/" from `base`
    // ("..", "." allowed). A segment names a child; a segment of digits that names no
    // child is the child at that position. nullptr, with the reason in `error`, when
    // nothing matches or a name is shared by two siblings.
    [[nodiscard]] GameObject* find(std::string_view path, std::string* error = nullptr,
                                   const GameObject* base = nullptr, Reach reach = Reach::Live) const;
    // Every live object in scene order (depth first).
    [[nodiscard]] std::vector<GameObject*> objects() const { return tree_.objects(); }

    // Copies `original` with its children and components (references inside the copy's
    // tree point at the copy) under `parent`; the copy wakes at once when shown.
    GameObject& instantiate(const GameObject& original, GameObject* parent = nullptr);
    GameObject& instantiate(const GameObject& original, Vec3 position, Quat rotation, GameObject* parent = nullptr);
    // Number of live copies made from `original`.
    [[nodiscard]] int liveCopies(const GameObject& original) const { return copier_.liveCopies(original); }
    // Destroys the object (with its children) at the destruction step of the frame
    // in which `delaySeconds` of game time have passed. It leaves the tree, keeping its
    // parent (parent() and path() still say where it stood).
    void destroy(GameObject& object, float delaySeconds = 0);
    // Destroys one component now: onDisable if it was enabled and shown, then it is
    // disabled for good, its delayed calls, sequences and guarded callbacks are dropped,
    // and lookups, lifecycle hooks, trigger contacts and pointer events skip it. It stays
    // allocated (inert) until the scene ends, so pointers to it never dangle.
    void destroy(Component& component);

    // --- Components --------------------------------------------------------------------
    // The live components of class T (enabled, on shown objects, their onEnable run), in
    // scene order, from a list the scene keeps as components go live and stop: what is
    // looked up every frame reads this, not the tree. See ActiveView for how long it holds.
    template <class T> [[nodiscard]] ActiveView<T> active() const { return ActiveView<T>(lists_.ofClass<T>()); }
    // Live components of class T on live objects, in scene order (shown or not): a search
    // of the whole tree, for set-up and tools.
    template <class T> [[nodiscard]] std::vector<T*> findAll() const {
        std::vector<T*> out;
        for (auto* o : objects())
            for (auto& c : o->components())
                if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) out.push_back(t);
        return out;
    }
    // The one component of class T; nullptr, with a diagnostic line, when there are none or several.
    template <class T> [[nodiscard]] T* findOne() const {
        auto all = findAll<T>();
        if (all.size() == 1) return all.front();
        reportFindOne(T::TypeName, all.size());
        return nullptr;
    }

    // --- Systems -----------------------------------------------------------------------
    // Gives the scene a system of its own.
    void addSystem(std::unique_ptr<SceneSystem> system);
    // Lets the scene use a system that is not its own (the engine's input axes); it must
    // outlive the scene.
    void useSystem(SceneSystem& system);
    // The scene's system of class S (PhysicsWorld::of and InputAxes::of call this). A scene
    // made without one is a fault of its host: it throws std::logic_error.
    template <class S> [[nodiscard]] S& system() const {
        for (SceneSystem* s : systems_)
            if (auto* found = dynamic_cast<S*>(s)) return *found;
        missingSystem(typeid(S).name());
    }

    // --- Running -------------------------------------------------------------------------
    // Wakes every shown object: awake and onEnable per component, parents first.
    void begin();
    [[nodiscard]] bool running() const { return running_; }
    // True from the scene's start until its second frame begins: a component starting
    // now starts with the scene (its object was shown when the scene began).
    [[nodiscard]] bool inFirstFrame() const;
    // Ends the scene: onDisable for everything shown, sequences and delayed calls dropped.
    void end();

    // The phases of a frame, in the order Frame.cpp runs them.
    void physicsStep(float dt);
    void updateStep();
    void delayedCallStep();
    void sequenceStep();
    void lateUpdateStep();
    void destructionStep();

    // Delayed calls by operation name (checked by the caller: see Component::invoke).
    void schedule(Component& target, const OperationInfo& operation, float seconds);
    [[nodiscard]] std::size_t pendingCalls() const { return timeline_.pendingCalls(); }
    // Sequences: the scene owns the coroutine from here on.
    void startSequence(Component& owner, Sequence sequence);
    [[nodiscard]] std::size_t runningSequences() const { return timeline_.runningSequences(); }

    void log(std::string_view line) const;

    // Called by GameObject when shown state changes. objectShown wakes and enables the
    // object's components (then its children's) only while the scene runs and it is shown.
    void objectShown(GameObject& object);
    void objectHidden(GameObject& object);
    void componentEnabledChanged(Component& component);

    // Move reports, for the physics world's places of colliders: while an object is
    // watched (watch and unwatch pair up), the first change of its world transform (its
    // own or a parent's) after each `moveTaken` reaches PhysicsWorld::objectMoved.
    void watchMoves(GameObject& object, bool watch);
    void moveTaken(GameObject& object);
    // Called by GameObject: a watched object moved.
    void objectMoved(GameObject& object);

private:
    void reportFindOne(std::string_view type, std::size_t count) const;
    [[noreturn]] void missingSystem(const char* type) const;
    void wake(Component& c);
    void enableComponent(Component& c);
    void disableComponent(Component& c);
    // The live components of a phase in scene order, copied into `buffer` as the phase
    // begins; its hooks may show and hide things, so each is checked again before its call.
    [[nodiscard]] const std::vector<Component*>& phaseComponents(ComponentLists::Phase phase,
                                                                 std::vector<Component*>& buffer);
    // Shown, enabled, and its onEnable has run.
    [[nodiscard]] static bool isLive(const Component& c);
    void destroyNow(GameObject& object);

    std::string name_;
    int buildIndex_;
    SceneHost* host_;
    // Owned systems first; systems_ lists them with the borrowed ones, in the host's order.
    std::vector<std::unique_ptr<SceneSystem>> ownSystems_;
    std::vector<SceneSystem*> systems_;
    ObjectTree tree_;
    ObjectCopier copier_;
    Timeline timeline_;
    mutable ComponentLists lists_; // lookups fill a class's list at its first use
    bool running_ = false;
    long firstFrame_ = 0; // the clock's frame count of the scene's first frame
    // Reused buffers of phaseComponents: the update step holds two at once.
    std::vector<Component*> frameComponents_;
    std::vector<Component*> startingComponents_;

    friend class GameObject;
};

} // namespace wm
