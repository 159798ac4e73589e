#include "platform/core/Scene.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <functional>

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "platform/world/Collider.h"
#include "platform/world/PhysicsWorld.h"

namespace wm {

namespace {
constexpr double kTimeEpsilon = 1e-6;

bool allDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}
} // namespace

Scene::Scene(std::string name, int buildIndex, Engine& engine)
    : name_(std::move(name)), buildIndex_(buildIndex), engine_(&engine),
      physics_(std::make_unique<PhysicsWorld>(*this)) {}

Scene::~Scene() {
    if (running_) end();
    for (auto& s : sequences_)
        if (s.handle) s.handle.destroy();
    sequences_.clear();
}

Services& Scene::services() const { return engine_->services(); }
const GameClock& Scene::clock() const { return engine_->clock(); }
InputAxes& Scene::axes() const { return engine_->axes(); }

void Scene::log(std::string_view line) const { engine_->services().log->write(line); }

// --- Objects ---------------------------------------------------------------------------

GameObject& Scene::createObject(std::string name, GameObject* parent) {
    owned_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *owned_.back();
    object.parent_ = parent;
    if (parent) parent->children_.push_back(&object);
    else roots_.push_back(&object);
    return object;
}

GameObject* Scene::find(std::string_view path, std::string* error, const GameObject* base, Reach reach) const {
    auto fail = [&](std::string message) -> GameObject* {
        if (error) *error = std::move(message);
        return nullptr;
    };
    bool absolute = !path.empty() && path.front() == '/';
    if (!absolute && !base) return fail("path '" + std::string(path) + "' must start with '/'");
    const GameObject* current = absolute ? nullptr : base;
    std::size_t pos = absolute ? 1 : 0;
    while (pos <= path.size()) {
        std::size_t next = path.find('/', pos);
        if (next == std::string_view::npos) next = path.size();
        std::string_view segment = path.substr(pos, next - pos);
        pos = next + 1;
        if (segment.empty() || segment == ".") {
            if (next == path.size()) break;
            continue;
        }
        if (segment == "..") {
            if (!current) return fail("path '" + std::string(path) + "' goes above the scene root");
            current = current->parent();
            continue;
        }
        const auto& candidates = current ? current->children() : roots_;
        const GameObject* match = nullptr;
        int matches = 0;
        for (auto* c : candidates) {
            if (c->destroyed() || c->name() != segment) continue;
            if (!match) match = c;
            ++matches;
        }
        std::string where = current ? current->path() : std::string("the scene root");
        if (matches > 1)
            return fail("two objects named '" + std::string(segment) + "' under " + where + ": the path is ambiguous");
        if (!match && allDigits(segment)) {
            std::size_t index = 0;
            auto [end, ec] = std::from_chars(segment.data(), segment.data() + segment.size(), index);
            // A number too large for an index names no child either.
            if (ec == std::errc() && end == segment.data() + segment.size() && index < candidates.size())
                match = candidates[index];
            else
                return fail("no child " + std::string(segment) + " under " + where + " (it has " +
                            std::to_string(candidates.size()) + ")");
        }
        if (!match && reach == Reach::AlsoDestroyed) match = destroyedChild(current, segment);
        if (!match) return fail("no object '" + std::string(segment) + "' under " + where);
        current = match;
        if (next == path.size()) break;
    }
    if (!current) return fail("path '" + std::string(path) + "' names no object");
    return const_cast<GameObject*>(current);
}

void Scene::collect(GameObject* object, std::vector<GameObject*>& out) const {
    if (object->destroyed()) return;
    out.push_back(object);
    for (auto* c : object->children()) collect(c, out);
}

std::vector<GameObject*> Scene::objects() const {
    std::vector<GameObject*> out;
    out.reserve(owned_.size());
    for (auto* r : roots_) collect(r, out);
    return out;
}

const GameObject* Scene::destroyedChild(const GameObject* parent, std::string_view name) const {
    for (auto it = owned_.rbegin(); it != owned_.rend(); ++it)
        if ((*it)->destroyed() && (*it)->parent_ == parent && (*it)->name() == name) return it->get();
    return nullptr;
}

