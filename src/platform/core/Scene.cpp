/*
 * Runs a scene's component lifecycle and the phases of its frame, and leaves storage, copying and
 * waiting to the tree, the copier and the timeline. Showing an object walks its subtree parents
 * first, waking and enabling components; hiding walks the same way and disables them.
 * Per-component flags keep awake and start to one call each and pair onEnable with onDisable,
 * while the live lists follow the enable flag. Each phase walks a snapshot of those lists and
 * tests every component again just before its hook, because hooks may change the scene. Hooks run
 * only between begin and end.
 */
#include "platform/core/Scene.h"

#include <stdexcept>

#include "platform/core/GameClock.h"
#include "platform/core/Services.h"

namespace wm {

Scene::Scene(std::string name, int buildIndex, SceneHost& host)
    : name_(std::move(name)), buildIndex_(buildIndex), host_(&host), tree_(*this), copier_(tree_),
      timeline_(host.clock()), lists_(tree_) {
    // Runs in the body, once every member is built, because the host calls back into this
    // half-made scene to add its systems.
    host.addSystems(*this);
}

Scene::~Scene() {
    // Ends here, before the members are destroyed, so onDisable hooks still find the tree, lists
    // and timeline.
    if (running_) end();
}

Services& Scene::services() const { return host_->services(); }
const GameClock& Scene::clock() const { return host_->clock(); }

void Scene::log(std::string_view line) const { host_->services().log->write(line); }

// --- Systems ---------------------------------------------------------------------------

void Scene::addSystem(std::unique_ptr<SceneSystem> system) {
    // The raw pointer is taken first; after the move `system` is empty.
    systems_.push_back(system.get());
    ownSystems_.push_back(std::move(system));
}

void Scene::useSystem(SceneSystem& system) { systems_.push_back(&system); }

void Scene::missingSystem(const char* type) const {
    throw std::logic_error("scene '" + name_ + "' has no system of class " + type);
}

// --- Objects ---------------------------------------------------------------------------

GameObject& Scene::createObject(std::string name, GameObject* parent) { return tree_.create(std::move(name), parent); }

GameObject* Scene::find(std::string_view path, std::string* error, const GameObject* base, Reach reach) const {
    return tree_.find(path, error, base, reach);
}

GameObject& Scene::instantiate(const GameObject& original, GameObject* parent) {
    GameObject& copy = copier_.copy(original, parent);
    objectShown(copy);
    return copy;
}

GameObject& Scene::instantiate(const GameObject& original, Vec3 position, Quat rotation, GameObject* parent) {
    // Placed before it wakes, so awake sees the final position.
    GameObject& copy = copier_.copy(original, parent);
    copy.setPosition(position);
    copy.setRotation(rotation);
    objectShown(copy);
    return copy;
}

void Scene::destroy(GameObject& object, float delaySeconds) { timeline_.scheduleDestruction(object, delaySeconds); }

void Scene::destroy(Component& component) {
    if (component.destroyed_) return;
    // Comes before the flags below so that onDisable still runs on a component not yet marked
    // destroyed.
    disableComponent(component);
    component.enabled_ = false;
    component.destroyed_ = true;
    *component.alive_ = false;
    timeline_.componentDestroyed(component);
}

void Scene::destroyNow(GameObject& object) {
    if (object.destroyed()) return;
    if (object.activeInHierarchy()) {
        // Set directly, so the whole subtree already counts as hidden when the onDisable hooks
        // run.
        object.active_ = false;
        objectHidden(object);
    }
    for (GameObject* o : tree_.remove(object)) timeline_.objectDestroyed(*o);
}

// --- Lifecycle ---------------------------------------------------------------------------

void Scene::wake(Component& c) {
    if (c.awoken_) return;
    // Set before the hook, so a nested show during awake cannot call it a second time.
    c.awoken_ = true;
    c.awake();
}

void Scene::enableComponent(Component& c) {
    if (c.enableCalled_) return;
    c.enableCalled_ = true;
    lists_.wentLive(c);
    c.onEnable();
}

void Scene::disableComponent(Component& c) {
    if (!c.enableCalled_) return;
    // Cleared before the hook, so hiding again from inside onDisable does nothing; a component
    // whose onEnable never ran gets no onDisable.
    c.enableCalled_ = false;
    lists_.stoppedLive(c);
    c.onDisable();
}

void Scene::objectShown(GameObject& object) {
    if (!running_ || !object.activeInHierarchy()) return;
    // Components may show, hide or add things while waking: re-check before every call.
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        if (!object.activeInHierarchy()) return;
        Component& c = *object.components()[i];
        if (c.destroyed_) continue;
        wake(c);
        // Tested after awake, which may have disabled the component or hidden its object; it then
        // stays awake but not enabled.
        if (c.enabled() && object.activeInHierarchy()) enableComponent(c);
    }
    // A copy, because hooks may add, remove or move children; the parent test below skips those
    // that have moved away.
    std::vector<GameObject*> children = object.children();
    for (auto* child : children)
        if (child->activeSelf() && child->parent() == &object) objectShown(*child);
}