void Scene::leaveSiblings(GameObject& object) {
    auto& siblings = object.parent_ ? object.parent_->children_ : roots_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &object), siblings.end());
}

void Scene::detach(GameObject& object) {
    leaveSiblings(object);
    object.parent_ = nullptr;
}

GameObject& Scene::copyTree(const GameObject& original, GameObject* parent,
                            std::map<const GameObject*, GameObject*>& mapping) {
    GameObject& copy = createObject(original.name(), parent);
    mapping[&original] = &copy;
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.active_ = original.active_;
    copy.transform_ = original.transform_;
    for (auto& c : original.components()) {
        auto fresh = c->type().create();
        for (auto& f : c->type().fields())
            if (f.name != "enabled") f.set(*fresh, f.get(*c));
        fresh->enabled_ = c->enabled_;
        fresh->destroyed_ = c->destroyed_; // kept so the copy's components pair with the original's
        fresh->object_ = &copy;
        copy.components_.push_back(std::move(fresh));
    }
    for (auto* child : original.children()) copyTree(*child, &copy, mapping);
    return copy;
}

namespace {
// Points references into the original tree at the copy's counterparts.
Value remapValue(const Value& v, const std::function<Component*(Component*)>& remapComponent,
                 const std::map<const GameObject*, GameObject*>& mapping, bool& changed) {
    if (auto* o = v.get<GameObject*>()) {
        auto it = mapping.find(*o);
        if (it != mapping.end()) {
            changed = true;
            return Value(it->second);
        }
    } else if (auto* c = v.get<Component*>()) {
        Component* r = remapComponent(*c);
        if (r != *c) {
            changed = true;
            return Value(r);
        }
    } else if (auto* list = v.get<Value::List>()) {
        Value::List out;
        for (auto& e : *list) out.push_back(remapValue(e, remapComponent, mapping, changed));
        return Value(std::move(out));
    }
    return v;
}
} // namespace

GameObject& Scene::instantiate(const GameObject& original, GameObject* parent) {
    GameObject& copy = copyOf(original, parent);
    if (running_ && copy.activeInHierarchy()) objectShown(copy);
    return copy;
}

GameObject& Scene::instantiate(const GameObject& original, Vec3 position, Quat rotation, GameObject* parent) {
    // Placed before it wakes, so awake sees the final position.
    GameObject& copy = copyOf(original, parent);
    copy.setPosition(position);
    copy.setRotation(rotation);
    if (running_ && copy.activeInHierarchy()) objectShown(copy);
    return copy;
}

GameObject& Scene::copyOf(const GameObject& original, GameObject* parent) {
    std::map<const GameObject*, GameObject*> mapping;
    GameObject& copy = copyTree(original, nullptr, mapping);
    copy.name_ = original.name() + "(Clone)";
    copy.copiedFrom_ = const_cast<GameObject*>(&original);
    // Until placed, the copy stands where the original stands in the world.
    copy.transform_.localPosition = original.position();
    copy.transform_.localRotation = original.rotation();
    std::function<Component*(Component*)> remapComponent = [&](Component* c) -> Component* {
        if (!c) return c;
        auto it = mapping.find(&c->gameObject());
        if (it == mapping.end()) return c;
        const auto& src = c->gameObject().components();
        for (std::size_t i = 0; i < src.size(); ++i)
            if (src[i].get() == c) return it->second->components()[i].get();
        return c;
    };
    for (auto& [from, to] : mapping) {
        for (std::size_t i = 0; i < from->components().size(); ++i) {
            Component& src = *from->components()[i];
            Component& dst = *to->components()[i];
            for (auto& f : dst.type().fields()) {
                bool changed = false;
                Value v = remapValue(f.get(dst), remapComponent, mapping, changed);
                if (changed) f.set(dst, v);
            }
            dst.copyUnlistedState(src, remapComponent);
        }
    }
    if (parent) {
        detach(copy);
        copy.parent_ = parent;
        parent->children_.push_back(&copy);
        copy.setPosition(original.position());
        copy.setRotation(original.rotation());
    }
    return copy;
}

int Scene::liveCopies(const GameObject& original) const {
    int n = 0;
    for (auto& o : owned_)
        if (o->copiedFrom_ == &original && !o->destroyed()) ++n;
    return n;
}

void Scene::destroy(GameObject& object, float delaySeconds) {
    destroys_.push_back({&object, clock().gameTime() + std::max(0.0f, delaySeconds)});
}

void Scene::destroy(Component& component) {
    if (component.destroyed_) return;
    disableComponent(component);
    component.enabled_ = false;
    component.destroyed_ = true;
    *component.alive_ = false;
    std::erase_if(calls_, [&component](const DelayedCall& call) { return call.target == &component; });
    cancelSequences(component);
}

void Scene::destroyNow(GameObject& object) {
    if (object.destroyed()) return;
    if (object.activeInHierarchy()) {
        object.active_ = false;
        objectHidden(object);
    }
    std::vector<GameObject*> tree;
    collect(&object, tree);
    for (auto* o : tree) {
        o->destroyed_ = true;
        std::erase_if(calls_, [o](const DelayedCall& call) { return &call.target->gameObject() == o; });
    }
    // It leaves the tree but keeps its parent, so the path it had still names it.
    leaveSiblings(object);
}

// --- Lifecycle ---------------------------------------------------------------------------

void Scene::wake(Component& c) {
    if (c.awoken_) return;
    c.awoken_ = true;
    c.awake();
}

void Scene::enableComponent(Component& c) {
    if (c.enableCalled_) return;
    c.enableCalled_ = true;
    c.onEnable();
}

void Scene::disableComponent(Component& c) {
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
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
        if (c.enabled() && object.activeInHierarchy()) enableComponent(c);
    }
    std::vector<GameObject*> children = object.children();
    for (auto* child : children)
        if (child->activeSelf() && child->parent() == &object) objectShown(*child);
}

void Scene::objectHidden(GameObject& object) {
    for (std::size_t i = 0; i < object.components().size(); ++i) disableComponent(*object.components()[i]);
    cancelSequences(object);
    std::vector<GameObject*> children = object.children();
    for (auto* child : children)
        if (child->parent() == &object) objectHidden(*child);
}

void Scene::componentEnabledChanged(Component& c) {
    if (!running_ || !c.gameObject().activeInHierarchy()) return;
    if (c.enabled()) {
        wake(c);
        enableComponent(c);
    } else {
        disableComponent(c);
    }
}

void Scene::begin() {
    running_ = true;
    std::vector<GameObject*> roots = roots_;
    for (auto* r : roots)
        if (r->activeSelf()) objectShown(*r);
}

void Scene::end() {
    if (!running_) return;
    std::vector<GameObject*> roots = roots_;
    for (auto* r : roots)
        if (r->activeInHierarchy()) objectHidden(*r);
    running_ = false;
    for (auto& s : sequences_) s.cancelled = true;
    sweepSequences();
    calls_.clear();
    destroys_.clear();
}

void Scene::reportFindOne(std::string_view type, std::size_t count) const {
    log("expected one " + std::string(type) + " in the scene, found " + std::to_string(count));
}

// --- Frame phases ------------------------------------------------------------------------

void Scene::collectShownComponents(std::vector<Component*>& out) const {
    out.clear();
    std::vector<GameObject*> stack(roots_.rbegin(), roots_.rend());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (!o->activeSelf() || o->destroyed()) continue;
        for (auto& c : o->components())
            if (c->enabled()) out.push_back(c.get());
        for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(*it);
    }
}

void Scene::physicsStep(float dt) {
    if (dt <= 0) return; // a stopped clock stops physics, as in a paused game
    collectShownComponents(frameComponents_);
    auto components = frameComponents_;
    for (auto* c : components)
        if (c->isActiveAndEnabled() && c->enableCalled_) c->physicsUpdate(dt);
    physics_->detectContacts();
}