void Scene::objectHidden(GameObject& object) {
    for (std::size_t i = 0; i < object.components().size(); ++i) disableComponent(*object.components()[i]);
    timeline_.objectHidden(object);
    std::vector<GameObject*> children = object.children();
    for (auto* child : children)
        if (child->parent() == &object) objectHidden(*child);
}

void Scene::componentEnabledChanged(Component& c) {
    // A component enabled on a hidden object is not woken here; objectShown does it when the
    // object is shown.
    if (!running_ || !c.gameObject().activeInHierarchy()) return;
    if (c.enabled()) {
        wake(c);
        enableComponent(c);
    } else {
        disableComponent(c);
    }
}

void Scene::begin() {
    // Must come before the loop: objectShown returns at once while the scene is not running.
    running_ = true;
    // With the frame count at 10 this stores 11, so inFirstFrame holds through count 11 and turns
    // false at 12.
    firstFrame_ = clock().frameCount() + 1;
    std::vector<GameObject*> roots = tree_.roots();
    for (auto* r : roots)
        if (r->activeSelf()) objectShown(*r);
}

bool Scene::inFirstFrame() const { return clock().frameCount() <= firstFrame_; }

void Scene::end() {
    if (!running_) return;
    std::vector<GameObject*> roots = tree_.roots();
    for (auto* r : roots)
        if (r->activeInHierarchy()) objectHidden(*r);
    running_ = false;
    // Comes after the onDisable hooks, so whatever they schedule is dropped too.
    timeline_.clear();
}

// A report is due at the first change after the object's world transform was last up to
// date; a part out of date when watching begins or a report is taken would hide the next.
void Scene::watchMoves(GameObject& object, bool watch) {
    // A count rather than a flag, so several watchers can share one object and one leaving does
    // not stop the others.
    object.moveWatchers_ += watch ? 1 : -1;
    if (watch) object.updateWorld();
}

void Scene::moveTaken(GameObject& object) {
    object.moveReported_ = false;
    object.updateWorld();
}

void Scene::objectMoved(GameObject& object) {
    for (SceneSystem* system : systems_) system->objectMoved(object);
}

void Scene::reportFindOne(std::string_view type, std::size_t count) const {
    log("expected one " + std::string(type) + " in the scene, found " + std::to_string(count));
}

// --- Frame phases ------------------------------------------------------------------------

const std::vector<Component*>& Scene::phaseComponents(ComponentLists::Phase phase, std::vector<Component*>& buffer) {
    buffer = lists_.phase(phase);
    return buffer;
}

// Both tests are needed: while an object is being shown, a component can be active and enabled
// before its onEnable has run.
bool Scene::isLive(const Component& c) { return c.isActiveAndEnabled() && c.enableCalled_; }

void Scene::physicsStep(float dt) {
    // Also skips afterPhysicsUpdates, so systems see no physics step at all.
    if (dt <= 0) return; // a stopped clock stops physics, as in a paused game
    for (auto* c : phaseComponents(ComponentLists::Phase::PhysicsUpdate, frameComponents_))
        if (isLive(*c)) c->physicsUpdate(dt);
    for (SceneSystem* system : systems_) system->afterPhysicsUpdates();
}

void Scene::updateStep() {
    // Both snapshots are taken before any start runs, so a component that first goes live inside a
    // start hook is in neither and waits for a later frame.
    const auto& starting = phaseComponents(ComponentLists::Phase::Starting, startingComponents_);
    const auto& updating = phaseComponents(ComponentLists::Phase::Update, frameComponents_);
    for (auto* c : starting) {
        if (c->started_ || !isLive(*c)) continue;
        lists_.starting(*c);
        // Set before the call, and read by the loop below: a component in both snapshots gets
        // start and its first update in the same frame.
        c->started_ = true;
        c->start();
    }
    for (auto* c : updating)
        if (c->started_ && isLive(*c)) c->update();
}

void Scene::delayedCallStep() { timeline_.runDueCalls(); }

void Scene::sequenceStep() { timeline_.resumeDueSequences(); }

void Scene::lateUpdateStep() {
    // The started_ test holds back components that went live after this frame's update step; their
    // start comes before any lateUpdate.
    for (auto* c : phaseComponents(ComponentLists::Phase::LateUpdate, frameComponents_))
        if (c->started_ && isLive(*c)) c->lateUpdate();
}

void Scene::destructionStep() {
    // An object may already be gone when its turn comes, for example as the child of one destroyed
    // earlier in this loop; destroyNow then returns early.
    for (GameObject* object : timeline_.takeDueDestructions()) destroyNow(*object);
}

void Scene::schedule(Component& target, const OperationInfo& operation, float seconds) {
    timeline_.scheduleCall(target, operation, seconds);
}

void Scene::startSequence(Component& owner, Sequence sequence) {
    if (!owner.gameObject().activeInHierarchy()) {
        log("sequence of " + std::string(owner.typeName()) + " on " + owner.gameObject().path() +
            " not started: the object is not shown");
        // The sequence is a by-value parameter, so returning destroys its coroutine; as it is
        // created suspended, none of its body has run.
        return;
    }
    timeline_.startSequence(owner, std::move(sequence));
}

} // namespace wm