void Scene::updateStep() {
    collectShownComponents(frameComponents_);
    auto components = frameComponents_;
    for (auto* c : components) {
        if (c->started_ || !c->isActiveAndEnabled() || !c->enableCalled_) continue;
        c->started_ = true;
        c->start();
    }
    for (auto* c : components)
        if (c->started_ && c->isActiveAndEnabled() && c->enableCalled_) c->update();
}

void Scene::lateUpdateStep() {
    collectShownComponents(frameComponents_);
    auto components = frameComponents_;
    for (auto* c : components)
        if (c->started_ && c->isActiveAndEnabled() && c->enableCalled_) c->lateUpdate();
}

void Scene::deliverTriggerEnter(Collider& mover, Collider& volume) {
    auto deliver = [](GameObject& object, Collider& other) {
        for (std::size_t i = 0; i < object.components().size(); ++i) {
            Component& c = *object.components()[i];
            if (c.isActiveAndEnabled()) c.onTriggerEnter(other);
        }
    };
    deliver(mover.gameObject(), volume);
    deliver(volume.gameObject(), mover);
}

void Scene::schedule(Component& target, const OperationInfo& operation, float seconds) {
    calls_.push_back({nextCallOrder_++, clock().gameTime() + std::max(0.0f, seconds), &target, &operation});
}

void Scene::delayedCallStep() {
    double now = clock().gameTime() + kTimeEpsilon;
    std::vector<DelayedCall> due;
    for (auto& call : calls_)
        if (call.due <= now) due.push_back(call);
    if (due.empty()) return;
    std::erase_if(calls_, [now](const DelayedCall& call) { return call.due <= now; });
    std::sort(due.begin(), due.end(), [](const DelayedCall& a, const DelayedCall& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (auto& call : due) {
        if (call.target->destroyed_ || call.target->gameObject().destroyed()) continue;
        call.operation->call(*call.target, {});
    }
}

void Scene::startSequence(Component& owner, Sequence sequence) {
    if (!owner.gameObject().activeInHierarchy()) {
        log("sequence of " + std::string(owner.typeName()) + " on " + owner.gameObject().path() +
            " not started: the object is not shown");
        return;
    }
    Sequence::Handle handle = sequence.release();
    if (!handle) return;
    handle.promise().clock = &clock();
    sequences_.push_back({&owner, handle});
    resume(sequences_.size() - 1);
    sweepSequences();
}

void Scene::resume(std::size_t index) {
    Sequence::Handle handle = sequences_[index].handle;
    ++resuming_;
    handle.resume();
    --resuming_;
}

void Scene::sweepSequences() {
    if (resuming_ > 0) return; // a sequence is running: it may not be destroyed under itself
    std::erase_if(sequences_, [](RunningSequence& s) {
        if (!s.cancelled && !s.handle.done()) return false;
        s.handle.destroy();
        return true;
    });
}

void Scene::sequenceStep() {
    double now = clock().gameTime() + kTimeEpsilon;
    std::size_t count = sequences_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (sequences_[i].cancelled || sequences_[i].handle.done()) continue;
        if (sequences_[i].handle.promise().wakeAt <= now) resume(i);
    }
    sweepSequences();
}

std::size_t Scene::runningSequences() const {
    return static_cast<std::size_t>(std::count_if(sequences_.begin(), sequences_.end(), [](const RunningSequence& s) {
        return !s.cancelled && !s.handle.done();
    }));
}

void Scene::cancelSequences(const GameObject& object) {
    for (auto& s : sequences_)
        if (&s.owner->gameObject() == &object) s.cancelled = true;
    sweepSequences();
}

void Scene::cancelSequences(const Component& owner) {
    for (auto& s : sequences_)
        if (s.owner == &owner) s.cancelled = true;
    sweepSequences();
}

void Scene::destructionStep() {
    double now = clock().gameTime() + kTimeEpsilon;
    std::vector<PendingDestroy> due;
    for (auto& d : destroys_)
        if (d.due <= now) due.push_back(d);
    std::erase_if(destroys_, [now](const PendingDestroy& d) { return d.due <= now; });
    for (auto& d : due) destroyNow(*d.object);
}

} // namespace wm
